// Hollowing and smart infill before slicing: each object's mesh goes through
// the mesh-tools library on a worker thread while the GUI thread shows the
// progress and takes a cancel. Each object adds two entries to one exchange
// pair: its input facets, then the run's result (or null and 0).

#include "app/RedEzuzaru.h"

#include "app/core/EventLoopWait.h"
#include "app/core/ProgramClose.h"
#include "app/core/WaitBound.h"
#include "app/StatusLineText.h"

#include "app/ProgressSliderStyles.h"
#include "app/core/ModelToolBuffers.h"
#include "app/core/ProcessState.h"
#include "records/TexturedShapeData.h"
#include "slicing/core/PolygonDataConstruct.h"
#include "slicing/run/CellularThread.h"
#include "slicing/run/HollowThread.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMessageBox>

namespace {

QString cancellingProgressSliderStyle()
{
    return busyProgressSliderStyle().replace(QStringLiteral("rgb(92, 188, 202)"), QStringLiteral("rgb(153, 153, 153)"));
}

std::vector<QVector3D> gatherPositions(const QVector<TexturedShapeData *> &records)
{
    std::vector<QVector3D> vertices;
    for (const TexturedShapeData *record : records) {
        qDebug() << "Textured------";
        vertices.insert(vertices.end(), record->positions.begin(), record->positions.end());
    }
    return vertices;
}

// The run's input: the corners as they are, or indexed and expanded again
// so that equal corners carry one position.
std::vector<float> inputFacets(const std::vector<QVector3D> &vertices, bool indexed)
{
    if (indexed) {
        float *position = nullptr;
        int *triangles = nullptr;
        int numP = 0, numT = 0;
        if (PolygonDataConstruct::indexVertices(vertices, position, numP, triangles, numT)) {
            std::vector<float> facets = PolygonDataConstruct::expand(position, triangles, numT);
            delete[] position;
            delete[] triangles;
            return facets;
        }
    }
    std::vector<float> facets;
    const std::size_t whole = vertices.size() / 3 * 3;
    facets.reserve(whole * 3);
    for (std::size_t i = 0; i < whole; ++i)
        facets.insert(facets.end(), {vertices[i].x(), vertices[i].y(), vertices[i].z()});
    return facets;
}

// The exchange pair that `sync` selects: 0 or 3 the first, 1 the second.
void appendEntry(int sync, const float *facets, int count)
{
    ModelToolBuffers &b = modelToolBuffers;
    if (sync == 0 || sync == 3) {
        qDebug() << "vertex_array_list ELSE---" << "facets_num_---" << count;
        b.resultBuffers.append(facets);
        b.resultCounts.append(count);
    } else if (sync == 1) {
        qDebug() << "vertex_array_list_sync ELSE---" << "facets_num_---" << count;
        b.resultBuffers2.append(facets);
        b.resultCounts2.append(count);
    }
}

// Keeps the object's input facets alive until the exchange lists are emptied.
const float *keepInput(std::vector<float> facets)
{
    ModelToolBuffers &b = modelToolBuffers;
    b.toolInputs.push_back(std::move(facets));
    return b.toolInputs.back().empty() ? nullptr : b.toolInputs.back().data();
}

} // namespace

int RedEzuzaru::runModelTool(QVector<TexturedShapeData *> records, int count, int number, int sync, ModelToolKind kind,
                             bool resetBeforeRun, bool appendInputFirst)
{
    ModelToolBuffers &b = modelToolBuffers;
    if (records.isEmpty())
        return -1;
    const int objects = std::max(count, 1);
    const std::vector<QVector3D> vertices = gatherPositions(records);
    b.triangleBuffer = inputFacets(vertices, kind != ModelToolKind::Hollow);
    b.triangleCount = int(b.triangleBuffer.size() / 9);
    if (resetBeforeRun || kind == ModelToolKind::None) {
        b.toolResultBuffer = nullptr;
        b.toolResultCount = 0;
    }

    showStatusLine(lbl_busyProgress, QT_TRANSLATE_NOOP("RedEzuzaru", "Infilling..."));
    if (!keepProgressBar) {
        Slider_progressbar->setValue(0);
        Slider_progressbar->setStyleSheet(idleProgressSliderStyle());
    }
    progressStatus = 5;
    b.progress = 0;
    // A cancel ends the whole run, whichever object's run took it: only the
    // first object starts afresh.
    if (number <= 1)
        b.cancelRequested = false;
    int result = 0;

    const float *input = keepInput(b.triangleBuffer);
    const int inputCount = b.triangleCount;
    if (appendInputFirst)
        appendEntry(sync, input, inputCount);
    if (kind == ModelToolKind::None) {
        appendEntry(sync, nullptr, 0);
        qDebug() << "DELETE";
        return 0;
    }

    QThread *worker = nullptr;
    std::function<bool()> running;
    if (kind == ModelToolKind::Hollow) {
        auto *hollow = new HollowThread;
        hollowThread = hollow;
        worker = hollow;
        qDebug() << "hollowThread#####";
        running = [hollow] { return !hollow->isFinished(); };
    } else {
        auto *cellular = new CellularThread;
        cellularThread = cellular;
        worker = cellular;
        qDebug() << "CellularThread---";
        running = [cellular] { return !cellular->finished.load(std::memory_order_acquire); };
    }
    // A close leaves the run: the worker was told to stop, and neither its
    // result nor the next object is taken (the plate goes with the close).
    auto leaveForTheClose = [&] {
        voz::joinWorkerAfterClose(*worker);
        delete worker;
        hollowThread = nullptr;
        cellularThread = nullptr;
        return -1;
    };
    const auto takeCancel = [&] {
        Slider_progressbar->setStyleSheet(cancellingProgressSliderStyle());
        showStatusLine(lbl_busyProgress, QT_TRANSLATE_NOOP("RedEzuzaru", "Canceling..."));
        btn_CancelSlice->setEnabled(false);
        result = -1;
    };
    worker->start(QThread::InheritPriority);
    while (running()) {
        if (b.cancelRequested.load()) {
            takeCancel();
        } else {
            Slider_progressbar->setValue(b.progress.load() / objects + progressBase);
            Slider_progressbar->setStyleSheet(busyProgressSliderStyle());
        }
        const voz::WaitBound look(voz::kWorkerProgressLookMs);
        if (voz::waitUntil([&] { return !running(); }, &look) == voz::WaitEnd::Closing)
            return leaveForTheClose();
    }
    worker->wait();
    const int step = 100 / objects;
    Slider_progressbar->setValue(number * step);
    progressBase = number * step;
    if (voz::processPendingEvents() == voz::WaitEnd::Closing)
        return leaveForTheClose();
    // A cancel taken in the last wait, as the worker ended, counts too.
    if (b.cancelRequested.load())
        takeCancel();

    const float *output = b.toolResultBuffer;
    const int outputCount = b.toolResultCount;
    if (!appendInputFirst)
        appendEntry(sync, input, inputCount);
    appendEntry(sync, output, outputCount);
    delete worker;
    hollowThread = nullptr;
    cellularThread = nullptr;
    qDebug() << "DELETE";

    // A run that yields nothing would slice the object without its shell or
    // infill: stop the export instead of slicing something else than asked.
    if (result == 0 && (!output || outputCount <= 0)) {
        qWarning() << "The mesh tools gave no result for object" << number;
        auto *notice = new QMessageBox(QMessageBox::Warning, tr("Slicing"),
                                       kind == ModelToolKind::Hollow
                                           ? tr("The model could not be hollowed. Slicing has been stopped.")
                                           : tr("The cellular infill could not be built. Slicing has been stopped."),
                                       QMessageBox::Ok, this);
        notice->setAttribute(Qt::WA_DeleteOnClose);
        notice->open();
        result = -1;
    }
    return result;
}

int RedEzuzaru::convertVertexArrayToSmartInfill_dualnozzle(QVector<TexturedShapeData *> records, int count,
                                                           int number, int sync, int extruder)
{
    ModelToolKind kind = ModelToolKind::None;
    if ((extruder == 0 && chk_lightweight1->isChecked()) || (extruder == 1 && chk_lightweight2->isChecked()))
        kind = ModelToolKind::Hollow;
    else if ((extruder == 0 && smartInfillNozzle1) || (extruder == 1 && smartInfillNozzle2))
        kind = ModelToolKind::Cellular;
    if (kind == ModelToolKind::Cellular)
        modelToolBuffers.smartInfillDensity = smartInfillNozzle1 && extruder == 0 ? modelToolBuffers.smartInfillDensity1
                                                                                  : modelToolBuffers.smartInfillDensity2;
    return runModelTool(records, count, number, sync, kind, true, true);
}

int RedEzuzaru::convertVertexArrayToHollow(QVector<TexturedShapeData *> records, int count, int number, int sync)
{
    const int result = runModelTool(records, count, number, sync, ModelToolKind::Hollow, false, false);
    qDebug() << "convertVertexArrayHollow e facets_num" << modelToolBuffers.triangleCount;
    return result;
}

int RedEzuzaru::convertVertexArrayToSmartInfill(QVector<TexturedShapeData *> records, int count, int number, int sync)
{
    const int result = runModelTool(records, count, number, sync, ModelToolKind::Cellular, true, false);
    qDebug() << "convertVertexArraySmartInfill e facets_num" << modelToolBuffers.triangleCount;
    return result;
}

int RedEzuzaru::convertVertexArrayToTriangle(std::vector<QVector3D> vertexData, float *&position, int &numP,
                                             int *&triangleIndex, int &numT)
{
    return PolygonDataConstruct::indexVertices(vertexData, position, numP, triangleIndex, numT);
}

void RedEzuzaru::resetModelToolVertexOffset()
{
    progressBase = 0;
}
