#include "app/core/ProgramInstance.h"

#include "app/core/AppVersion.h"
#include "app/core/ProgramClose.h"
#include "platform/SingleInstanceGuard.h"

#include <QDebug>

namespace voz {

ProgramInstance::ProgramInstance(std::function<void()> letIn)
    : m_guard(std::make_shared<platform::SingleInstanceGuard>(singleInstanceKey()))
{
    if (m_guard->anotherInstanceRuns())
        return;
    // The close may begin on a thread of its own (see closeAskedWhileBusy):
    // the lock lives as long as the action may run.
    atProgramCloseBegin([guard = m_guard, letIn = std::move(letIn)] {
        guard->release();
        qInfo() << "The close has begun: a new start of the program is let in";
        if (letIn)
            letIn();
    });
}

ProgramInstance::~ProgramInstance()
{
    m_guard->release();
}

bool ProgramInstance::anotherInstanceRuns() const
{
    return m_guard->anotherInstanceRuns();
}

} // namespace voz
