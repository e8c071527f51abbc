// The main window's side of the toolpath preview: G-code texts into drawers,
// the load of one text (header, parse, lines, layer count), and the layer
// slider beside the view.

#include "app/RedEzuzaru.h"

#include "app/core/EventLoopWait.h"
#include "app/core/JoinOnClose.h"
#include "app/core/ProcessState.h"
#include "platform/HeapTrim.h"
#include "preview/GcodeAdvancedView.h"
#include "preview/GcodeDrawer.h"
#include "preview/PreviewModelCodes.h"
#include "preview/PrintInformationPanels.h"
#include "preview/OriginDrawer.h"
#include "preview/PluginSliderWidget.h"
#include "preview/ToolDrawer.h"
#include "preview/gcode/GcodeHeaderReader.h"
#include "preview/gcode/GcodeTextFeeder.h"
#include "preview/objectInfoPro.h"
#include "preview/openGLGCodeWidget.h"
#include "view/FrameMultisampler.h"

#include <QDebug>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSurfaceFormat>

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <new>

namespace {

// A text this small is parsed in less time than the event loop takes to come
// round to the worker's end, and the frames that loop paints meanwhile would
// come before the result's: it is parsed on the GUI thread.
constexpr qsizetype kParsedAtOnceBytes = 1 << 20;

// A close meanwhile raises `stop`, which the work looks at per line; the
// caller then leaves the load.
voz::WaitEnd parseBesideTheWindow(const GcodeLineStore &lines, std::atomic<bool> &stop,
                                  const std::function<void()> &work)
{
    if (lines.textBytes() < kParsedAtOnceBytes) {
        work();
        return voz::WaitEnd::Done;
    }
    const voz::JoinPlainWorkersOnClose stoppedOnClose([&stop] { stop = true; });
    return voz::runOnPlainThread(work);
}

} // namespace

void RedEzuzaru::connectToolpathPreview()
{
    // The plate, grid and logo are drawn with the fixed-function pipeline.
    QSurfaceFormat format;
    format.setVersion(2, 1);
    format.setProfile(QSurfaceFormat::NoProfile);
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setDepthBufferSize(16);
    glwVisualizer->setFormat(format);
    // Multisampled by a target of its own, made beside the window.
    new FrameMultisampler(glwVisualizer, 4);
    connect(widget_Slider_2, &PluginSliderWidget::valueChanged, this, &RedEzuzaru::_oneSliderValueChanged);
    connect(glwVisualizer, &openGLGCodeWidget::Signal_ToHotkeys, this, &RedEzuzaru::execHotKeysfromOpenGl);
    connect(glwVisualizer, &openGLGCodeWidget::CloseOpenRecentUI, this, &RedEzuzaru::closeOpenRecent);
}

void RedEzuzaru::dropPreviewDrawers()
{
    // The widget and the side panels keep plain pointers: empty their lists
    // before the old drawers go.
    glwVisualizer->clearDrawables();
    GcodeAdvancedView::clearRegisteredRenderData();
    // The tubes' GL buffers go with their drawers: with the preview's
    // context current they are freed now, not at its next paint.
    glwVisualizer->makeCurrent();
    qDeleteAll(gcodeDrawers);
    gcodeDrawers.clear();
    glwVisualizer->doneCurrent();
    qDeleteAll(viewParsers);
    viewParsers.clear();
    // The old preview's blocks are free now but stay with the allocator;
    // handed back, the next open starts from the same footprint instead of
    // growing the process with each file.
    voz::platform::returnFreedHeapToSystem();
}

void RedEzuzaru::showGcodeInPreview(const QList<GcodeLineStore> &texts, bool plainGcode)
{
    // The parse runs on a worker while the window answers: no frame may
    // build tubes from the lines it is still making.
    const bool wasHeld = glwVisualizer->toolpathsHeld();
    glwVisualizer->setToolpathsHeld(true);
    const auto restoreHold = qScopeGuard([this, wasHeld] { glwVisualizer->setToolpathsHeld(wasHeld); });
    dropPreviewDrawers();
    for (int i = 0; i < texts.size(); ++i) {
        auto *parser = new GcodeViewParse();
        auto *drawer = new GcodeDrawer();
        drawer->setViewParser(parser);
        drawer->renderMode = true;
        drawer->name = QStringLiteral("m_codeDrawer_%1").arg(i + 1);
        viewParsers.append(parser);
        gcodeDrawers.append(drawer);
    }
    attachPreviewDrawables();

    plainGcodeLoaded = plainGcode;
    maxLayerCount = 0;
    const bool synchronised = texts.size() > 1;
    if (synchronised) {
        viewParsers.first()->reset();
        gcodeParser.reset();
    }
    for (int i = 0; i < texts.size() && !closing; ++i) {
        syncFileIndex = synchronised ? i + 1 : 0;
        loadGCodes_multi(texts.at(i), i + 1);
    }
    syncFileIndex = 0;
}

void RedEzuzaru::attachPreviewDrawables()
{
    glwVisualizer->addDrawable(originDrawer);
    for (GcodeDrawer *drawer : gcodeDrawers)
        glwVisualizer->addDrawable(drawer);
    glwVisualizer->addDrawable(toolDrawer);
    originDrawer->setLineWidth(2);
    toolDrawer->setDiameter(3);
    toolDrawer->setLength(30);
    toolDrawer->setLineWidth(2);
    for (GcodeDrawer *drawer : gcodeDrawers)
        drawer->setLineWidth(2);
    toolDrawer->setTipAngle(15);
    toolDrawer->setColor(QColor(180, 200, 200));
    toolDrawer->markDirty();
    for (GcodeDrawer *drawer : gcodeDrawers)
        drawer->requestUpdate();
}

void RedEzuzaru::loadGCodes_multi(const GcodeLineStore &lines, int type)
{
    // Lines with "M205" are not shown: neither the header nor the parse sees them.
    const auto shown = [&lines](int i) { return lines.lineBytes(i).find("M205") == std::string_view::npos; };
    GcodeHeaderReader header;
    const int index = type < 1 ? type : type - 1;
    try {
        if (syncFileIndex == 0) {
            if (!viewParsers.isEmpty())
                viewParsers.first()->reset();
            gcodeParser.reset();
        }
        gcodeParser.setForcedTool(syncFileIndex);
        for (GcodeDrawer *drawer : gcodeDrawers)
            drawer->renderData.clear();
        resetPrintEstimate();

        header.dualNozzleMode = dualNozzleMode;
        header.beginHeader();
        for (int i = 0; i < lines.size(); ++i)
            if (shown(i) && !header.readHeaderLine(lines.line(i)))
                break;
        printFileInfo = header.settings();
        fileTotalFilament = printerTotalFilament = header.totalFilament;
        printFileModelCode = header.machine;
        filamentIds[0] = header.firstFilamentId();
        filamentIds[1] = header.secondFilamentId();
        usedNozzle = header.activeNozzle;
        if ((printFileModelCode.startsWith(QLatin1String("vo1VE7D0"))
             || printFileModelCode.startsWith(QLatin1String("de1ZE1Z0")))
            && printFileInfo.controlMode == QLatin1String("4")) {
            if (printFileInfo.nozzleUse == QLatin1String("1"))
                nozzleFilamentMetres[0] = header.filamentUsed1;
            else if (printFileInfo.nozzleUse == QLatin1String("2"))
                nozzleFilamentMetres[1] = header.filamentUsed1;
        } else {
            nozzleFilamentMetres[0] = header.filamentUsed1;
            nozzleFilamentMetres[1] = header.filamentUsed2;
        }
        setPrinterBounds();

        // The parse and the lines of a large file take seconds: they run on
        // a worker while the window goes on answering (the open's buttons
        // are disabled meanwhile); nothing else uses the parser until the
        // load ends.
        const bool dualMode4 = isDualHeadModel(currentModelCode()) && printingMode == 4;
        GcodeViewParse *view =
            viewParsers.value(dualMode4 ? (syncFileIndex == 0 ? 0 : syncFileIndex - 1) : index, nullptr);
        bool markersSeen = false;
        int layers = 0;
        std::exception_ptr failure;
        std::atomic<bool> stop {false};
        const voz::WaitEnd parsed = parseBesideTheWindow(lines, stop, [&] {
            try {
                if (printFileParseStarts)
                    printFileParseStarts();
                gcodeParser.reserveForText(static_cast<std::size_t>(lines.textBytes()));
                for (int i = 0; i < lines.size(); ++i) {
                    if (stop.load(std::memory_order_relaxed))
                        return;
                    if (!shown(i))
                        continue;
                    const std::string_view line = lines.lineBytes(i);
                    const char *begin = line.data();
                    const char *end = begin + line.size();
                    if (!line.empty() && line.front() == ';')
                        markersSeen |= GcodeTextFeeder::applySectionMarkers(gcodeParser, begin, end);
                    currentPointSegment = gcodeParser.processLine(begin, end);
                    accumulatePrintTime(plainGcodeLoaded);
                }
            } catch (...) {
                failure = std::current_exception();
            }
        });
        // The window is closing: the preview is left as it is.
        if (parsed == voz::WaitEnd::Closing || closing)
            return;
        if (failure)
            std::rethrow_exception(failure);

        {
            widget_AdvancedGcodeView_GL->setGcodeContentFlags(
                false, btn_SupportsEnable->isChecked(), btn_SupportsEnable_2->isChecked(), btn_RaftEnable->isChecked(),
                btn_RaftEnable_2->isChecked(), btn_BrimEnable->isChecked(), btn_BrimEnable_2->isChecked(),
                currentPrinter.ColorInkType.contains(QLatin1String("NA")), fullColorPrint,
                currentPrinter.PrinterName.contains(QLatin1String("KelVan700 xTC")), false, false, markersSeen);
        }

        GcodeDrawer *drawer = gcodeDrawers.value(viewParsers.indexOf(view), nullptr);
        if (view) {
            const voz::WaitEnd built = parseBesideTheWindow(lines, stop, [&] {
                try {
                    layers = view->buildLines(gcodeParser, 5.0, true, &stop);
                    // The strips the first paint would join, joined here.
                    if (drawer && drawer->getViewParser() == view && !stop)
                        drawer->prepareStrips();
                } catch (...) {
                    failure = std::current_exception();
                }
            });
            if (built == voz::WaitEnd::Closing || closing)
                return;
            if (failure)
                std::rethrow_exception(failure);
            // The points are gone: their pages go back before the strips
            // and tubes need as much again.
            voz::platform::returnFreedHeapToSystem();
        }
        lastLayerCount = layers;
        if (dualMode4) {
            if (maxLayerCount < layers) {
                maxLayerCount = layers;
                setLayerSliderRange(layers);
            } else {
                setLayerSliderRange(maxLayerCount);
            }
        } else {
            setLayerSliderRange(layers);
        }
        qDebug().noquote() << QStringLiteral("[ RedEzuzaru::loadGCodes_multi ] : layers ") + QString::number(layers);
        gcodeParser.reset();

        setPrintTime();
        updatePrintInformation(false);
        // Choosing the file's printer runs a whole printer selection, which
        // lays the plate out for the selected model; the preview shows the
        // plate of the machine the file was made for.
        setPrinterBounds();

        const bool firstFile = type == 1;
        voz::ensurePrintInformationPanels(*this, type == 1 || type == 2 ? type : 0);
        objectInfoPro *pro = printInfoPanels[firstFile ? 0 : 1];
        objectInfoPro *basic = printInfoPanels[firstFile ? 2 : 3];
        if (type == 1 || type == 2) {
            if (pro)
                pro->setPrintFileInfo(printFileInfo, printerModels, firstFile ? 1 : 2);
            if (basic)
                basic->setPrintFileInfo(printFileInfo, printerModels, firstFile ? 3 : 4);
        }
        for (objectInfoPro *panel : printInfoPanels)
            if (panel)
                panel->switchNozzleInfo(1);

        if (isDualHeadModel(currentModelCode()) && printingMode == 4)
            for (GcodeDrawer *drawer : gcodeDrawers)
                drawer->requestUpdate();
        glwVisualizer->updateView();
        widget_OpenRecently_GcodeV->hide();
    } catch (const std::bad_alloc &) {
        for (GcodeViewParse *view : viewParsers)
            view->reset();
        gcodeParser.reset();
        for (GcodeDrawer *drawer : gcodeDrawers)
            drawer->clearRenderData();
        QMessageBox::critical(this, QStringLiteral("VOZazaro"),
                              QStringLiteral("loadGCodes: <b>Memory out of range!</b>"), QMessageBox::Ok);
    }
}

void RedEzuzaru::_oneSliderValueChanged(int)
{
    if (showObject->currentIndex() != 1)
        return;
    const int lower = widget_Slider_2->lowerValue();
    const int upper = widget_Slider_2->upperValue();
    GcodeDrawer *drawer = gcodeDrawers.value(0, nullptr);
    // Nothing loaded yet: only repaint.
    if (drawer) {
        if (upper == 0) {
            drawer->visible = false;
        } else {
            drawer->visible = true;
            drawer->renderData.layerTo = upper - 1;
            drawer->renderData.layerFrom = chk_SingleLayer_2->isChecked() ? upper - 1 : std::max(lower - 1, 0);
        }
    }
    glwVisualizer->updateView();
}
