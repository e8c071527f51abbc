#pragma once

#include "records/PrinterModelRecord.h"

#include <QMutex>

namespace reruz {

// The library's copy of the printer catalogue, replaced by initREDezuzarus
// and read by discovery and the printer operations on other threads.
class PrinterModelTable
{
public:
    static PrinterModelTable &instance();

    void replace(const PrinterModelList &models);
    PrinterModelList models() const;

private:
    mutable QMutex m_lock;
    PrinterModelList m_models;
};

} // namespace reruz
