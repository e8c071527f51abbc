#include "LoadDataThread.h"

#include "controller/interface/RERuzeririzur.h"

#include <QDebug>

static_assert(sizeof(QVector3D) == 3 * sizeof(float), "corner positions are read as packed floats");

void LoadDataThread::run()
{
    if (!m_models.empty() && !skipCheck) {
        // A single record's corners are already one packed float array: the
        // check reads them in place. Several records are gathered first.
        std::vector<float> gathered;
        const float *corners = nullptr;
        std::size_t total = 0;
        for (const RODIzezIzavozirIzivo *r : m_models)
            total += r->positions.size();
        if (m_models.size() == 1) {
            corners = reinterpret_cast<const float *>(m_models.front()->positions.data());
        } else {
            gathered.reserve(3 * total);
            for (const RODIzezIzavozirIzivo *r : m_models)
                for (const QVector3D &p : r->positions)
                    gathered.insert(gathered.end(), {p.x(), p.y(), p.z()});
            corners = gathered.data();
        }
        float *in = const_cast<float *>(corners);
        int inCount = int(total / 3);
        float *out = nullptr;
        int outCount = 0;
        int checkProgress = 0;
        const int value = meshReduceDetectFromData(&in, &inCount, &out, &outCount, &checkProgress);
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
