// Fuzz target for the print-history record readers on arbitrary decrypted
// record text: the readability test, the history row, the settings view of
// every element and the rating write-back's rewrite. A rewrite the program
// would store must read back as a record.
#include "history/HistoryRows.h"
#include "history/SliceParaHistory.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <cstdint>
#include <cstdio>

namespace {

PrinterModelList catalogue()
{
    PrinterModelList models;
    PrinterModelRecord model;
    model.PrinterName = QStringLiteral("Vorevoz Jr. 1.0w");
    model.PrinterModels = QStringLiteral("VUR10WXY;VUR10WXZ;");
    models.append(model);
    return models;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const PrinterModelList models = catalogue();
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    const bool readable = HistoryRows::isReadableRecord(text);
    const HistoryEntryTexts row =
        HistoryRows::entryFromRecord(text, QStringLiteral("/records/2019_03_04_15_09_27.json"), models);
    if (row.size() != HistoryRows::TextCount)
        __builtin_trap();  // the history table takes every row by column
    SliceParaHistory::parseRecord(text);

    QByteArray rated;
    if (HistoryRows::ratedRecordJson(text, 3, QStringLiteral("note"), &rated)) {
        if (!QJsonDocument::fromJson(rated).isObject()) {
            std::fprintf(stderr, "rated record is not a JSON object\n");
            __builtin_trap();
        }
        if (readable && !HistoryRows::isReadableRecord(QString::fromUtf8(rated))) {
            std::fprintf(stderr, "rating made a readable record unreadable\n");
            __builtin_trap();
        }
    }
    return 0;
}
