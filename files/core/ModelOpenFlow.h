#pragma once
// The road of a model file from a path to objects handed to the plate: the
// model-file worker reads it on a worker thread while the window shows the
// progress, every mesh becomes a per-object record, the mesh check runs, and
// a loader front built from the records goes to the plate. The window's
// widgets, dialogs and the view take part through the hooks, so the flow
// itself needs no display.
#include "modelio/ModelDataRecord.h"
#include "modelio/RODIzezIzavozirIzivo.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <vector>

class FileSupport;
class STLfile;

using RecordList = std::vector<std::unique_ptr<RODIzezIzavozirIzivo>>;

struct ModelOpenHooks
{
    // Notice pages of the feedback dialog: 0 Yes, 1 No, 2 Cancel, 99 closed.
    // text: what the page names (the file that did not open), when it names one.
    std::function<int(int type, int kind, const QString &text)> askNotice;
    // Mesh-defect notice (0 repair question, 9 information); 1 accepted.
    std::function<int(int kind)> askMeshNotice;
    // The repair the question offers, of the checked mesh in
    // modelToolBuffers.triangleBuffer; true once the repaired mesh is in
    // repairedBuffer and repairedCount. Unset: no repair is made.
    std::function<bool()> repairMesh;
    // A cancel came while the repair question was open.
    std::function<void()> loadCancelled;
    std::function<void(int value)> showProgress;   // one pass of a wait loop
    // A step that runs on the GUI thread itself (no events are processed
    // until it ends): the progress is drawn at once.
    std::function<void(int value)> showStage;
    std::function<void(int kind)> setProgressStatus;
    // The plate holds objects: a failed open leaves the status of that plate.
    std::function<bool()> plateHoldsObjects;
    std::function<void()> commandsChanged;         // busy changed: file commands follow
    std::function<void()> beforeLoad;              // window tidy-up before a read
    std::function<void()> afterLoad;               // window tidy-up after a read
    // A notice of the read itself (text in the user's language), OK only.
    std::function<void(const QString &text)> tellReadNotice;
    std::function<void(const QString &path)> loadPrintFile;
    std::function<void(const QString &path, const QString &baseName, int index)> recordRecent;
    // The view builds the plate objects from the loader front and lands them.
    std::function<void(STLfile &models, bool groupObjects)> presentOnPlate;
    // The model file's read starts (true) or has ended (false): while it
    // runs, the user can cancel it.
    std::function<void(bool underWay)> readUnderWay;
};

class ModelOpenFlow
{
public:
    ModelOpenFlow();
    ~ModelOpenFlow();

    void open(const QString &path, int forColorPreview, int recentIndex);
    // Whether a model file's read is under way, and the user's cancel of
    // it: the read ends soon (a scene reader program is stopped at once)
    // and the plate keeps what it had, also when the read had just ended.
    bool reading() const { return m_reading != nullptr; }
    void cancelRead();
    // Makes the recent-file record of the last open now if it still waits.
    void flushPendingRecord();
    void finishedLoadingFile(const QString &path);
    // vertexCounts: the records' distinct corners as their plate objects
    // hold them, when already counted.
    void presentLoadedModels(std::vector<int> vertexCounts = {});
    // A new loader front (owned by the caller) holding the given records.
    static std::unique_ptr<STLfile> createStlFileFromModels(const RecordList &records);

    ModelOpenHooks hooks;
    QString dataFolder;

    RecordList modelRecords;
    RecordList colorModelRecords;
    bool busy = false;
    bool starting = false;  // the open's first steps, which let events through before the read
    bool recording = false;  // the open's recent-file record, its picture of the plate, is being made
    bool loadFailed = false;
    int loadProgress = 0;
    QString openedFileSuffix;
    QString modelFormat;
    QString modelFileName;
    QString loadedModelName;
    bool texturedModelLoaded = false;
    bool autoLand = true;
    bool loadingPackageModel = false;
    bool plateReplacedByPreview = false;
    // Progress at the end of the mesh check; building the plate objects
    // takes the rest of the bar.
    static constexpr int checkedProgress = 75;
    // Mesh-check outcome of the last load.
    int meshCheckResult = 0;
    bool meshToolsMissing = false;
    bool modelRepaired = false;  // the user accepted the repair and it gave a mesh
    bool loadCancelled = false;  // the last load was cancelled at the repair question
    bool readCancelled = false;  // the last load's read was cancelled

private:
    void endLoad();
    void recordRecentLater(const QString &path, const QString &baseName, int index);
    bool applyCheckedMeshes(const QVector<const float *> &buffers, const QVector<int> &counts);
    bool applyCheckedMeshesOnWorker(const QVector<const float *> &buffers, const QVector<int> &counts);
    std::vector<int> countCornersOnWorker(void *spare, std::size_t spareBytes);
    void ask(int type, int kind, const QString &text = QString());
    void stage(int value);

    // The records' distinct corners of the running open, counted beside
    // the records' conversion and the mesh check.
    std::shared_future<std::vector<int>> m_vertexCounts;

    // The recent-file record draws the plate for its picture: an open makes
    // it once the objects are on the plate and the open has returned (the
    // next turn of the event loop), or at the start of the next open.
    std::function<void()> m_pendingRecord;
    QObject m_recordQueue;  // context of the queued record; goes with the flow

    // The read under way.
    FileSupport *m_reading = nullptr;
    // Raised when the window closes during the open: each step's worker
    // stops at its next look at it, and no later step begins.
    std::atomic<bool> m_stopRequested{false};
    std::function<void()> stopAll();
};
