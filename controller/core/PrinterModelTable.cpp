/*
 * Keeps one process-wide printer list behind a mutex; replace swaps it whole and models returns a
 * copy, so readers work without the lock.
 */
#include "controller/core/PrinterModelTable.h"

namespace reruz {

PrinterModelTable &PrinterModelTable::instance()
{
    static PrinterModelTable table;
    return table;
}

void PrinterModelTable::replace(const PrinterModelList &models)
{
    QMutexLocker locker(&m_lock);
    m_models = models;
}

PrinterModelList PrinterModelTable::models() const
{
    QMutexLocker locker(&m_lock);
    return m_models;
}

} // namespace reruz
