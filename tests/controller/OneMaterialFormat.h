#pragma once

#include "controller/format/PrinterFormatTable.h"

// A loaded printer-format table holding one material with one spool size.
inline PrinterFormatTable oneMaterialFormat(const QString &name, const QString &codes, const FormatSpoolSize &size)
{
    PrinterFormat format;
    format.identifier = QStringLiteral("table-1");
    FormatMaterial material;
    material.name = name;
    material.codes = codes;
    material.sizes = {size};
    FormatGroup group;
    group.materials = {material};
    format.secondGroups = {group};
    PrinterFormatTable table;
    table.replace(format);
    return table;
}
