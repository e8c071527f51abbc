#include "GcodeAssembler.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cstring>

namespace {

enum class Section { None, Perimeter, Infill, Skirt, Support };

Section sectionOf(const QString &type)
{
    if (type.contains(QLatin1String("perimeter")) || type.contains(QLatin1String("Perimeter")))
        return Section::Perimeter;
    if (type.contains(QLatin1String("infill")) || type == QLatin1String("Gap fill")
        || type == QLatin1String("Ironing"))
        return Section::Infill;
    if (type.startsWith(QLatin1String("Skirt")))
        return Section::Skirt;
    if (type.startsWith(QLatin1String("Support")))
        return Section::Support;
    return Section::None;
}

const char *startMarker(Section section)
{
    switch (section) {
    case Section::Perimeter: return "; perimeter_start";
    case Section::Infill: return "; infill_start";
    case Section::Skirt: return "; skirt start";
    case Section::Support: return "; support material_start";
    case Section::None: break;
    }
    return nullptr;
}

const char *endMarker(Section section)
{
    switch (section) {
    case Section::Perimeter: return "; perimeter_end";
    case Section::Infill: return "; infill_end";
    case Section::Skirt: return "; skirt end";
    case Section::Support: return "; support material_end";
    case Section::None: break;
    }
    return nullptr;
}

// A header value on one line.
QString oneLine(QString value)
{
    return value.replace(QLatin1Char('\r'), QString()).replace(QLatin1Char('\n'), QLatin1String("\\n"));
}

QString trailerValue(const QStringList &lines, const QString &key)
{
    for (int i = lines.size() - 1; i >= 0; --i)
        if (lines[i].startsWith(key))
            return lines[i].mid(lines[i].indexOf(QLatin1Char('=')) + 1).trimmed();
    return QString();
}

} // namespace

int GcodeAssembler::seconds(const QString &text)
{
    static const QRegularExpression part(QStringLiteral("(\\d+)\\s*([dhms])"));
    int total = 0;
    auto it = part.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const int value = match.captured(1).toInt();
        switch (match.captured(2).at(0).toLatin1()) {
        case 'd': total += value * 86400; break;
        case 'h': total += value * 3600; break;
        case 'm': total += value * 60; break;
        default: total += value; break;
        }
    }
    return total;
}

QByteArray GcodeAssembler::assemble(const QByteArray &slicerGcode, const EngineLine &line,
                                    const QStringList &unmapped, const MeshBounds &bounds)
{
    // The slicer's G-code can run to many megabytes: one pass over its bytes,
    // no per-line copies.
    const int layers = slicerGcode.count(";LAYER_CHANGE");
    const int trailerStart = std::max(0, slicerGcode.lastIndexOf("\n; filament used [mm]") - 1);
    const QStringList trailer = QString::fromLatin1(slicerGcode.mid(trailerStart)).split(QLatin1Char('\n'));
    const double filament = trailerValue(trailer, QStringLiteral("; filament used [mm]")).toDouble();
    const int time = seconds(trailerValue(trailer, QStringLiteral("; estimated printing time (normal mode)")));
    const QString source = line.inputFiles.isEmpty() ? QString() : QFileInfo(line.inputFiles.first()).fileName();

    QStringList out;
    out << QStringLiteral("; filename = ") + source;
    out << QStringLiteral("; machine = ") + line.value(QStringLiteral("machine")).trimmed();
    if (!line.value(QStringLiteral("Call_From_APP")).isNull())
        out << QStringLiteral("; Call_From_APP = ") + line.value(QStringLiteral("Call_From_APP"));
    out << QStringLiteral("; total_layers = %1").arg(layers);
    out << QStringLiteral("; total_filament = %1").arg(filament, 0, 'f', 2);
    out << QStringLiteral("; extruder_filament = %1:0.00").arg(filament, 0, 'f', 2);
    out << QStringLiteral("; dimension = %1:%2:%3")
               .arg(bounds.size(0), 0, 'f', 2).arg(bounds.size(1), 0, 'f', 2).arg(bounds.size(2), 0, 'f', 2);
    out << QStringLiteral("; print_time = %1").arg(time);
    // The settings as the engine was given them, last value of each option.
    // "print_time" asks for the estimate above: echoed, its "1" would stand
    // for the time where the header is read.
    QStringList seen;
    for (int i = line.options.size() - 1; i >= 0; --i) {
        const EngineOption &option = line.options[i];
        static const QStringList texts = {QStringLiteral("start_gcode"), QStringLiteral("end_gcode"),
                                          QStringLiteral("machine"), QStringLiteral("Call_From_APP"),
                                          QStringLiteral("print_time")};
        if (seen.contains(option.name) || texts.contains(option.name))
            continue;
        seen << option.name;
    }
    for (int i = seen.size() - 1; i >= 0; --i)
        out << QStringLiteral("; ") + seen[i] + QStringLiteral(" = ") + oneLine(line.value(seen[i]));
    if (!unmapped.isEmpty()) {
        out << QStringLiteral("; options this engine cannot carry out:");
        for (const QString &option : unmapped)
            out << QStringLiteral(";   ") + oneLine(option);
    }
    for (const QString &text : line.values(QStringLiteral("start_gcode")))
        out << text.split(QLatin1Char('\n'));

    QByteArray result = out.join(QLatin1Char('\n')).toLatin1();
    result.reserve(result.size() + slicerGcode.size() + layers * 64 + 4096);
    Section open = Section::None;
    int from = 0;
    const int size = slicerGcode.size();
    while (from < size) {
        int end = slicerGcode.indexOf('\n', from);
        if (end < 0)
            end = size;
        const char *row = slicerGcode.constData() + from;
        const int length = end - from;
        const bool typeLine = length >= 6 && std::memcmp(row, ";TYPE:", 6) == 0;
        const bool layerLine = length >= 13 && std::memcmp(row, ";LAYER_CHANGE", 13) == 0;
        if ((typeLine || layerLine) && open != Section::None) {
            result += '\n';
            result += endMarker(open);
            open = Section::None;
        }
        result += '\n';
        result.append(row, length);
        if (typeLine) {
            open = sectionOf(QString::fromLatin1(row + 6, length - 6).trimmed());
            if (open != Section::None) {
                result += '\n';
                result += startMarker(open);
            }
        }
        from = end + 1;
    }
    if (open != Section::None) {
        result += '\n';
        result += endMarker(open);
    }
    for (const QString &text : line.values(QStringLiteral("end_gcode")))
        result += '\n' + text.toLatin1();
    return result;
}
