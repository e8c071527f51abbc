#include "MeshToolsPreload.h"

#include "controller/interface/RERuzeririzur.h"

#include <QThreadPool>

#include <mutex>

void preloadMeshTools()
{
    static std::once_flag started;
    std::call_once(started, [] {
        // A check without a mesh loads the library, looks nothing up and
        // changes nothing; without the library it simply fails.
        QThreadPool::globalInstance()->start([] { meshReduceDetectFromData(nullptr, nullptr, nullptr, nullptr, nullptr); });
    });
}
