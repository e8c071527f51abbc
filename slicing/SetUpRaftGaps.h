#pragma once
// The raft gaps a printer's set-up gives. The set-up takes them from the
// material and layer height as the panel holds them when it starts: after a
// change of printer those are the printer before's. Where nothing later in
// the set-up gave a gap of its own, the gap is taken again from the chosen
// printer's own material and layer height, as a start on that printer gives it.

class RedEzuzaru;

namespace voz {

class SetUpRaftGaps
{
public:
    // Notes the gaps the set-up about to run gives from the panel as it is.
    explicit SetUpRaftGaps(const RedEzuzaru &window);

    // Once the set-up has chosen the printer's material and layer height.
    void takeThePrintersOwn(RedEzuzaru &window) const;

private:
    double m_nozzle1;
    double m_nozzle2;
};

} // namespace voz
