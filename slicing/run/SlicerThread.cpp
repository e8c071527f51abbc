/*
 * Slices the plate on a worker thread and collects the G-code in GcodeTemporary, with the second
 * head's in GcodeTemporary2. setSliceData comes first; run then drops unusable records, picks one
 * route from the model code and the global flags, and signals the end whatever the route gave. The
 * normal and synchronous routes share sliceNormal, while the colour route prepares its own input
 * and calls the colour engine. Each goes through the same order of initialising, slicing and
 * exporting, and asks for a stop in between.
 */
#include "slicing/run/SlicerThread.h"

#include "app/core/ModelToolBuffers.h"
#include "app/core/ProcessState.h"
#include "platform/WholeFileWrite.h"
#include "slicing/SliceRunFlags.h"
#include "slicing/run/ColourSliceInput.h"
#include "slicing/run/EngineCalls.h"
#include "slicing/run/SliceAhead.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QImage>

static_assert(sizeof(std::atomic<int>) == sizeof(int) && std::atomic<int>::is_always_lock_free,
              "the library writes the status counters as plain ints");

namespace {

int *counter(std::atomic<int> &value)
{
    // Gives the library the address of the atomic's own storage, which rests on the size and
    // lock-free check above.
    return reinterpret_cast<int *>(&value);
}

// The code only has to contain one of these names, not equal it.
bool colourModel(const QString &code)
{
    for (const char *model : {"ts1CP0A0", "ts1CPSA0", "ts1MWCA0", "ts1JCXA0", "vo1VE7D0"})
        if (code.contains(QLatin1String(model)))
            return true;
    return false;
}

void appendAsDoubles(std::vector<double> &out, const float *buffer, int triangles)
{
    if (!buffer || triangles <= 0)
        return;
    // Widens floats to doubles, nine per triangle, so 2 triangles append 18 values.
    out.insert(out.end(), buffer, buffer + std::size_t(triangles) * 9);
}

// Every buffer of the list one after another.
std::vector<double> concatenated(const QVector<const float *> &buffers, const QVector<int> &counts)
{
    std::vector<double> out;
    for (int i = 0; i < buffers.size(); ++i)
        appendAsDoubles(out, buffers.at(i), counts.value(i, 0));
    return out;
}

} // namespace

void SlicerThread::setSliceData(const QVector<TexturedShapeData *> &models, const QString &parameterFile)
{
    // Only the pointers are held, so the records must stay alive and unchanged until the run has
    // ended.
    m_models = models;
    m_parameterFile = parameterFile;
    m_secondParameterFile = parameterFile;
    // The second file is expected beside the first. A path without "slicePara.txt" in it leaves
    // both names the same.
    m_secondParameterFile.replace(QStringLiteral("slicePara.txt"), QStringLiteral("slicePara2.txt"));
}

SlicerThread::Route SlicerThread::chooseRoute()
{
    const QString code = currentModelCode();
    // Colour is tested first, so a "vo1VE7D0" model with both flags set takes the colour route.
    if (colorInkjetPrint && colourModel(code))
        return Route::Colour;
    if (isSyncPrinting && (code.contains(QLatin1String("vo1VE7D0")) || code.contains(QLatin1String("de1ZE1Z0"))))
        return Route::Synchronous;
    return Route::Normal;
}

// Only such a slice can match one made ahead, because smart infill takes its geometry from the
// result buffers instead of the records.
bool SlicerThread::slicesPlainNormal()
{
    return chooseRoute() == Route::Normal && !smartInfillNozzle1 && !smartInfillNozzle2;
}

NormalSliceInput SlicerThread::plainNormalInput(const QVector<TexturedShapeData *> &models)
{
    return NormalSliceInput::ofRecords(models, dualNozzleMode);
}

QByteArray SlicerThread::plainNormalKey(const NormalSliceInput &input, const QString &parameterFile)
{
    QFile file(parameterFile);
    // An unreadable file gives an empty key, which SliceAhead never accepts as a match. An empty
    // but readable file still gives a real key.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return input.key(file.readAll());
}

void SlicerThread::run()
{
    // Objects without a whole triangle cannot be sliced.
    m_models.erase(std::remove_if(m_models.begin(), m_models.end(),
                                  [](const TexturedShapeData *r) { return !r || r->positions.size() < 3; }),
                   m_models.end());
    // The engine holds one slice: a slice made ahead of this one either is
    // this one (taken in runNormal) or is stopped.
    if (!slicesPlainNormal())
        SliceAhead::instance().stop();
    switch (chooseRoute()) {
    case Route::Colour:
        runColour();
        break;
    case Route::Synchronous:
        runSynchronous();
        break;
    case Route::Normal:
        runNormal();
        break;
    }
    // Reached after a stopped or failed route too, so done means that the run is over, not that
    // there is G-code. The release store lets a thread that reads done with acquire see what the
    // run wrote before it.
    emit update(true);
    done.store(true, std::memory_order_release);
}

void SlicerThread::collectGcode(int engineKind, GcodeLineStore &target)
{
    // A stop that arrives after slicing still skips the export, and target stays as it was.
    if (stopRequested())
        return;
    QString text;
    sliceEngineCalls().sliceExportMemory(counter(exportStatus), text, engineKind);
    target.appendText(text.toUtf8());
}

// Takes one mesh through the engine and adds its G-code to target. A stop or a nonzero code from
// the first two calls returns early with target untouched; the caller is not told which it was.
void SlicerThread::sliceNormal(const std::vector<double> &geometry, const std::vector<int> &counts, int kind,
                               const QString &parameterFile, GcodeLineStore &target)
{
    // Kept in a variable because constData points into it and has to stay valid during the call.
    const QByteArray path = parameterFile.toLocal8Bit();
    SliceEngineCalls &calls = sliceEngineCalls();
    // A stop told to an engine that has not started yet would be lost: a
    // stopped run starts none.
    if (stopRequested()
        || calls.sliceInitial(geometry.data(), counts.data(), int(counts.size()), kind, path.constData(), "") != 0
        || stopRequested())
        return;
    // Zeroed for each slice, since a synchronous run comes through here twice and would otherwise
    // start with the first head's value.
    slicingStatus = 0;
    if (calls.slice(counter(slicingStatus)) != 0)
        return;
    exportStatus = 0;
    collectGcode(1, target);
}

void SlicerThread::runNormal()
{
    ModelToolBuffers &b = modelToolBuffers;
    const bool smart = smartInfillNozzle1 || smartInfillNozzle2;
    if (!smart) {
        const NormalSliceInput input = plainNormalInput(m_models);
        SliceAhead &ahead = SliceAhead::instance();
        // With no key kept there is nothing to take or stop, so the parameter file need not be
        // read for a key. When takeOrStop returns false, the run ahead has already ended and the
        // engine is free for the slice below.
        if (!ahead.keptKey().isEmpty()
            && ahead.takeOrStop(plainNormalKey(input, m_parameterFile), [this] { return stopRequested(); },
                                GcodeTemporary))
            return;
        sliceNormal(input.geometry, input.counts, input.kind, m_parameterFile, GcodeTemporary);
        return;
    }
    // Smart infill: the objects' results, one after another.
    const std::vector<double> geometry = concatenated(b.resultBuffers, b.resultCounts);
    std::vector<int> counts;
    if (dualNozzleMode) {
        counts.assign(b.resultCounts.begin(), b.resultCounts.end());
    } else if (m_models.size() == 1) {
        counts.push_back(b.resultCounts.value(0, 0));
    } else {
        for (const TexturedShapeData *record : m_models)
            counts.push_back(int(record->positions.size() / 3));
    }
    // Kind 3 goes with smart infill; a plain slice has 1, or 2 with two nozzles.
    sliceNormal(geometry, counts, 3, m_parameterFile, GcodeTemporary);
}

void SlicerThread::runSynchronous()
{
    ModelToolBuffers &b = modelToolBuffers;
    // Each head has its own geometry and counts. Smart infill supplies a list of meshes with a
    // count for each; otherwise the nozzle's buffer goes in as one mesh with a single count.
    std::vector<double> head1, head2;
    std::vector<int> counts1, counts2;
    int kind = 1;
    if (smartInfillNozzle1) {
        head1 = concatenated(b.resultBuffers, b.resultCounts);
        counts1.assign(b.resultCounts.begin(), b.resultCounts.end());
        kind = 3;
    } else {
        appendAsDoubles(head1, b.nozzle1Buffer.data(), b.nozzle1Count);
        counts1.push_back(b.nozzle1Count);
    }
    if (smartInfillNozzle2) {
        head2 = concatenated(b.resultBuffers2, b.resultCounts2);
        counts2.assign(b.resultCounts2.begin(), b.resultCounts2.end());
    } else {
        appendAsDoubles(head2, b.nozzle2Buffer.data(), b.nozzle2Count);
        counts2.push_back(b.nozzle2Count);
    }
    // The heads run one after the other because the engine holds one slice at a time. A stop
    // during the first also keeps the second from starting, as sliceNormal asks again on entry.
    sliceNormal(head1, counts1, kind, m_parameterFile, GcodeTemporary);
    // The second head is sliced whatever the first gave.
    sliceNormal(head2, counts2, kind, m_secondParameterFile, GcodeTemporary2);
}

// Writes the texture files' list and, for textured plates, an OBJ copy, then gives the colour
// engine the built input. The copy is a side product: if it fails, the run warns and goes on.
void SlicerThread::runColour()
{
    const QString defaultPicture = dataFolder + QStringLiteral("/default.png");
    if (!QFile::exists(defaultPicture)) {
        QImage picture(QStringLiteral(":REDEzuzaru/Resource/default.png"));
        // If the built-in picture cannot be loaded, a plain white 64 x 64 one takes its place.
        if (picture.isNull()) {
            picture = QImage(64, 64, QImage::Format_RGB32);
            picture.fill(Qt::white);
        }
        // Made once and kept for later runs: whole or not at all.
        voz::platform::writeWholeFile(defaultPicture, [&picture](QIODevice &file) { return picture.save(&file, "PNG"); });
    }

    ModelToolBuffers &b = modelToolBuffers;
    ColourSliceInput input;
    input.build(m_models, smartInfillNozzle1, b.resultBuffers, b.resultCounts);

    const QString workFolder = dataFolder + QStringLiteral("/tempOBJpath");
    // The folder has to exist before the material file and the OBJ copy are written into it.
    QDir().mkpath(workFolder);
    const QStringList texturePaths = writeColourMaterialFile(workFolder, m_models, defaultPicture);

    if (hasTexturedMaterial) {
        // The OBJ input holds the objects only, never their infill parts;
        // their colours and texture mapping go with them when the plate has
        // no infill parts interleaved.
        const std::size_t corners = std::size_t(input.objectTriangleCount) * 3;
        // For 10 object triangles there are 30 corners, so this wants 90 colour values, 60 texture
        // coordinates and 10 face textures. Any other size means the arrays do not line up with
        // objectPositions, and the copy is written without attributes.
        const bool attributesMatch = input.colours.size() == corners * 3 && input.textureCoords.size() == corners * 2
            && input.faceTextures.size() == std::size_t(input.objectTriangleCount);
        std::vector<double> colours, uvs;
        if (attributesMatch) {
            colours.assign(input.colours.begin(), input.colours.end());
            uvs.assign(input.textureCoords.begin(), input.textureCoords.end());
        }
        // The library writes the copy by name: into the temporary of a
        // whole-file write, which takes the copy's name once it succeeded.
        const QString objPath = workFolder + QStringLiteral("/tempOBJpath.VOZuveza.obj");
        voz::platform::WholeFileWrite obj(objPath);
        const QByteArray writtenPath = obj.temporaryPath().toLocal8Bit();
        // The steps are tried in order and the first failure skips the rest, so an incomplete copy
        // is never committed. The copy of an earlier run is then removed too, so it cannot pass
        // for this plate's.
        if (!obj.isOpen()
            || meshToolCalls().saveObj(writtenPath.constData(), input.objectPositions.data(),
                                       attributesMatch ? colours.data() : nullptr, attributesMatch ? uvs.data() : nullptr,
                                       attributesMatch ? input.faceTextures.data() : nullptr, input.objectTriangleCount)
                   != 0
            || !obj.commit()) {
            QFile::remove(objPath);
            qWarning() << "The colour run's OBJ copy of the plate could not be written:" << objPath;
        }
    }
    // Ends the run before the engine is started, so GcodeTemporary gets nothing from this route.
    if (input.textureIndexOutOfRange) {
        qDebug() << Q_FUNC_INFO << __LINE__ << "a face names a material the plate does not have";
        return;
    }

    // pathPointers points into the byte arrays held here, so pathBytes has to stay alive and
    // unchanged through the engine call.
    QList<QByteArray> pathBytes;
    std::vector<const char *> pathPointers;
    for (const QString &path : texturePaths)
        pathBytes << path.toLocal8Bit();
    for (const QByteArray &bytes : pathBytes)
        pathPointers.push_back(bytes.constData());
    const QByteArray parameterPath = m_parameterFile.toLocal8Bit();
    SliceEngineCalls &calls = sliceEngineCalls();
    if (stopRequested())
        return;
    if (calls.sliceInitialColor(input.positions.data(), input.faceCounts.data(), input.objectCount,
                                input.colours.data(), input.textureCoords.data(), input.faceTextures.data(),
                                input.materialCount, input.meshLayout, pathPointers.data(), parameterPath.constData(),
                                "")
            != 0
        || stopRequested())
        return;
    slicingStatus = 0;
    if (calls.sliceColor(counter(slicingStatus)) != 0)
        return;
    exportStatus = 0;
    // The colour export is asked for with engine kind 0, where sliceNormal uses 1.
    collectGcode(0, GcodeTemporary);
}
