#include "LoadDataThread.h"

#include "controller/interface/RERuzeririzur.h"

#include <QDebug>

void LoadDataThread::run()
{
    if (!m_models.empty() && !skipCheck) {
        std::vector<float> corners;
        std::size_t total = 0;
        for (const RODIzezIzavozirIzivo *r : m_models)
            total += r->positions.size();
        corners.reserve(3 * total);  // one allocation for a mesh of millions of corners
        for (const RODIzezIzavozirIzivo *r : m_models) {
            for (const QVector3D &p : r->positions)
                corners.insert(corners.end(), {p.x(), p.y(), p.z()});
        }
        float *out = nullptr;
        int outCount = 0;
        const int value = meshReduceDetectFromData(corners.data(), int(corners.size() / 9), nullptr, 0, &out,
                                                   &outCount);
        if (value < 0) {
            // Without the mesh-tools library the model is shown as read.
            toolsMissing = true;
            qWarning() << "Mesh check unavailable (mesh-tools library missing); the model is loaded unchecked";
        } else {
            checkResult = value == 1 ? 1 : 0;
            if (out && outCount > 0)
                reducedMesh.assign(out, out + std::size_t(outCount) * 9);
            reducedFacetCount = outCount;
            meshRelease();
        }
    }
    progress.store(100, std::memory_order_relaxed);
    done.store(true, std::memory_order_release);
}
