// Setting tool tips of the settings panel: an explanation in a one-cell table
// at most 350 pixels wide, followed by the range line.

#include "app/RedEzuzaru.h"
#include "app/NamedWidgetIndex.h"
#include "app/core/ProcessState.h"
#include "slicing/SettingToolTipCatalogue.h"

#include <QDoubleSpinBox>
#include <QFontMetrics>
#include <QLabel>
#include <QSpinBox>

namespace {

// Style sheet fragments that setSettingToolTips looks for in a label's own sheet. The search is a
// literal text match, so spacing, case and the closing semicolon have to equal what is set on the
// label.
const QString kNozzle1Marker = QStringLiteral("background-color: #1e62c7;");
const QString kNozzle2Marker = QStringLiteral("background-color: #457c3c;");
// The QToolTip rule sits in the label's sheet because a tip takes its look from the widget it
// belongs to.
const QString kLabelStyle = QStringLiteral("QLabel{color: rgb(134,134,134);} QToolTip{background-color: white;}");

} // namespace

// Measures the text as a single line and makes the cell that wide, up to 350 pixels, where the
// text starts to wrap. An advance of 200 gives a width of 200, and an advance of 900 gives 350.
// The measuring label is created on the first call and kept, so the first call needs a running
// QApplication and has to come from the GUI thread.
QString RedEzuzaru::buildToolTipTable(QString text)
{
    // Measured with a plain label in the program's Calibri (Carlito where
    // Calibri itself is not installed), so widths match the original layout.
    static QLabel *measure = [] {
        auto *label = new QLabel;
        label->setFont(QFont(QStringLiteral("Calibri")));
        // This width is the limit the advance is compared with below, while the width used for
        // long texts is a separate 350. The two have to change together.
        label->resize(350, 100);
        label->hide();
        return label;
    }();
    const int advance = measure->fontMetrics().horizontalAdvance(text);
    const int width = measure->width() < advance ? 350 : advance;
    const QString opening = QStringLiteral("<html>\n<table width=\"%1\"><tr><td width=\"%1\">").arg(width);
    // The three-argument form of arg replaces all markers in one pass, so a "%1" inside the text
    // is not taken for a marker. Chained calls would lose that.
    return QStringLiteral("%1 %2 %3").arg(opening, text, QStringLiteral("</td></tr>\n</table>\n</html>"));
}

// Cuts the range line off a composed tip. The table built by buildToolTipTable breaks its lines
// with "\n" alone, so the last "\r\n" is the one put before the range, as long as the range itself
// has none.
QString RedEzuzaru::toolTipRangeText(const QString &toolTip, bool layers)
{
    // The break stays part of the result: a tip ending in "\r\n 0.2~0.3 mm" gives "\r\n 0.2~0.3
    // mm". A tip without a break is returned whole.
    const int lineStart = toolTip.lastIndexOf(QLatin1String("\r\n"));
    QString range = lineStart < 0 ? toolTip : toolTip.mid(lineStart);
    if (layers) {
        // Swaps the word after the last blank, the unit, for the translated "Layers", so "\r\n
        // 1~10 mm" becomes "\r\n 1~10 Layers". With no blank the index is -1, left() then returns
        // the entire string, and the word is simply appended.
        const int lastBlank = range.lastIndexOf(QLatin1Char(' '));
        range = range.left(lastBlank) + QLatin1Char(' ') + tr("Layers");
    }
    return range;
}

QString RedEzuzaru::infillTypeToolTip()
{
    // The pattern line goes inside the table here and is measured with the explanation, unlike in
    // applyCatalogueToolTips, where it follows the closing tag.
    return buildToolTipTable(tr(tooltipcatalogue::infillTypeKey()) + QStringLiteral("\r\n")
                             + tr("Rectilinear (Faster print time but low structural strength)"));
}

// The compensation range is half the nozzle diameter either way.
QString RedEzuzaru::compensationRangeLine() const
{
    // A nozzle text of "0.4" gives 0.2 and the line "-0.2~0.2mm ". Text that is not a number
    // converts to 0 and gives "-0~0mm ".
    const QString half = QString::number(cbb_nozzelDiameter->currentText().toDouble() * 0.5, 'g', 6);
    return QStringLiteral("\r\n-") + half + QLatin1Char('~') + half + QStringLiteral("mm ");
}

// Only marked for translation here; tr() looks it up when a tip is built, so the tip follows the
// language installed at that moment. The context has to stay the class name, or tr() finds no
// entry.
static const char *const kShapeCompensation =
    QT_TRANSLATE_NOOP("RedEzuzaru", "Set the compensation degree of each layer shape of the object. A positive value is "
                                    "the increased area of the shape, and a negative value is the decreased area of the "
                                    "shape.");
static const char *const kHoleCompensation =
    QT_TRANSLATE_NOOP("RedEzuzaru", "Set the compensation degree of each object layer. A positive value is the "
                                    "increased area of the hole, and a negative value is the decreased area of the "
                                    "hole.");

// Gives the labels the explanation alone, without a range, and empties the tips of the input
// widgets in the scroll area. Ranges kept in those input tips are gone afterwards, which matters
// to code that reads a range back from a tip, as applyLayerHeightTips does.
void RedEzuzaru::setSettingToolTipsPro()
{
    lbl_InfillType->setToolTip(infillTypeToolTip());
    lbl_LayerHeight->setToolTip(layerHeightExplanation());
    lbl_insets->setToolTip(buildToolTipTable(tr(kShapeCompensation)));
    lbl_insets_hole->setToolTip(buildToolTipTable(tr(kHoleCompensation)));
    const NamedWidgetIndex named(this);
    int count = 0;
    const tooltipcatalogue::Row *rows = tooltipcatalogue::rows(&count);
    for (int i = 0; i < count; ++i) {
        // A row without an explanation leaves its labels' present tips untouched.
        if (!rows[i].explanation)
            continue;
        // The widgets field is a list of names separated by single blanks. Labels are recognised
        // by the "lbl_" prefix, and names that find() cannot resolve are passed over.
        for (const QString &name : QString::fromLatin1(rows[i].widgets).split(QLatin1Char(' ')))
            if (name.startsWith(QLatin1String("lbl_")))
                if (QWidget *label = named.find(name))
                    label->setToolTip(buildToolTipTable(tr(rows[i].explanation)));
    }
    // The count variable is reused and now has to hold the length of this second table.
    const tooltipcatalogue::LabelRow *labels = tooltipcatalogue::labelRows(&count);
    for (int i = 0; i < count; ++i) {
        // The test looks at the first character, so the explanation may be empty but not null. An
        // empty one clears the tip; sent through buildToolTipTable it would give a non-empty table
        // and show a blank tip.
        if (QWidget *label = named.find(QLatin1String(labels[i].label)))
            label->setToolTip(*labels[i].explanation ? buildToolTipTable(tr(labels[i].explanation)) : QString());
    }

    QWidget *area = scrollAreaWidgetContents_7;
    // QSpinBox and QDoubleSpinBox do not derive from each other, so each needs its own search.
    // findChildren also descends into nested containers.
    for (QSpinBox *box : area->findChildren<QSpinBox *>())
        box->setToolTip(QString());
    for (QDoubleSpinBox *box : area->findChildren<QDoubleSpinBox *>())
        box->setToolTip(QString());
    for (QComboBox *combo : area->findChildren<QComboBox *>())
        combo->setToolTip(QString());
}

// Order matters here: the layer-height and catalogue steps compose the tips of the input widgets,
// and only then can the paired labels copy them.
void RedEzuzaru::setSettingToolTips()
{
    for (QLabel *label : scrollAreaWidgetContents_7->findChildren<QLabel *>()) {
        const QString sheet = label->styleSheet();
        // A label carrying either nozzle colour keeps its sheet, since setStyleSheet replaces the
        // whole sheet and would wipe the colour.
        if (!sheet.contains(kNozzle1Marker) && !sheet.contains(kNozzle2Marker))
            label->setStyleSheet(kLabelStyle);
    }
    lbl_SystemFan->setStyleSheet(kLabelStyle);
    lbl_WarmFan->setStyleSheet(lbl_SystemFan->styleSheet());
    lbl_SideFan->setStyleSheet(lbl_SystemFan->styleSheet());

    applyLayerHeightTips(cbb_materialProfile1->currentText(), false);
    applyCatalogueToolTips();

    // The labels of a basic/advanced pair copy the tip of the widget in use.
    const QList<QPair<QLabel *, QPair<QWidget *, QWidget *>>> pairs = {
        {lbl_LayerHeight, {cbb_LayerHeight, lne_LayerHeight}},
        {lbl_InfillDensity, {cbb_InfillDensity, lne_InfillDensity}},
        {lbl_SupportDensity, {cbb_SupportDensity, lne_SupportDensity}},
        {lbl_Brim_Width, {cbb_Brim_Width, lne_Brim_Width}}};
    // Basic mode shows the combo box and advanced mode the spin box, so the label follows
    // basicMode as it stands now and has to be refreshed when the mode changes.
    for (const auto &pair : pairs)
        pair.first->setToolTip(basicMode ? pair.second.first->toolTip() : pair.second.second->toolTip());
}

QString RedEzuzaru::layerHeightExplanation()
{
    return buildToolTipTable(tr("The height of each printing layer. The higher the print thickness, the faster the "
                                "printing speed and the lower the fineness."));
}

// The layer-height tips; the two-module printer's ranges follow its nozzle,
// the panel mode and the material.
void RedEzuzaru::applyLayerHeightTips(const QString &material, bool setMinimum)
{
    const QString explanation = layerHeightExplanation();
    // Models whose code starts this way get fixed ranges written here. For others the range is
    // recovered from the combo box's existing tip.
    if (currentModelCode().startsWith(QLatin1String("zu1DA3V0"))) {
        if (cbb_nozzleType->currentIndex() == 0) {
            // For the first nozzle type just the widget of the current mode is written, and the
            // label at the end reads that same widget.
            if (basicMode) {
                cbb_LayerHeight->setToolTip(explanation + QStringLiteral("\r\n 0.2~0.3 mm"));
            } else {
                lne_LayerHeight->setToolTip(explanation + QStringLiteral("\r\n 0.2~0.4 mm"));
                // A spin box lifts its value to a raised minimum, so a height of 0.1 would turn
                // into 0.2. The caller therefore says whether the limit may be applied as well as
                // the tip.
                if (setMinimum)
                    lne_LayerHeight->setMinimum(0.2);
            }
        } else if (material == QLatin1String("PC")) {
            // For this material the tip has no range line, and the spin box keeps the minimum it
            // had.
            cbb_LayerHeight->setToolTip(explanation);
            lne_LayerHeight->setToolTip(explanation);
        } else {
            // The comparison is exact, so each fine material has to be listed by its full name.
            // "PLA" gives "0.05~0.4 mm" and a minimum of 0.05, while "ABS" gives "0.1~0.4 mm" and
            // 0.1.
            const bool fine = material == QLatin1String("PLA") || material == QLatin1String("Tough PLA")
                || material == QLatin1String("Anti-Bact");
            cbb_LayerHeight->setToolTip(explanation + QStringLiteral("\r\n 0.1~0.3 mm"));
            lne_LayerHeight->setToolTip(explanation
                                        + (fine ? QStringLiteral("\r\n 0.05~0.4 mm") : QStringLiteral("\r\n 0.1~0.4 mm")));
            lne_LayerHeight->setMinimum(fine ? 0.05 : 0.1);
        }
    } else {
        // Cutting at the first "0." drops an explanation added by an earlier call, so repeated
        // calls do not pile up. This relies on the explanation containing no "0." of its own. If
        // none is found, the whole old tip is used as the range.
        QString range = cbb_LayerHeight->toolTip();
        const int start = range.indexOf(QLatin1String("0."));
        if (start >= 0)
            range = range.mid(start);
        cbb_LayerHeight->setToolTip(explanation + QStringLiteral("\r\n") + range);
        lne_LayerHeight->setToolTip(cbb_LayerHeight->toolTip());
    }
    lbl_LayerHeight->setToolTip(basicMode ? cbb_LayerHeight->toolTip() : lne_LayerHeight->toolTip());
}

// Other models are left alone because their range does not depend on the material.
void RedEzuzaru::updateLayerHeightRange(const QString &material)
{
    if (currentModelCode().startsWith(QLatin1String("zu1DA3V0")))
        applyLayerHeightTips(material, true);
}

// Every on/off setting back to its default, and the firmware version the
// temperature offset needs named in its tips.
void RedEzuzaru::updateTemperatureOffsetRange()
{
    const QString code = currentModelCode();
    // This flag is assigned directly, while the ones below are handed to forceFlagSwitch together
    // with the click handler of their button.
    fullColorEnabled = false;
    forceFlagSwitch(ironingEnabled, false, &RedEzuzaru::on_btn_IroningEnable_clicked);
    forceFlagSwitch(ironingEnabled2, false, &RedEzuzaru::on_btn_IroningEnable_2_clicked);
    forceFlagSwitch(supportsEnabled, false, &RedEzuzaru::on_btn_SupportsEnable_clicked);
    forceFlagSwitch(raftEnabled, false, &RedEzuzaru::on_btn_RaftEnable_clicked);
    forceFlagSwitch(brimEnabled, false, &RedEzuzaru::on_btn_BrimEnable_clicked);
    forceFlagSwitch(avoidCrossingEnabled, false, &RedEzuzaru::on_btn_AvoidCrossing_clicked);
    forceFlagSwitch(supportsEnabled2, false, &RedEzuzaru::on_btn_SupportsEnable_2_clicked);
    forceFlagSwitch(raftEnabled2, false, &RedEzuzaru::on_btn_RaftEnable_2_clicked);
    forceFlagSwitch(brimEnabled2, false, &RedEzuzaru::on_btn_BrimEnable_2_clicked);
    applyMaterialDefaultsB();
    chk_cleaningWall->setChecked(false);
    chk_cleaningWall_2->setChecked(false);
    dualModuleUseNozzleRefresh();
    chk_AutoSpeed->setChecked(false);
    chk_AutoSpeed_2->setChecked(false);
    chk_TriggeredIfZAxis->setChecked(false);
    chk_printbedCompensation->setChecked(true);
    // These three model codes start with the shell triggers off, and other models start with them
    // on.
    const bool dualModule = code.contains(QLatin1String("zu1DA3V0")) || code.contains(QLatin1String("vo1VE7D0"))
        || code.contains(QLatin1String("de1ZE1Z0"));
    chk_TriggeredShells->setChecked(!dualModule);
    chk_TriggeredShells_2->setChecked(!dualModule);
    // Has to come after the general reset above, which would otherwise switch this model's
    // automatic speed off again.
    if (code.contains(QLatin1String("ts1JA0A0")))
        chk_AutoSpeed->setChecked(true);
    chk_PrintBed->setChecked(true);
    chk_PrintBed_FirstLayer->setChecked(true);
    // The minimum is lowered before the value is set, because a spin box clamps a value to the
    // limits in force at that moment.
    lne_DetailThreshold->setMinimum(0.001);
    lne_DetailThreshold->setValue(0.01);
    applyTemperatureOffsetTips();
}

// The firmware version a model needs for the temperature offset, named in
// the offset's tips.
void RedEzuzaru::applyTemperatureOffsetTips()
{
    const QString code = currentModelCode();
    // The first code contained in the model code wins. "VorevozJR10" is also part of the W and S
    // codes, so it has to stay below them, or both would get its firmware version.
    static const struct
    {
        const char *code;
        const char *label;
        const char *field;
    } firmwareNotes[] = {
        {"VorevozJR10W", QT_TR_NOOP("Firmware version > 2.3.4"), QT_TR_NOOP("Firmware version > 2.3.4 -10~10 ±°C")},
        {"VorevozJR10S", QT_TR_NOOP("Firmware version > 1.0.6"), QT_TR_NOOP("Firmware version > 1.0.6 -10~10 ±°C")},
        {"VorevozJR10", QT_TR_NOOP("Firmware version > 2.3.3"), QT_TR_NOOP("Firmware version > 2.3.3 -10~10 ±°C")},
        {"ts1MW0A0", QT_TR_NOOP("Firmware version > 1.2.1"), QT_TR_NOOP("Firmware version > 1.2.1 -10~10 ±°C")},
        {"ts1MX0A0", QT_TR_NOOP("Firmware version > 1.1.0"), QT_TR_NOOP("Firmware version > 1.1.0 -10~10 ±°C")},
        {"ts1JA0A0", QT_TR_NOOP("Firmware version > 1.0.8"), QT_TR_NOOP("Firmware version > 1.0.8 -10~10 ±°C")},
    };
    for (const auto &note : firmwareNotes) {
        if (code.contains(QLatin1String(note.code))) {
            lbl_temperature_adjust->setToolTip(tr(note.label));
            lne_temperature_adjust->setToolTip(tr(note.field));
            return;
        }
    }
    // Reached when no entry matches: both widgets show the plain range with no firmware condition.
    lbl_temperature_adjust->setToolTip(QStringLiteral("-10~10 ±°C"));
    lne_temperature_adjust->setToolTip(QStringLiteral("-10~10 ±°C"));
}

// Each catalogue setting: its value widget composes the tip, the others copy it.
void RedEzuzaru::applyCatalogueToolTips()
{
    using tooltipcatalogue::Range;
    // The pattern list follows the explanation's table here, so it ends the tip.
    const QString infillTip = buildToolTipTable(tr(tooltipcatalogue::infillTypeKey())) + QStringLiteral("\r\n")
        + tr("Rectilinear (Faster print time but low structural strength)");
    for (QWidget *w : {static_cast<QWidget *>(lbl_InfillType), static_cast<QWidget *>(cbb_InfillType),
                       static_cast<QWidget *>(cbb_InfillType2)})
        w->setToolTip(infillTip);
    const NamedWidgetIndex named(this);
    int count = 0;
    const tooltipcatalogue::Row *rows = tooltipcatalogue::rows(&count);
    for (int i = 0; i < count; ++i) {
        const tooltipcatalogue::Row &row = rows[i];
        // Names that are not found stay in the list as null, so the first entry is still the row's
        // value widget and not whichever widget happened to exist. split() returns at least one
        // element, so first() is valid.
        QList<QWidget *> widgets;
        for (const QString &name : QString::fromLatin1(row.widgets).split(QLatin1Char(' ')))
            widgets << named.find(name);
        QWidget *first = widgets.first();
        // Without its value widget the row is skipped entirely, even if its other widgets exist.
        if (!first)
            continue;
        const QString explanation = row.explanation ? buildToolTipTable(tr(row.explanation)) : QString();
        QString tip;
        // Fixed adds no line break, so its text has to bring its own, while SetUp and Translated
        // get one here. SetUp puts the explanation before whatever tip the first widget holds, so
        // that tip should be the bare range. FromLabel copies the first widget's tip as it is and
        // ignores the explanation.
        switch (row.range) {
        case Range::Fixed: tip = explanation + QString::fromUtf8(row.rangeText); break;
        case Range::SetUp: tip = explanation + QStringLiteral("\r\n") + first->toolTip(); break;
        case Range::Translated: tip = explanation + QStringLiteral("\r\n") + tr(row.rangeText); break;
        case Range::None: tip = explanation; break;
        case Range::FromLabel: tip = first->toolTip(); break;
        }
        for (QWidget *w : widgets)
            if (w)
                w->setToolTip(tip);
    }
    // Computed from the nozzle diameter selected now, so these tips have to be rebuilt after the
    // diameter changes.
    const QString range = compensationRangeLine();
    lne_insets1->setToolTip(buildToolTipTable(tr(kShapeCompensation)) + range);
    lne_insets2->setToolTip(lne_insets1->toolTip());
    lbl_insets->setToolTip(lne_insets1->toolTip());
    lne_insets_hole->setToolTip(buildToolTipTable(tr(kHoleCompensation)) + range);
}
