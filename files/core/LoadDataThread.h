#pragma once
// Mesh-check worker of a model load: gathers every corner of the loaded
// records into one mesh and asks the printer-control library to reduce it
// and look for defects. The outcome goes to the process-wide model-tool
// record: the checked mesh into its triangle buffer and count, the check's
// answer into its worker result, the progress into its progress. Beside the
// check it counts each record's distinct corners as the plate object will
// hold them (centred on their box), so the view need not count them on its
// first frame. Runs once on its own thread; done is set last.
#include "modelio/RODIzezIzavozirIzivo.h"

#include <QObject>
#include <atomic>
#include <future>
#include <vector>

class LoadDataThread : public QObject
{
    Q_OBJECT
public:
    void setModels(std::vector<RODIzezIzavozirIzivo *> models) { m_models = std::move(models); }

    std::atomic<bool> done{false};
    // Per record, in order; empty when the records were not counted.
    std::vector<int> vertexCounts;
    // A count already under way (the open starts it before the records are
    // made); without one the run counts itself.
    std::shared_future<std::vector<int>> countsUnderWay;
    bool skipCheck = false;     // textured models are shown unchecked
    // Raised from another thread (the window closing): the run skips the
    // check if it has not begun; one under way in the library runs out.
    const std::atomic<bool> *stop = nullptr;
    bool toolsMissing = false;  // the mesh-tools library could not run the check

signals:
    void processStart(const QString &text);
    void processEnd(const QString &text);

public slots:
    void run();

private:
    std::vector<RODIzezIzavozirIzivo *> m_models;
};
