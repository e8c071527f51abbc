// The print-history window loading 501 records and building its first page,
// beside decrypting and parsing the same record files alone in the same run.
// The window may take at most three times as long. With a file name as its
// argument it also saves a picture of the loaded window there, to compare
// the window's look before and after a change.

#include "app/core/ProcessState.h"
#include "history/HistoryRows.h"
#include "history/PrintRecordCrypto.h"
#include "history/RatePrintHistory.h"
#include "history/RatePrintHistoryForm.h"
#include "history/RatePrintList.h"
#include "history/RatePrintListForm.h"
#include "history/SliceParaHistory.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QListWidget>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>

namespace {

constexpr int kRecords = 501;

QByteArray recordText(int i)
{
    return QStringLiteral(
               R"({"r":[{"mf":{"on":"Bench part %1","of":".3w","mm":"ts1JA0A0XX","ssn":%2,"sc":"note %1","m":1},)"
               R"("p":{"c":"PLA","et":"%3h:20m:0s","m":"ts1JA0A0XX","n":0.4},"g":{"l":0.2,"s":2,"id":0.2,"it":1},)"
               R"("sp":{"pn":30,"ifn":45},"su":{"s":"Y","st":"rectilinear","d":0.15,"bw":999,"r":"N"},)"
               R"("t":{"n":210,"nf":215,"f":999},"re":{"r":1.5},"ex":{"s":1,"i":1}}]})")
        .arg(i)
        .arg(i % 7)
        .arg(i % 20)
        .toUtf8();
}

bool writeRecords(const QString &folder)
{
    QImage picture(234, 234, QImage::Format_RGB32);
    picture.fill(QColor(92, 188, 202));
    // A fixed start, so that pictures of two runs show the same dates.
    const QDateTime start(QDate(2026, 3, 2), QTime(8, 0));
    for (int i = 0; i < kRecords; ++i) {
        const QDateTime at = start.addSecs(i * 60);
        const QString base = folder + QLatin1Char('/') + at.toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss"));
        QByteArray hex;
        if (!PrintRecordCrypto::encrypt(recordText(i), &hex) || !PrintRecordCrypto::writeWhole(base + ".json", hex))
            return false;
        if (!picture.save(base + ".jpg", "JPG") || !PrintRecordCrypto::writeWhole(base + ".txt", "{}"))
            return false;
    }
    return true;
}

// Pictures of the loaded window and of rows and the header with the pointer
// over some of their parts, named after base ("history.png" gives
// "history_hover1.png" and so on).
void savePictures(RatePrintHistory &window, const QString &base)
{
    QCoreApplication::processEvents();
    if (!window.grab().save(base))
        std::printf("cannot save the picture %s\n", qPrintable(base));
    QListWidget *list = window.form()->listWidget_Preview;
    auto rowAt = [list](int i) { return qobject_cast<RatePrintList *>(list->itemWidget(list->item(i))); };
    // The pointer over a part is over its parents too.
    auto hover = [](QWidget *part, QWidget *row, bool on) {
        for (QWidget *w = part; w; w = w == row ? nullptr : w->parentWidget()) {
            w->setAttribute(Qt::WA_UnderMouse, on);
            w->update();
        }
    };
    QVector<QPair<QWidget *, QWidget *>> cases;
    if (RatePrintList *row = rowAt(0))
        cases.append({row->form()->lbl_Name, row});
    if (RatePrintList *row = rowAt(1))
        cases.append({row->form()->btn_Detail, row});
    if (RatePrintList *row = rowAt(2))
        cases.append({row->form()->lbl_Star_2, row});
    if (RatePrintList *row = rowAt(3))
        cases.append({row->form()->lbl_Preview, row});
    if (RatePrintList *header = window.headerRow())
        cases.append({header->form()->btn_UpName, header});
    int n = 0;
    for (const auto &c : qAsConst(cases)) {
        hover(c.first, c.second, true);
        QString name = base;
        name.insert(name.lastIndexOf(QLatin1Char('.')), QStringLiteral("_hover%1").arg(++n));
        if (!c.second->grab().save(name))
            std::printf("cannot save the picture %s\n", qPrintable(name));
        hover(c.first, c.second, false);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir data;
    dataFolder = data.path();
    const QString folder = dataFolder + QStringLiteral("/RatePrintingHistory");
    QDir().mkpath(folder);
    if (!writeRecords(folder)) {
        std::printf("cannot write the records (crypto library missing?)\n");
        return 1;
    }

    QElapsedTimer timer;
    timer.start();
    int parsed = 0;
    // Listed as the window lists them, so both sides pay the same listing.
    for (const QString &name : HistoryRows::recordFiles(folder)) {
        const QString text = decryptJsonFile(folder + QLatin1Char('/') + name);
        parsed += QJsonDocument::fromJson(SliceParaHistory::cutAfterLastBrace(text).toUtf8()).isObject() ? 1 : 0;
    }
    const qint64 alone = qMax<qint64>(timer.elapsed(), 1);

    // In the program the main window (with its OpenGL view) is up before
    // the history opens, so the platform's window and GL set-up (Mesa is
    // loaded for the first top-level window under X) is paid there, not
    // here: a first window is shown apart and its time printed alone.
    timer.restart();
    {
        QWidget first;
        first.resize(200, 100);
        first.show();
        QCoreApplication::processEvents();
    }
    const qint64 firstWindow = timer.elapsed();

    RatePrintHistory window;
    timer.restart();
    window.initial(1300, 725);
    const qint64 loaded = timer.elapsed();
    const double ratio = double(loaded) / double(alone);
    std::printf("first window of the process (apart)  %6lld ms\n", static_cast<long long>(firstWindow));
    std::printf("decrypt and parse %d records        %6lld ms\n", parsed, static_cast<long long>(alone));
    std::printf("history window load + first page    %6lld ms  (%d rows listed)\n", static_cast<long long>(loaded),
                int(window.listedRows().size()));
    std::printf("ratio %.2f (limit 3.00)\n", ratio);
    if (argc > 1)
        savePictures(window, QString::fromLocal8Bit(argv[1]));
    return parsed == kRecords && window.listedRows().size() == kRecords && ratio <= 3.0 ? 0 : 1;
}
