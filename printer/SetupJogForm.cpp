/*
 * Builds the jog page at fixed positions: a Home button, three alike rows for X, Y and Z, and
 * Finish. makeRow creates one row and returns its widgets as an AxisRow; setupUi then copies some
 * of those pointers into separately named members, so both names reach the same widget. Texts are
 * set by retranslateUi, and the slots are connected last, by object name. The visible button faces
 * are pictures, with buttons laid over them to take the clicks.
 */
#include "printer/SetupJogForm.h"

#include "app/CalibriFont.h"
#include "printer/FilamentWizardLook.h"
#include "printer/SetupPageLook.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace Ui {

namespace {

// Builds the object name that the slots are matched by: "btn", 'X' and "Down" give
// "btn_SetupJog_XDown". Starting from a QByteArray makes each + append text.
QByteArray named(const char *kind, char axis, const char *what)
{
    return QByteArray(kind) + "_SetupJog_" + axis + what;
}

// Creates one axis row with its upper edge at top. Later siblings are stacked above earlier ones,
// so each picture comes before the button or field that lies on it. The form owns the widgets; the
// returned row just points to them.
SetupJog::AxisRow makeRow(QWidget *form, char axis, int top, const char *downPicture, const char *upPicture)
{
    SetupJog::AxisRow row;
    const int downX = axis == 'X' ? 31 : 30;
    row.downPicture = SetupPageLook::picture(form, named("lbl", axis, "Down").constData(), downX, top, 91, 97, downPicture);
    row.down = SetupPageLook::overlayButton(form, named("btn", axis, "Down").constData(), downX, top, 91, 97);
    row.upPicture = SetupPageLook::picture(form, named("lbl", axis, "Up").constData(), 240, top, 91, 97, upPicture);
    row.up = SetupPageLook::overlayButton(form, named("btn", axis, "Up").constData(), 240, top, 91, 97);
    // Background of the length box. Inside its 97 pixels lie the up arrow at 2, the field at 37
    // (36 for Z), the unit at 63 and the down arrow at 77, ending at 95.
    row.valueImage = SetupPageLook::picture(form, named("lbl", axis, "Value_Image").constData(), 136, top, 91, 97,
                                            ":/DashBoard/Resource/bg_square_without_botbar_2x.png");
    row.valueUpPicture = SetupPageLook::picture(form, named("lbl", axis, "ValueUp").constData(), 138, top + 2, 87, 18,
                                                ":/DashBoard/Resource/btn_arrow_up_2x.png");
    row.valueUp = SetupPageLook::overlayButton(form, named("btn", axis, "ValueUp").constData(), 138, top + 2, 87, 18, false);
    row.value = new QLineEdit(form);
    // The temporary name lives until the end of this statement, which is enough because
    // setObjectName keeps its own copy.
    row.value->setObjectName(QLatin1String(named("lne", axis, "Value").constData()));
    row.value->setGeometry(138, top + (axis == 'Z' ? 36 : 37), 87, 25);
    // Set before the slots are connected, so the starting length does not pass through the page's
    // text handler.
    row.value->setText(QStringLiteral("10"));
    row.value->setAlignment(Qt::AlignCenter);
    row.value->setFont(calibri(16, true));
    row.value->setStyleSheet(QStringLiteral("background-color:white;border:0px;"));
    row.unit = FilamentWizardLook::label(form, named("lbl", axis, "Unit").constData(), 140, top + 63, 85, 13);
    row.unit->setFont(calibri(10, false));
    row.unit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row.unit->setStyleSheet(QStringLiteral("background-color:white;"));
    row.valueDownPicture = SetupPageLook::picture(form, named("lbl", axis, "ValueDown").constData(), 138, top + 77, 87, 18,
                                                  ":/DashBoard/Resource/btn_arrow_down_2x.png");
    row.valueDown = SetupPageLook::overlayButton(form, named("btn", axis, "ValueDown").constData(), 138, top + 77, 87, 18, false);
    for (QPushButton *b : {row.down, row.up})
        b->setFont(calibri(14, true));
    return row;
}

} // namespace

void SetupJog::setupUi(QWidget *form)
{
    form->setObjectName(QStringLiteral("SetupJog"));
    form->resize(370, 820);
    // Child widgets inherit this background, which is why the length field and unit label set
    // white for themselves.
    form->setStyleSheet(QStringLiteral("background-color: rgb(237, 237, 237);"));
    lbl_Back = FilamentWizardLook::label(form, "lbl_Back", 0, 0, 370, 820);
    lbl_Back->setStyleSheet(QStringLiteral("background-color: rgb(237, 237, 237);"));
    line = FilamentWizardLook::line(form, "line");
    lbl_SetupJog_Home = SetupPageLook::picture(form, "lbl_SetupJog_Home", 30, 20, 91, 97, ":/DashBoard/Resource/btn_axis_home_2x.png");
    btn_SetupJog_Home = SetupPageLook::overlayButton(form, "btn_SetupJog_Home", 30, 20, 91, 96);
    btn_SetupJog_Home->setFont(calibri(12, false));
    lbl_SetupJog_HomeAlert = FilamentWizardLook::label(form, "lbl_SetupJog_HomeAlert", 121, 73, 221, 41);
    lbl_SetupJog_HomeAlert->setFont(calibri(12, false));
    lbl_SetupJog_HomeAlert->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    lbl_SetupJog_HomeAlert->setWordWrap(true);
    lbl_SetupJog_HomeAlert->setIndent(8);
    // The rows start 110 pixels apart and are 97 high, which leaves a gap of 13 between them.
    x = makeRow(form, 'X', 130, ":/DashBoard/Resource/btn_axis_x_left_2x.png", ":/DashBoard/Resource/btn_axis_x_right_2x.png");
    // Starting pictures for Y; SetupJog::openFromDashboard replaces them according to the model.
    y = makeRow(form, 'Y', 240, ":/DashBoard/Resource/btn_pb_back_2x.png", ":/DashBoard/Resource/btn_pb_front_2x.png");
    z = makeRow(form, 'Z', 350, ":/DashBoard/Resource/btn_axis_z_down_2x.png", ":/DashBoard/Resource/btn_axis_z_up_2x.png");
    btn_SetupJog_Finish = SetupPageLook::commandButton(form, "btn_SetupJog_Finish", 239, 460, 91, 31, true);

    // These members repeat pointers from the rows and create nothing. They have to be set before
    // retranslateUi, which reaches the unit labels through them.
    btn_SetupJog_XDown = x.down, btn_SetupJog_XUp = x.up, btn_SetupJog_YDown = y.down, btn_SetupJog_YUp = y.up;
    btn_SetupJog_ZDown = z.down, btn_SetupJog_ZUp = z.up;
    lne_SetupJog_XValue = x.value, lne_SetupJog_YValue = y.value, lne_SetupJog_ZValue = z.value;
    lbl_SetupJog_YDown = y.downPicture, lbl_SetupJog_YUp = y.upPicture;
    lbl_SetupJog_XValue_Image = x.valueImage, lbl_SetupJog_YValue_Image = y.valueImage, lbl_SetupJog_ZValue_Image = z.valueImage;
    lbl_SetupJog_XUnit = x.unit, lbl_SetupJog_YUnit = y.unit, lbl_SetupJog_ZUnit = z.unit;

    retranslateUi(form);
    // Needs the object names and children in place, so it comes last.
    QMetaObject::connectSlotsByName(form);
}

// Sets captions and units but leaves the length fields alone, so lengths the user entered survive
// a language change.
void SetupJog::retranslateUi(QWidget *form)
{
    const auto tr = [](const char *key) { return QCoreApplication::translate("SetupJog", key); };
    form->setWindowTitle(tr("Form"));
    btn_SetupJog_Finish->setText(tr("FINISH"));
    lbl_SetupJog_HomeAlert->setText(tr("(Need to go home first.)"));
    for (QLabel *unit : {lbl_SetupJog_XUnit, lbl_SetupJog_YUnit, lbl_SetupJog_ZUnit})
        unit->setText(tr("mm"));
    btn_SetupJog_Home->setText(tr("Home Axes"));
    // Axis letters are the same in all languages and skip translation.
    x.down->setText(QStringLiteral("X"));
    x.up->setText(QStringLiteral("X"));
    y.down->setText(QStringLiteral("Y"));
    y.up->setText(QStringLiteral("Y"));
    z.down->setText(QStringLiteral("Z"));
    z.up->setText(QStringLiteral("Z"));
}

} // namespace Ui
