#pragma once
// One instance of the program at a time. A start made while another runs
// ends at once; a start made once that one's close has begun (on whichever
// thread takes the close first) is let in: the closing program only ends,
// and the user's new start must not be lost.

#include <functional>
#include <memory>

namespace voz {

namespace platform {
class SingleInstanceGuard;
}

class ProgramInstance
{
public:
    // `letIn` runs once a new start is let in.
    explicit ProgramInstance(std::function<void()> letIn = {});
    ~ProgramInstance();
    ProgramInstance(const ProgramInstance &) = delete;
    ProgramInstance &operator=(const ProgramInstance &) = delete;

    bool anotherInstanceRuns() const;

private:
    std::shared_ptr<platform::SingleInstanceGuard> m_guard;
};

} // namespace voz
