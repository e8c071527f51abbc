#pragma once

#include "records/PrinterModelRecord.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The print history's listed records and what the history window does with
// them without a widget: reading a record file into its row texts, the
// filter test, the column sorts, the page arithmetic and the rating
// write-back.

// One listed record: 0 object name, 1 printer name, 2 material, 3 print time,
// 4 finished-at text (yyyy/MM/dd hh:mm), 5 rating code, 6 record path,
// 7 rating field read as text.
using HistoryEntryTexts = QStringList;

namespace HistoryRows {

enum Text { Name = 0, Printer, Material, PrintTime, FinishedAt, RatingCode, RecordPath, RatingField, TextCount };

// At most this many record files are read on each load.
constexpr int MaxRecords = 501;

// "2019_03_04_15_09_27.json" gives "2019/03/04 15:09".
QString finishedAtText(const QString &fileName);
// The catalogue name of the first printer whose model list holds the code's
// first 8 characters; empty when none does.
QString printerNameForModel(const QString &code, const PrinterModelList &catalogue);
// The record's texts from its decrypted text; every text but 4 and 6 stays
// empty when it holds no JSON object.
HistoryEntryTexts entryFromRecord(const QString &recordText, const QString &path, const PrinterModelList &catalogue);
// Whether the decrypted text is a record the program wrote: a JSON object
// whose "r" array holds objects, one with an "mf" object, and whose "mf"
// and "p" values are objects with text names. A damaged file (cut, with a
// digit lost, random bytes, empty, values of the wrong kind) is not.
bool isReadableRecord(const QString &recordText);
// The ".json" files of the folder, newest first by modification time, at
// most MaxRecords of them.
QStringList recordFiles(const QString &folder);

// The criteria of the last accepted filter; an empty one passes every row.
struct Criteria
{
    QString text;
    QStringList ratings, printers, materials;
    QList<QDate> dates;
    QList<int> hours;

    bool passes(const HistoryEntryTexts &row) const;
};

// Whole hours of a print-time text for the hour test; false when it has none.
bool printTimeInHours(const QString &time, int low, int high);
// Seconds of a print-time text; -1 for "--" or an empty text.
int printTimeSeconds(const QString &time);

// Sort codes 0 to 11: column code / 2 (name, printer, material, finished at,
// print time, rating), even codes descending, odd ascending. Another code
// leaves the list as it is.
void sortRows(QList<HistoryEntryTexts> &rows, int code);

// 1 for up to rowsPerPage rows, else the rows divided by rowsPerPage rounded up.
int pageCount(int rows, int rowsPerPage);
// The page strip's texts, one per page: a number, "..." or empty.
QStringList pageStripTexts(int pageCount, int currentPage);

// The record rewritten with "ssn" and "sc" in its one merged element; false
// when the text is empty or holds no JSON object.
bool ratedRecordJson(const QString &recordText, int rating, const QString &note, QByteArray *json);
// Encrypts the rewritten record and replaces the file whole; the file stays
// as it was (and none is created) when anything fails.
bool writeRatingBack(const QString &recordText, const QString &path, const QString &note, int rating);

} // namespace HistoryRows
