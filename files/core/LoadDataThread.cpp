#include "LoadDataThread.h"

#include "app/core/ModelToolBuffers.h"
#include "controller/interface/RERuzeririzur.h"
#include "platform/LargeBuffers.h"
#include "scene/VertexKey.h"

#include <QDebug>
#include <cstring>
#include <future>

static_assert(sizeof(QVector3D) == 3 * sizeof(float), "corner positions are read as packed floats");

void LoadDataThread::run()
{
    qDebug() << "LoadDataThread() s";
    // The count only reads the records, as the check does: both run at once.
    // The future waits for it on every way out of the run.
    std::shared_future<std::vector<int>> counting = countsUnderWay;
    if (!counting.valid())
        counting = std::async(std::launch::async, [this] {
                       std::vector<int> counts;
                       for (const RODIzezIzavozirIzivo *r : m_models)
                           counts.push_back(countDistinctCentredCorners(r->positions.data(), r->positions.size()));
                       return counts;
                   }).share();
    ModelToolBuffers &b = modelToolBuffers;
    auto stopped = [this] { return stop && stop->load(std::memory_order_relaxed); };
    if (!m_models.empty()) {
        b.triangleCount = 0;
        b.progress.store(0, std::memory_order_relaxed);
        if (!skipCheck && !stopped()) {
            // A single record's corners are already one packed float array:
            // the check reads them in place. Several records are gathered.
            std::vector<float> gathered;
            const float *corners = nullptr;
            std::size_t total = 0;
            for (const RODIzezIzavozirIzivo *r : m_models)
                total += r->positions.size();
            if (m_models.size() == 1) {
                corners = reinterpret_cast<const float *>(m_models.front()->positions.data());
            } else {
                gathered.reserve(3 * total);
                for (const RODIzezIzavozirIzivo *r : m_models) {
                    if (stopped())
                        break;
                    for (const QVector3D &p : r->positions)
                        gathered.insert(gathered.end(), {p.x(), p.y(), p.z()});
                }
                corners = gathered.data();
            }
            // A stop while the corners were gathered: the check is not begun.
            const bool check = !stopped();
            qDebug() << "meshReduceDetectFromData() s";
            float *in = const_cast<float *>(corners);
            int inCount = int(total / 3);
            float *out = nullptr;
            int outCount = 0;
            int checkProgress = 0;
            const int value = check ? meshReduceDetectFromData(&in, &inCount, &out, &outCount, &checkProgress) : 0;
            qDebug() << "meshReduceDetectFromData() e";
            if (!check) {
                qDebug() << "Mesh check skipped: the window is closing";
            } else if (value < 0) {
                // Without the mesh-tools library the model is shown as read.
                toolsMissing = true;
                qWarning() << "Mesh check unavailable (mesh-tools library missing); the model is loaded unchecked";
            } else {
                b.workerResult.store(value == 1 ? 1 : 0, std::memory_order_relaxed);
                // The checked mesh is copied into the program's buffer, so
                // the library's can go at once: a large model would
                // otherwise stay in memory twice until the window closes.
                // A sound mesh the check left as it was is not copied at
                // all: the records already hold it.
                const std::size_t floats = 3 * total;  // total counts corners
                const bool unchanged = value == 0 && out && std::size_t(outCount) * 9 == floats
                                       && std::memcmp(out, corners, floats * sizeof(float)) == 0;
                if (out && outCount > 0 && !unchanged) {
                    // Under huge-page advice: the kept mesh is as large as
                    // the model, and page by page its first write would cost
                    // more than the copy itself.
                    reserveLarge(b.triangleBuffer, std::size_t(outCount) * 9);
                    b.triangleBuffer.assign(out, out + std::size_t(outCount) * 9);
                    b.triangleCount = outCount;
                }
                meshRelease();
            }
        }
    }
    vertexCounts = counting.get();
    b.progress.store(100, std::memory_order_relaxed);
    qDebug() << "LoadDataThread() e";
    done.store(true, std::memory_order_release);
}
