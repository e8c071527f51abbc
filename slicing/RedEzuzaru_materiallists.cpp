// Material and nozzle-type lists of the slicing panel, by printer model.

#include "app/RedEzuzaru.h"
#include "app/core/ProcessState.h"
#include "slicing/core/MaterialLists.h"

#include <QSignalBlocker>

namespace {

void fill(QComboBox *combo, const QStringList &items)
{
    combo->clear();
    combo->addItems(items);
}

// The first item goes in with the combo's change handlers live, the rest
// without them.
void fillFirstItemOpen(QComboBox *combo, const QStringList &items)
{
    combo->clear();
    if (items.isEmpty())
        return;
    combo->addItem(items.first());
    const QSignalBlocker quiet(combo);
    combo->addItems(items.mid(1));
}

} // namespace

void RedEzuzaru::refreshMaterialList(QString material)
{
    const MaterialListPlan plan = materialListFor(currentModelCode(), cbb_nozzleType->currentText());
    const bool hardened = cbb_nozzleType->currentText() == QLatin1String("Hardened Steel");

    switch (plan.combos) {
    case MaterialListPlan::Combos::ProfileOnly:
        fill(cbb_materialProfile1, plan.materials);
        break;
    case MaterialListPlan::Combos::GeneralThenProfile:
        fill(cbb_materialGeneral, plan.materials);
        fill(cbb_materialProfile1, plan.materials);
        break;
    case MaterialListPlan::Combos::ProfileThenGeneral:
        if (plan.signalMode == MaterialListPlan::Signals::Open) {
            fill(cbb_materialProfile1, plan.materials);
            fill(cbb_materialGeneral, plan.materials);
        } else if (hardened) {
            // Both combos stay quiet from the second nozzle-1 item on.
            cbb_materialProfile1->clear();
            cbb_materialProfile1->addItem(plan.materials.first());
            const QSignalBlocker quietProfile(cbb_materialProfile1);
            const QSignalBlocker quietGeneral(cbb_materialGeneral);
            cbb_materialProfile1->addItems(plan.materials.mid(1));
            fill(cbb_materialGeneral, plan.materials);
        } else {
            fillFirstItemOpen(cbb_materialProfile1, plan.materials);
            fillFirstItemOpen(cbb_materialGeneral, plan.materials);
        }
        break;
    }
    if (plan.firstItemCurrent) {
        cbb_materialProfile1->setCurrentIndex(0);
        cbb_materialGeneral->setCurrentIndex(0);
    }

    cbb_materialProfile1->setCurrentText(material);
    cbb_materialGeneral->setCurrentText(material);
}

void RedEzuzaru::fillNozzleTypeList()
{
    const NozzleTypePlan plan = nozzleTypeListFor(currentModelCode());
    cbb_nozzleType->setEnabled(true);
    fill(cbb_nozzleType, plan.types);
    cbb_nozzleType->setCurrentIndex(plan.currentIndex);
    if (plan.fillSecondNozzle) {
        fill(cbb_nozzleType2, plan.types);
        cbb_nozzleType2->setCurrentIndex(0);
    }
    if (!plan.enabled)
        cbb_nozzleType->setEnabled(false);
    // The nozzle-type handler that lists nozzle 2's materials and the
    // support extruders stands aside while a printer is set up; without
    // this the lists of the printer chosen before would stay. Nozzle 1's
    // list is the set-up's own.
    if (defaultHandlersHeld()) {
        const TwoNozzleLists lists = twoNozzleListsFor(currentModelCode(), cbb_nozzleType->currentText());
        if (lists.bothNozzles)
            fill(cbb_materialProfile2, lists.materials);
        fillSupportExtruderList(lists.supportExtruders);
    }
}

// The extruders that can print supports, raft and brim: nozzle 1, then
// nozzle 2; zero leaves the list as it is.
void RedEzuzaru::fillSupportExtruderList(int nozzles)
{
    if (nozzles <= 0)
        return;
    cbb_SupportExtruder->clear();
    cbb_SupportExtruder->addItem(QStringLiteral("%1 1").arg(tr("Extruder")) + QStringLiteral("(%1)").arg(tr("Left")));
    if (nozzles > 1)
        cbb_SupportExtruder->addItem(QStringLiteral("%1 2").arg(tr("Extruder"))
                                     + QStringLiteral("(%1)").arg(tr("Right")));
}

void RedEzuzaru::updateNozzleTypeLabels()
{
    // The short names are letters in every language but the copper one, a
    // word.
    auto shown = [this](const QString &label) { return label == QLatin1String("COPPER") ? tr("COPPER") : label; };
    lbl_NozzleSettingName->setText(shown(nozzleTypeLabel(cbb_nozzleType->currentText(), lbl_NozzleSettingName->text())));
    lbl_NozzleSettingName_2->setText(
        shown(nozzleTypeLabel(cbb_nozzleType2->currentText(), lbl_NozzleSettingName_2->text())));
}
