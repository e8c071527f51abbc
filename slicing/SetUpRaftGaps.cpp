/*
 * Keeps a raft gap from staying at the value worked out for the printer before. The constructor
 * notes both nozzles' gaps before the set-up runs; takeThePrintersOwn, called after it, works a
 * gap out again if its spin box still shows the noted value. Any other value counts as given by
 * the set-up and stays.
 */
#include "slicing/SetUpRaftGaps.h"

#include "app/RedEzuzaru.h"
#include "app/core/ProcessState.h"
#include "slicing/core/MaterialDefaults.h"
#include "slicing/core/PanelDefaults.h"

#include <QComboBox>
#include <QDoubleSpinBox>

namespace voz {

namespace {

double nozzle1Gap(const RedEzuzaru &w)
{
    return nozzle1RaftGap(w.cbb_materialProfile1->currentText(), currentModelCode(), w.basicMode,
                          w.lne_LayerHeight->text(), w.cbb_LayerHeight->currentText());
}

double nozzle2Gap(const RedEzuzaru &w)
{
    return nozzle2RaftGap(w.cbb_materialProfile2->currentText(), w.lne_LayerHeight->text());
}

// The spin boxes hold two decimals.
bool sameGap(double a, double b)
{
    // Half a step of 0.01: a computed 0.154 shown as 0.15 still matches, while 0.16 does not.
    return qAbs(a - b) < 0.005;
}

} // namespace

SetUpRaftGaps::SetUpRaftGaps(const RedEzuzaru &window)
    : m_nozzle1(nozzle1Gap(window))
    , m_nozzle2(nozzle2Gap(window))
{
}

void SetUpRaftGaps::takeThePrintersOwn(RedEzuzaru &window) const
{
    // The basic form of these models gives nozzle 1 the gap of its quality.
    const bool gapOfQuality = window.basicMode && paneldefaults::inBasicQualityGroup(currentModelCode());
    if (!gapOfQuality && sameGap(window.lne_RaftGapValue->value(), m_nozzle1))
        window.lne_RaftGapValue->setValue(nozzle1Gap(window));
    if (sameGap(window.lne_RaftGapValue_2->value(), m_nozzle2))
        window.lne_RaftGapValue_2->setValue(nozzle2Gap(window));
}

} // namespace voz
