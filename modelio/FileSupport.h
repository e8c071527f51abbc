#pragma once
// Model-file worker: reads or writes one model file per run, by format code,
// on the thread it was moved to. The caller sets the inputs, starts run()
// through the thread's started signal and polls done and progress; the other
// outputs are complete once done is seen set.
#include "FileWriteFailure.h"
#include "ModelDataRecord.h"
#include "ProgressCounter.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>

// A read that succeeded with a notice for the user, in the worker's
// errorText (a 3MF package read from its model part that lost something).
constexpr int FileReadWithNotice = 53023;
// Reads that failed for a reason the user is told: a VRML file that is no
// VRML97 scene, a scene over the triangle budget or the size limit, a scene
// whose reading ran past its time limit, a scene whose files inline one
// another too deep (or themselves), a scene that is or inlines a device, a
// pipe or a socket; and a read the user cancelled.
constexpr int FileReadNotVrml97 = -53063;
constexpr int FileReadTooLarge = -53064;
constexpr int FileReadTooSlow = -53065;
constexpr int FileReadCancelled = -53066;
constexpr int FileReadNestedTooDeep = -53067;
constexpr int FileReadNotAFile = -53068;

// Importers that live in other parts of the program plug in here; a missing
// one makes its formats fail as a failed read does.
struct FileSupportImporters
{
    // AMF: read (mode 0) or write (mode 1); result as the worker's.
    std::function<int(int mode, QString &path, ModelDataList &models, QString &errorText,
                      ProgressCounter *progress, QString *stateText, FileWriteFailure *writeFailure)>
        amf;
    std::function<int(const QString &path, ModelDataList &models, QString &errorText, ProgressCounter *progress)>
        threeMf;
    // STEP, IGES, VRML and FAV through the mesh-tools library: -1 library not
    // loaded, -2 entry point missing, 1 texture data lost, 0 done. The
    // library looks at `cancelled` (the worker's cancel) while it reads;
    // `notAFile` as the worker's.
    std::function<int(int fileType, const QString &path, ModelDataList &models, QString &errorText,
                      ProgressCounter *progress, QString *stateText, const CancelFlag *cancelled,
                      QString *notAFile)>
        meshLibrary;
};

class FileSupport : public QObject
{
    Q_OBJECT
public:
    FileSupport();

    static FileSupportImporters &importers();

    // When the suffix of path does not contain extension (ignoring case),
    // appends "." and extension.
    static void ensureFileSuffix(QString &path, const QString &extension);
    static void centerTexturedModelsXY(ModelDataList &models);
    static void placeTexturedModelsOnPlate(ModelDataList &models);
    // Gives imported records face normals and a face range when they have none.
    static void finishImportedModels(ModelDataList &models);

    QString stateText = QStringLiteral("preparing...");
    std::atomic<bool> done{false};
    bool success = false;
    int result = -1;
    bool warning = false;
    bool mergeObjGroups = true;
    // A mesh read in one colour (a plain STL's grey) may come with that one
    // colour instead of a list of it per corner (ModelDataRecord::singleColor).
    bool singleColorRecords = false;
    QString errorText = QStringLiteral("No Error.");
    // A write that could not put the file on disk: why (a full disk, a
    // folder that takes no files); errorText then holds the system's words.
    FileWriteFailure writeFailure;
    // A read that ended with FileReadNotAFile: the file that is a device, a
    // pipe or a socket (a VRML scene's, or one the scene inlines), when the
    // reader named it.
    QString notAFile;
    QString filePath;
    ModelDataList *outputModels = nullptr;
    int fileType = FILE_NONE;
    int mode = 0;
    ProgressCounter progress{0};

    // Stops a read from any thread: it ends soon with FileReadCancelled and
    // hands over nothing. A cancel that comes after the read's last look
    // still shows in cancelled(), which the caller looks at before it takes
    // the outputs. Writes are not stopped.
    void cancel();
    bool cancelled() const { return m_cancelled.load(std::memory_order_acquire) != 0; }

    // The read steps; each appends to models and returns the worker's code.
    int openFile_STL(const QString &path, ModelDataList &models);
    int openFile_OBJ(const QString &path, ModelDataList &models);
    int openFile_PLY(const QString &path, ModelDataList &models);

signals:
    void finish();
    void currentProcessPercentage(unsigned percentage);
    void currentProcessStateMessage(const QString &message);

public slots:
    void run();

private:
    // A flag, not a call: whatever step the read is at, and the mesh-tools
    // library it hands the flag to, finds it when it next looks.
    CancelFlag m_cancelled{0};
    int dispatch();
    int writeSTL(const ModelDataList &models);
    int writeOBJ(const ModelDataList &models);
    int writePLY(const ModelDataList &models);
    int readThroughMeshLibrary();
    bool rejectEmptyList();
};
