// Reset of the slicing panel beside a printer-model change, per catalogue
// model, in the real main window: the model change is the per-model set-up
// followed by the Standard preset, as selecting a printer runs them; Reset
// brings the model's defaults back with the Standard preset. Each line shows
// both times and how many default handlers ran, nested ones included.
// Target: Reset within 2x of the model change in the same run.
#include "../common/BenchHome.h"
#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "app/core/PrinterCatalogue.h"
#include "app/core/ProcessState.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>

namespace {

struct Run
{
    qint64 ns = 0;
    int handlers = 0;
};

template <typename F>
Run measure(RedEzuzaru &w, F &&step)
{
    Run best;
    for (int i = 0; i < 3; ++i) { // best of three
        const int before = w.defaultHandlerRuns;
        QElapsedTimer timer;
        timer.start();
        step();
        const qint64 ns = timer.nsecsElapsed();
        if (i == 0 || ns < best.ns)
            best.ns = ns;
        best.handlers = w.defaultHandlerRuns - before;
    }
    return best;
}

} // namespace

int main(int argc, char *argv[])
{
    const bench::BenchHome home;
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type >= QtCriticalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    PrinterConnection facade;
    facade.initializePlugin();
    RedEzuzaru *w = facade.mainWindow();
    if (!w) {
        std::fprintf(stderr, "no main window\n");
        return 1;
    }
    QFile file(voz::printerCatalogueResource());
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "no printer catalogue\n");
        return 1;
    }
    const PrinterModelList models = voz::readPrinterCatalogue(file.readAll());
    std::printf("%-14s %12s %9s %12s %9s %7s\n", "model", "change ms", "handlers", "reset ms", "handlers", "ratio");
    double changeTotal = 0, resetTotal = 0, worst = 0;
    for (const PrinterModelRecord &model : models) {
        currentPrinter = model;
        const Run change = measure(*w, [w] {
            w->initialDefault();
            w->setStandard();
        });
        const Run reset = measure(*w, [w] { w->on_btn_Reset_clicked(); });
        const double ratio = double(reset.ns) / double(std::max<qint64>(change.ns, 1));
        worst = std::max(worst, ratio);
        changeTotal += change.ns;
        resetTotal += reset.ns;
        std::printf("%-14s %12.2f %9d %12.2f %9d %7.2f\n", qPrintable(model.File3wModelName), change.ns / 1e6,
                    change.handlers, reset.ns / 1e6, reset.handlers, ratio);
    }
    const double total = resetTotal / std::max(changeTotal, 1.0);
    std::printf("all models: model change %.1f ms, reset %.1f ms, ratio %.2f (worst model %.2f); target 2.00: %s\n",
                changeTotal / 1e6, resetTotal / 1e6, total, worst, total <= 2.0 ? "met" : "MISSED");
    return 0;
}
