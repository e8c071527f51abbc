// The "Advanced." switch of nozzle 2's custom settings tree: which settings
// rows are ticked in the basic and the advanced form.

#include "app/RedEzuzaru.h"

#include "app/core/ProcessState.h"

#include <QTreeWidget>

namespace {

// Rows matched by their translated text. The two retraction rows carry a trailing dot, so a lookup
// without it would miss them.
QStringList advancedFormRows()
{
    return {RedEzuzaru::tr("Layer Height2"),         RedEzuzaru::tr("Infill Density2"),
            RedEzuzaru::tr("Shells2"),               RedEzuzaru::tr("Print Speed2"),
            RedEzuzaru::tr("Temperature2"),          RedEzuzaru::tr("Retract Length2") + QLatin1Char('.'),
            RedEzuzaru::tr("Retract Speed2") + QLatin1Char('.')};
}

// Matches by substring, so a longer code that contains one of these also qualifies.
bool keepsTemperatureAndRetraction(const QString &code)
{
    for (const char *m : {"VorevozJR10", "VorevozJR10W", "VorevozJR10S", "ts1MW0A0", "ts1MX0B0", "ts1MX0A0",
                          "ts1JA0A0", "ts1MW0C0"})
        if (code.contains(QLatin1String(m)))
            return true;
    return false;
}

// An index beyond the tree gives a null item and is skipped, so callers may pass fixed indexes.
void setTopLevelHidden(QTreeWidget *tree, int index, bool hidden)
{
    if (QTreeWidgetItem *item = tree->topLevelItem(index))
        item->setHidden(hidden);
}

} // namespace

void RedEzuzaru::on_chkAdvanced2_toggled(bool checked)
{
    QTreeWidget *setup = treeWidget_Setup2;
    if (checked) {
        setup->show();
        const QStringList listed = advancedFormRows();
        for (int i = 0; i < treeWidget2->topLevelItemCount(); ++i) {
            // Item 3 keeps whatever visibility it has.
            if (i != 3)
                setTopLevelHidden(treeWidget2, i, false);
            // The loop counts the items of treeWidget2, so the setup tree may have none at this
            // index; the child loop tests top for that.
            QTreeWidgetItem *top = setup->topLevelItem(i);
            for (int c = 0; top && c < top->childCount(); ++c) {
                QTreeWidgetItem *row = top->child(c);
                row->setCheckState(0, listed.contains(row->text(0)) ? Qt::Unchecked : Qt::Checked);
            }
        }
        // Must follow the loop, which has just shown item 0.
        setTopLevelHidden(treeWidget2, 0, true);
        return;
    }

    // The basic form ticks the seven listed rows plus the infill type and unticks the rest.
    QStringList basic = advancedFormRows();
    basic << tr("Infill Type2");
    const QStringList kept = {tr("Temperature2"), tr("Retract Length2") + QLatin1Char('.'),
                              tr("Retract Speed2") + QLatin1Char('.')};
    const bool keep = keepsTemperatureAndRetraction(currentModelCode());
    for (int i = 0; i < setup->topLevelItemCount(); ++i) {
        QTreeWidgetItem *top = setup->topLevelItem(i);
        for (int c = 0; c < top->childCount(); ++c) {
            QTreeWidgetItem *row = top->child(c);
            const QString text = row->text(0);
            row->setCheckState(0, basic.contains(text) ? Qt::Checked : Qt::Unchecked);
            // Overrides the tick just set: temperature and retraction stay ticked only on the
            // models named above.
            if (kept.contains(text))
                row->setCheckState(0, keep ? Qt::Checked : Qt::Unchecked);
        }
    }
    for (int i : {0, 2, 4, 5})
        setTopLevelHidden(treeWidget2, i, true);
}
