// The preview side panel: structure and nozzle colouring, the type and nozzle
// toggles, and the user's colours.
#include "preview/GcodeAdvancedView.h"

#include "app/ModalWithoutLoop.h"
#include "preview/QxtSpanSlider.h"
#include "preview/gcode/GcodeRenderData.h"
#include "preview/gcode/GcodeTypeColors.h"
#include "preview/gcode/StripMeshData.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>

namespace {

// Keeps the G-code strips of the preview in step with the side panel's radio buttons, check boxes
// and swatches. A click changes the visibility flags in the render records and the choices kept in
// savedChoices; colours then go through SetColorForGcode to colourSlot, which writes them into the
// strip meshes. Structure mode paints by type, nozzle mode by slot. colourSlot skips a slot whose
// nozzleVisible or nozzleColorTarget flag is off, so the flags have to be set before a colour is
// sent. setGcodeContentFlags, updateSwitchVisibility and resetControls build on each other in that
// order.
const QColor kDefaultShell(237, 28, 36);
const QColor kDefaultInfill(246, 142, 86);
const QColor kDefaultSupports(27, 27, 255);
// These three types share one check box, one swatch and one colour. The same list is written out
// again in on_pb_Supports_clicked, so the two must be changed together.
const GCodeType kSupportTypes[] = {GCode_Skirt, GCode_BuildColumn, GCode_Support};

const char *const kCheckBoxEnabled =
    "QCheckBox{color: rgb(100, 100, 100);background-color: rgba(255, 255, 255, 0);spacing: 5px;}"
    "QCheckBox::indicator{width: 15px; height: 15px;}"
    "QCheckBox::indicator:unchecked{border-image: url(:/images/checkbox-uncheck.png);}"
    "QCheckBox::indicator:checked {border-image: url(:/images/checkbox-check.png);}";
const char *const kCheckBoxDisabled =
    "QCheckBox{color: rgb(188, 188, 188);background-color: rgba(255, 255, 255, 0);spacing: 5px;}"
    "QCheckBox::indicator{width: 15px; height: 15px;}"
    "QCheckBox::indicator:unchecked{border-image: url(:/images/checkbox-uncheck.png);}"
    "QCheckBox::indicator:checked {border-image: url(:/images/checkbox-check.png);}"
    "QCheckBox::indicator:checked:disable {color: rgb(188, 188, 188);border-image: "
    "url(:/images/checkbox-check-disable.png);}"
    "QCheckBox::indicator:unchecked:disabled{color: rgb(188, 188, 188);border-image: "
    "url(:/images/checkbox-uncheck-disable.png);}";

// Scales each channel from 0..255 to 0..1 and drops the alpha, so the result is opaque whatever
// the input. For example (246, 142, 86) becomes about (0.965, 0.557, 0.337, 1).
QVector4D colorVector(const QColor &color)
{
    return QVector4D(float(color.red()) / 255.0f, float(color.green()) / 255.0f, float(color.blue()) / 255.0f, 1.0f);
}

// Expects components within 0..1, because QColor rejects channels above 255. The casts cut rather
// than round: 0.5 gives 127.5 and ends as 127.
QColor vectorColor(const QVector4D &v)
{
    return QColor(int(v.x() * 255), int(v.y() * 255), int(v.z() * 255), int(v.w() * 255));
}

// QSettings can't be copied; returning it by value works because the object is built directly in
// the caller. The two names select the store, so changing them would make the saved colours
// unreachable.
QSettings userSettings()
{
    return QSettings(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu"));
}

// Paints one type in all strips of one nozzle slot. A null record, a slot past the end, a null
// mesh entry or a cleared flag makes it do nothing, which lets callers send colours for a nozzle
// that isn't there. value() reads false beyond the end of the flag lists.
void colourSlot(GcodeRenderData *record, int slot, GCodeType type, const QVector4D &color)
{
    if (!record || slot >= record->meshData.size() || !record->nozzleVisible.value(slot)
        || !record->nozzleColorTarget.value(slot) || !record->meshData[slot])
        return;
    for (ModelStripMesh *mesh : record->meshData[slot]->meshes)
        if (mesh && type < mesh->typeColors.size())
            mesh->typeColors[type] = color;
}

} // namespace

// The label's grey is fixed inside each sheet, 100 for enabled and 188 for disabled, so the sheet
// has to be swapped along with setEnabled().
QString checkBoxStyle(bool enabled)
{
    return QLatin1String(enabled ? kCheckBoxEnabled : kCheckBoxDisabled);
}

// Sends a colour to the right record and slot; the unnamed arguments have no effect. nozzletype
// matters only when there are two records.
void GcodeAdvancedView::SetColorForGcode(int, int nozzletype, GCodeType gcodetype, bool, QVector4D qcolor_N1,
                                         QVector4D qcolor_N2)
{
    // One record holds both nozzles, so both slots are painted in one call, the first colour to
    // slot 0 and the second to slot 1.
    if (renderDataCount == 1) {
        GcodeRenderData *record = renderDataRegistry.value(0);
        colourSlot(record, 0, gcodetype, qcolor_N1);
        colourSlot(record, 1, gcodetype, qcolor_N2);
    } else if (renderDataCount == 2 && (nozzletype == 0 || nozzletype == 1)) {
        // With two records the nozzle number picks the record and also the slot inside it: nozzle
        // 1 is slot 1 of record 1, not slot 0.
        colourSlot(renderDataRegistry.value(nozzletype), nozzletype, gcodetype,
                   nozzletype == 0 ? qcolor_N1 : qcolor_N2);
    }
    refreshPreview();
}

// Passes the same colour for both nozzles, so a type looks alike whichever nozzle printed it.
void GcodeAdvancedView::GoBackColor(GCodeType gcodetype, const QColor &colortype)
{
    const QVector4D v = colorVector(colortype);
    for (int n = 0; n < renderDataRegistry.size(); ++n)
        SetColorForGcode(1, n, gcodetype, false, v, v);
}

// Despite the name, this paints the colours now held in the members, which may be the user's own
// picks, and not the kDefault constants.
void GcodeAdvancedView::restoreDefaultColors()
{
    GoBackColor(GCode_Infill, infillColor);
    GoBackColor(GCode_Shell, shellColor);
    for (GCodeType type : kSupportTypes)
        GoBackColor(type, supportsColor);
}

// Colours of the current mode, applied again after the range changed.
void GcodeAdvancedView::reapplyModeColors()
{
    if (nozzleMode) {
        // n serves as the nozzle number. With one record the single pass already paints both
        // slots; with two records each pass paints its own.
        for (int n = 0; n < renderDataRegistry.size(); ++n)
            for (int t = 0; t < GCODE_TYPE_NUM; ++t)
                SetColorForGcode(1, n, GCodeType(t), false, nozzle1Vector, nozzle2Vector);
    } else {
        restoreDefaultColors();
    }
}

// Rebuilds visibility from savedChoices and repaints by type. Both nozzles are switched on here
// whatever their check boxes say; those choices stay in savedChoices and are read again by
// applyNozzleMode.
void GcodeAdvancedView::applyStructureMode()
{
    ui->verticalSlider_mainSlider->show();
    // The slot is called by hand so the layer display matches the box. With the box off it is
    // called only if the saved lower layer is 0.
    if (ui->checkBox_SingleLayer->isChecked())
        on_checkBox_SingleLayer_clicked(true);
    else if (savedLowerLayer == 0)
        on_checkBox_SingleLayer_clicked(false);
    for (int n = 0; n < renderDataRegistry.size(); ++n) {
        GcodeRenderData *r = renderDataRegistry[n];
        if (!r)
            continue;
        // These flags have to be on before the SetColorForGcode calls below, or colourSlot would
        // skip the strips.
        r->nozzleVisible[0] = true;
        r->nozzleColorTarget[0] = true;
        if (dualNozzle) {
            // The second nozzle is slot 1 of the second record if there are two, otherwise slot 1
            // of this same record.
            if (GcodeRenderData *t = renderDataCount == 2 ? renderDataRegistry.value(1) : r) {
                t->nozzleVisible[1] = true;
                t->nozzleColorTarget[1] = true;
            }
        }
        // Maps a type to its place in savedChoices: type 0 reads entry 2, type 1 entry 3 and types
        // 2 to 4 entries 6 to 8. Entries 4 and 5 belong to the nozzles. A new type needs a number
        // here, or it would silently read entry 0.
        const int choice[GCODE_TYPE_NUM] = {2, 3, 6, 7, 8};
        for (int t = 0; t < GCODE_TYPE_NUM; ++t)
            r->typeVisible[t] = savedChoices[choice[t]];
        const QVector4D infill = colorVector(infillColor);
        const QVector4D shell = colorVector(shellColor);
        const QVector4D supports = colorVector(supportsColor);
        SetColorForGcode(1, n, GCode_Infill, false, infill, infill);
        SetColorForGcode(1, n, GCode_Shell, false, shell, shell);
        for (GCodeType type : kSupportTypes)
            SetColorForGcode(1, n, type, false, supports, supports);
    }
}

// The counterpart of applyStructureMode: the nozzle flags come from savedChoices, while the
// structure choices are left unread.
void GcodeAdvancedView::applyNozzleMode()
{
    ui->verticalSlider_mainSlider->show();
    if (ui->checkBox_SingleLayer->isChecked())
        on_checkBox_SingleLayer_clicked(true);
    else if (savedLowerLayer == 0)
        on_checkBox_SingleLayer_clicked(false);
    for (int n = 0; n < renderDataRegistry.size(); ++n) {
        GcodeRenderData *r = renderDataRegistry[n];
        if (!r)
            continue;
        // Types 0 and 1 are shown even if their boxes were cleared in structure mode, since only
        // the nozzles choose what is visible here.
        r->typeVisible[0] = true;
        r->typeVisible[1] = true;
        // A nozzle whose choice is off is neither drawn nor painted below. showNozzle gives it its
        // colours when it is switched on again.
        r->nozzleVisible[0] = savedChoices[4];
        r->nozzleColorTarget[0] = savedChoices[4];
        if (dualNozzle) {
            if (GcodeRenderData *t = renderDataCount == 2 ? renderDataRegistry.value(1) : r) {
                t->nozzleVisible[1] = savedChoices[5];
                t->nozzleColorTarget[1] = savedChoices[5];
            }
        }
        // The support types follow the row's presence in the panel, not its check box.
        for (int t = GCode_Skirt; t < GCODE_TYPE_NUM; ++t)
            r->typeVisible[t] = supportsRowShown;
        for (int t = 0; t < GCODE_TYPE_NUM; ++t)
            SetColorForGcode(1, n, GCodeType(t), false, nozzle1Vector, nozzle2Vector);
    }
}

// Reads the radio button itself and ignores the argument, so callers may pass either value.
// nozzleMode is set first because reapplyModeColors chooses its colours by it.
void GcodeAdvancedView::on_rb_Structure_clicked(bool)
{
    nozzleMode = false;
    if (ui->rb_Structure->isChecked()) {
        setStructureRowEnabled(true);
        setNozzleRowEnabled(false);
        applyStructureMode();
        // The saved range is brought back only while Single Layer is off; otherwise the single
        // layer set up in applyStructureMode stays.
        if (!ui->checkBox_SingleLayer->isChecked())
            restoreLayerRange();
    }
    refreshPreview();
}

void GcodeAdvancedView::on_rb_Nozzle_clicked(bool)
{
    nozzleMode = true;
    if (ui->rb_Nozzle->isChecked()) {
        setNozzleRowEnabled(true);
        setStructureRowEnabled(false);
        applyNozzleMode();
        if (!ui->checkBox_SingleLayer->isChecked())
            restoreLayerRange();
    }
    refreshPreview();
}

// Both radio buttons have the same parent and so exclude each other; Qt refuses to uncheck the
// checked one. Clicking here while Structure is on therefore leaves it on and just applies the
// mode again.
void GcodeAdvancedView::on_pb_StructrueExtension_clicked()
{
    const bool checked = !ui->rb_Structure->isChecked();
    ui->rb_Structure->setChecked(checked);
    // setChecked() emits toggled but not clicked, so the slot has to be called directly.
    on_rb_Structure_clicked(checked);
}

void GcodeAdvancedView::on_pb_NozzleExtension_clicked()
{
    const bool was = ui->rb_Nozzle->isChecked();
    ui->rb_Nozzle->setChecked(true);
    on_rb_Nozzle_clicked(!was);
}

// The type range is half open, so Shell to Shell + 1 means one type. Entry 2 of savedChoices is
// its remembered state.
void GcodeAdvancedView::on_checkBox_Shell_clicked(bool checked)
{
    showStructure(GCode_Shell, GCode_Shell + 1, ui->pb_Shell, {2}, checked);
}

void GcodeAdvancedView::on_checkBox_Infill_clicked(bool checked)
{
    showStructure(GCode_Infill, GCode_Infill + 1, ui->pb_Infill, {3}, checked);
}

// Supports cover every type from the skirt on.
void GcodeAdvancedView::on_checkBox_Supports_clicked(bool checked)
{
    showStructure(GCode_Skirt, GCODE_TYPE_NUM, ui->pb_Supports, {6, 7, 8}, checked);
}

// Shows or hides the structure types [firstType, endType) in every registered
// drawer; the swatch follows, and the choice is kept for the next preview.
void GcodeAdvancedView::showStructure(int firstType, int endType, QPushButton *swatch,
                                      std::initializer_list<int> savedSlots, bool shown)
{
    // Without render data the click is dropped before savedChoices changes, so it is not
    // remembered.
    if (!hasRenderData())
        return;
    for (GcodeRenderData *record : renderDataRegistry)
        if (record)
            for (int type = firstType; type < endType; ++type)
                record->typeVisible[type] = shown;
    swatch->setEnabled(shown);
    for (int slot : savedSlots)
        savedChoices[slot] = shown;
    refreshPreview();
}

void GcodeAdvancedView::on_checkBox_N1_clicked(bool checked)
{
    if (hasRenderData())
        showNozzle(0, checked);
}

void GcodeAdvancedView::on_checkBox_N2_clicked(bool checked)
{
    if (hasRenderData())
        showNozzle(1, checked);
}

// Nozzle 1 lives in the first record, nozzle 2 in the last.
void GcodeAdvancedView::showNozzle(int nozzle, bool shown)
{
    GcodeRenderData *record = nozzle == 0 ? renderDataRegistry.first() : renderDataRegistry.last();
    QPushButton *swatch = nozzle == 0 ? ui->pb_Nozzle1 : ui->pb_Nozzle2;
    // Must come before the colour calls below, because colourSlot ignores a hidden nozzle. When
    // hiding, the strips keep their last colours.
    record->nozzleVisible[nozzle] = shown;
    if (shown) {
        record->nozzleColorTarget[nozzle] = true;
        SetColorForGcode(1, nozzle, GCode_Shell, false, nozzle1Vector, nozzle2Vector);
        SetColorForGcode(1, nozzle, GCode_Infill, false, nozzle1Vector, nozzle2Vector);
        const QVector4D supports = colorVector(supportsColor);
        for (GCodeType type : kSupportTypes) {
            // While previewActive is set, the support types keep the supports colour and the
            // swatch stays disabled; otherwise they take the nozzle's colour like the rest.
            if (previewActive)
                SetColorForGcode(1, nozzle, type, false, supports, supports);
            else
                SetColorForGcode(1, nozzle, type, false, nozzle1Vector, nozzle2Vector);
        }
        swatch->setEnabled(!previewActive);
    } else {
        swatch->setEnabled(false);
    }
    // Entry 4 is nozzle 1 and entry 5 nozzle 2.
    savedChoices[4 + nozzle] = shown;
    refreshPreview();
}

// Writes the chosen colour into *qcolor and then calls accepted. The answer may arrive after this
// function has returned, so qcolor must point to something that lives on; the callers here pass
// members.
void GcodeAdvancedView::askColor(QColor *qcolor, std::function<void(const QVector4D &)> accepted)
{
    colorDialogAccepted = false;
    auto take = [this, qcolor, accepted = std::move(accepted)](const std::optional<QColor> &chosen) {
        // A cancelled dialog or an invalid colour changes nothing and leaves colorDialogAccepted
        // false.
        if (!chosen || !chosen->isValid())
            return;
        colorDialogAccepted = true;
        // The old alpha is kept and the dialog's is ignored; 255 is used if there was no valid
        // colour before.
        qcolor->setRgb(chosen->red(), chosen->green(), chosen->blue(), qcolor->isValid() ? qcolor->alpha() : 255);
        accepted(colorVector(*qcolor));
    };
    // A hook, when set, replaces the dialog and gives its answer at once.
    if (colorDialogHook) {
        take(colorDialogHook(*qcolor));
        return;
    }
    auto *dialog = new QColorDialog(*qcolor, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    voz::showModalWithoutLoop(*dialog, [dialog, take = std::move(take)](int result) {
        take(result == QDialog::Accepted ? std::optional<QColor>(dialog->selectedColor()) : std::nullopt);
    });
}

// The lambda copies its arguments because it may run later. key is copied only as a pointer, so it
// must be a string literal or live as long.
void GcodeAdvancedView::pickStructureColor(QColor *color, QVector<GCodeType> types, BricksType brick,
                                           const char *key)
{
    askColor(color, [this, color, types, brick, key](const QVector4D &v) {
        for (GCodeType type : types)
            for (int n = 0; n < renderDataRegistry.size(); ++n)
                SetColorForGcode(1, n, type, false, v, v);
        UpdateColorBricks(brick, *color);
        saveUserColor(QLatin1String(key), *color);
    });
}

void GcodeAdvancedView::on_pb_Shell_clicked()
{
    pickStructureColor(&shellColor, {GCode_Shell}, Bricks_Shell, "UserShellColor");
}

void GcodeAdvancedView::on_pb_Infill_clicked()
{
    pickStructureColor(&infillColor, {GCode_Infill}, Bricks_Infill, "UserInfillColor");
}

void GcodeAdvancedView::on_pb_Supports_clicked()
{
    pickStructureColor(&supportsColor, {GCode_Skirt, GCode_BuildColumn, GCode_Support}, Bricks_Supports,
                       "UserSupportsColor");
}

void GcodeAdvancedView::on_pb_Nozzle1_clicked()
{
    askColor(&nozzle1Color, [this](const QVector4D &v) {
        nozzle1Vector = v;
        // Both slots become colour targets again, since picking a colour for nozzle 2 turns slot 0
        // off. With one record the call below then paints both nozzles, each in its own colour.
        if (GcodeRenderData *first = renderDataRegistry.value(0))
            first->nozzleColorTarget[0] = true;
        if (dualNozzle)
            if (GcodeRenderData *t = renderDataRegistry.value(renderDataCount == 2 ? 1 : 0))
                t->nozzleColorTarget[1] = true;
        for (int t = 0; t < GCODE_TYPE_NUM; ++t)
            SetColorForGcode(1, 0, GCodeType(t), false, v, nozzle2Vector);
        UpdateColorBricks(Bricks_Nozzle1, nozzle1Color);
        saveUserColor(QStringLiteral("UserNozzle1Color"), nozzle1Color);
    });
}

void GcodeAdvancedView::on_pb_Nozzle2_clicked()
{
    askColor(&nozzle2Color, [this](const QVector4D &v) {
        nozzle2Vector = v;
        if (dualNozzle) {
            if (GcodeRenderData *t = renderDataRegistry.value(renderDataCount == 2 ? 1 : 0))
                t->nozzleColorTarget[1] = true;
            // Slot 0 is taken out so that only nozzle 2 is repainted. It stays out until a mode
            // change, showNozzle, the nozzle 1 picker or resetControls sets it again.
            if (GcodeRenderData *first = renderDataRegistry.value(0))
                first->nozzleColorTarget[0] = false;
        }
        for (int t = 0; t < GCODE_TYPE_NUM; ++t)
            SetColorForGcode(1, 1, GCodeType(t), false, nozzle1Vector, v);
        UpdateColorBricks(Bricks_Nozzle2, nozzle2Color);
        saveUserColor(QStringLiteral("UserNozzle2Color"), nozzle2Color);
    });
}

void GcodeAdvancedView::styleSwatch(QPushButton *swatch, const QColor &color)
{
    // name() gives the form #rrggbb without alpha, for example #ed1c24 for (237, 28, 36).
    const QString style = QStringLiteral("background-color: ") + color.name() + QStringLiteral("; border-style:none;");
    // Setting an equal style sheet still re-polishes and repaints.
    if (swatch->styleSheet() != style)
        swatch->setStyleSheet(style);
}

void GcodeAdvancedView::UpdateColorBricks(BricksType brickstype, const QColor &qcolor)
{
    QPushButton *swatch = nullptr;
    switch (brickstype) {
    case Bricks_Shell: swatch = ui->pb_Shell; break;
    case Bricks_Infill: swatch = ui->pb_Infill; break;
    case Bricks_Nozzle1: swatch = ui->pb_Nozzle1; break;
    // With a single nozzle there is no second swatch to style; the null pointer skips it, but the
    // refresh below still happens.
    case Bricks_Nozzle2: swatch = dualNozzle ? ui->pb_Nozzle2 : nullptr; break;
    case Bricks_Supports: swatch = ui->pb_Supports; break;
    }
    if (swatch)
        styleSwatch(swatch, qcolor);
    // Asking for an update while painting would schedule the next paint, and so on without end, so
    // only the style sheet is changed then.
    if (restylingInPaint)
        return;
    update();
    refreshPreview();
}

// Styles the nozzle and supports swatches directly, so they don't each ask for a refresh of their
// own; one at the end serves them.
void GcodeAdvancedView::refreshColorBricks()
{
    UpdateColorBricks(Bricks_Shell, shellColor);
    UpdateColorBricks(Bricks_Infill, infillColor);
    styleSwatch(ui->pb_Nozzle1, nozzle1Color);
    if (dualNozzle)
        styleSwatch(ui->pb_Nozzle2, nozzle2Color);
    if (supportsRowShown)
        styleSwatch(ui->pb_Supports, supportsColor);
    if (restylingInPaint)
        return;
    update();
    refreshPreview();
}

// Only stores the colour; nothing is repainted or saved. Kinds 1 to 4 are nozzle 1, nozzle 2,
// infill and shell, and any other number means supports.
void GcodeAdvancedView::setUserColor(int kind, const QColor &color)
{
    switch (kind) {
    case 1:
        nozzle1Color = color;
        // A nozzle colour is held twice: the swatch uses the QColor, the strips use the vector.
        // They have to change together.
        nozzle1Vector = colorVector(color);
        break;
    case 2:
        nozzle2Color = color;
        nozzle2Vector = colorVector(color);
        break;
    case 3: infillColor = color; break;
    case 4: shellColor = color; break;
    default: supportsColor = color; break;
    }
}

// Stores text such as "237, 28, 36, 255". The key's mere presence also counts: resetControls
// leaves a colour alone once its key exists.
void GcodeAdvancedView::saveUserColor(const QString &key, const QColor &color)
{
    userSettings().setValue(key, QStringLiteral("%1, %2, %3, %4")
                                     .arg(color.red())
                                     .arg(color.green())
                                     .arg(color.blue())
                                     .arg(color.alpha()));
}

void GcodeAdvancedView::setGcodeContentFlags(bool supportsRowHideable, bool supports1, bool supports2, bool raft1,
                                             bool raft2, bool brim1, bool brim2, bool noColorInk,
                                             bool colorModeOffered, bool dualHead, bool noShell, bool noInfill,
                                             bool structureMarkers)
{
    // updateSwitchVisibility reads these by position, so the order is fixed: 0 hideable, 1 and 2
    // supports, 3 and 4 raft, 5 and 6 brim, 7 no colour ink, 8 colour mode, 9 dual head.
    const bool flags[10] = {supportsRowHideable, supports1, supports2, raft1, raft2,
                            brim1, brim2, noColorInk, colorModeOffered, dualHead};
    std::copy(std::begin(flags), std::end(flags), contentFlags);
    hasShell = !noShell;
    hasInfill = !noInfill;
    hasStructureMarkers = structureMarkers;
}

// The row is hidden only if it may be hidden and nothing relevant is present. A brim on the second
// nozzle alone, for example, keeps the row with a dual head but doesn't count with a single one.
void GcodeAdvancedView::updateSwitchVisibility()
{
    const bool *f = contentFlags;
    bool hidden;
    if (f[9])
        hidden = f[0] && !(f[1] || f[2] || f[3] || f[4] || f[5] || f[6] || f[8]);
    else if (f[7])
        hidden = f[0] && !(f[1] || f[3] || f[5]);
    else
        hidden = f[0] && !(f[1] || f[3] || f[5] || f[8]);
    ui->checkBox_Supports->setVisible(!hidden);
    ui->pb_Supports->setVisible(!hidden);
    supportsRowShown = !hidden;
}

void GcodeAdvancedView::setStructureRowEnabled(bool on)
{
    for (QCheckBox *box : {ui->checkBox_Shell, ui->checkBox_Infill, ui->checkBox_Supports})
        box->setStyleSheet(checkBoxStyle(on));
    for (QWidget *w : {static_cast<QWidget *>(ui->checkBox_Shell), static_cast<QWidget *>(ui->checkBox_Infill),
                       static_cast<QWidget *>(ui->pb_Shell), static_cast<QWidget *>(ui->pb_Infill)})
        w->setEnabled(on);
    // A supports row that is not shown stays disabled even when the rest of the row is switched
    // on.
    ui->checkBox_Supports->setEnabled(on && supportsRowShown);
    ui->pb_Supports->setEnabled(on && supportsRowShown);
    update();
    refreshPreview();
}

void GcodeAdvancedView::setNozzleRowEnabled(bool on)
{
    ui->checkBox_N1->setStyleSheet(checkBoxStyle(on));
    ui->checkBox_N1->setEnabled(on);
    ui->pb_Nozzle1->setEnabled(on);
    if (dualNozzle) {
        ui->checkBox_N2->setStyleSheet(checkBoxStyle(on));
        ui->checkBox_N2->setEnabled(on);
        ui->pb_Nozzle2->setEnabled(on);
    }
    update();
    refreshPreview();
}

// Brings panel, flags and colours to their starting state. It reads hasShell, hasInfill and
// supportsRowShown, so the content flags and the row visibility must be settled first.
void GcodeAdvancedView::resetControls()
{
    QSettings settings = userSettings();
    if (dualNozzle) {
        ui->checkBox_N2->setChecked(true);
        ui->checkBox_N2->show();
        ui->pb_Nozzle2->show();
        ui->checkBox_N1->setText(tr("Nozzle 1"));
        if (!settings.contains(QStringLiteral("UserNozzle2Color")))
            nozzle2Vector = gcodeTypeColor(Nozzle_1, GCode_Shell);
    } else {
        ui->checkBox_N2->hide();
        ui->pb_Nozzle2->hide();
        ui->checkBox_N1->setText(tr("Nozzle"));
    }
    ui->rb_Structure->setChecked(true);
    ui->checkBox_SingleLayer->setChecked(false);
    ui->checkBox_N1->setChecked(true);
    // setChecked() above doesn't emit clicked, so the slot is run by hand to set the flags in the
    // record.
    on_checkBox_N1_clicked(true);

    const std::pair<QCheckBox *, bool> rows[] = {
        {ui->checkBox_Shell, hasShell}, {ui->checkBox_Infill, hasInfill}, {ui->checkBox_Supports, supportsRowShown}};
    for (const auto &[box, present] : rows) {
        box->setChecked(present);
        box->setEnabled(present);
    }

    QxtSpanSlider *span = ui->verticalSlider_mainSlider;
    ui->spinBox_mainSpinBox_Start->setValue(span->minimum());
    ui->spinBox_mainSpinBox_End->setValue(span->maximum());
    ui->pb_ColorModeSwitch->setStyleSheet(QStringLiteral("border-image: url(:/images/toggle-off.png);"));

    // Built-in colours are used only where the user has saved none; otherwise the member keeps the
    // value it already has.
    if (!settings.contains(QStringLiteral("UserShellColor")))
        shellColor = kDefaultShell;
    if (!settings.contains(QStringLiteral("UserInfillColor")))
        infillColor = kDefaultInfill;
    if (!settings.contains(QStringLiteral("UserSupportsColor")))
        supportsColor = kDefaultSupports;
    if (!settings.contains(QStringLiteral("UserNozzle1Color")))
        nozzle1Vector = gcodeTypeColor(Nozzle_0, GCode_Shell);

    // For the nozzles the vector is the source here, and the swatch colour is derived from it.
    nozzle1Color = vectorColor(nozzle1Vector);
    UpdateColorBricks(Bricks_Nozzle1, nozzle1Color);
    if (dualNozzle) {
        nozzle2Color = vectorColor(nozzle2Vector);
        UpdateColorBricks(Bricks_Nozzle2, nozzle2Color);
    }

    // Entries 2 and 3 are shell and infill, 4 and 5 the nozzles, 6 to 8 the support types. This
    // comes before the slots called below, which overwrite their own entries, such as entry 3 with
    // false when there is no infill.
    savedChoices = {false, false, true, true, true, true, true, true, true};
    setStructureRowEnabled(true);
    setNozzleRowEnabled(false);

    if (GcodeRenderData *first = renderDataRegistry.value(0)) {
        first->typeVisible[0] = first->typeVisible[1] = first->nozzleColorTarget[0] = true;
        if (dualNozzle) {
            if (renderDataCount == 1) {
                first->nozzleColorTarget[1] = true;
            } else if (GcodeRenderData *second = renderDataRegistry.value(1); second && renderDataCount == 2) {
                second->typeVisible[0] = second->typeVisible[1] = second->nozzleColorTarget[1] = true;
            }
            on_checkBox_N2_clicked(true);
        }
    }
    // Cleared after the nozzle slots have run, because showNozzle reads the flag to choose the
    // support colours.
    previewActive = false;

    on_checkBox_SingleLayer_clicked(false);
    on_checkBox_Shell_clicked(hasShell);
    on_checkBox_Infill_clicked(hasInfill);
    on_checkBox_Supports_clicked(supportsRowShown);

    // Read only after the Single Layer slot has run, so a range changed there is the one
    // remembered.
    savedUpperLayer = span->upperValue();
    savedLowerLayer = span->lowerValue();
    layerControlCollapsed = true;
    on_pb_CollapseLayerControl_clicked();

    const QVector4D shell = colorVector(shellColor);
    const QVector4D infill = colorVector(infillColor);
    const QVector4D supports = colorVector(supportsColor);
    // The nozzle slots above painted shell and infill in nozzle colours. The panel starts in
    // structure mode, so the structure colours have to be laid over them last.
    for (int n = 0; n < renderDataRegistry.size(); ++n) {
        SetColorForGcode(1, n, GCode_Shell, false, shell, shell);
        SetColorForGcode(1, n, GCode_Infill, false, infill, infill);
        if (supportsRowShown)
            for (GCodeType type : kSupportTypes)
                SetColorForGcode(1, n, type, false, supports, supports);
    }
    refreshPreview();
}
