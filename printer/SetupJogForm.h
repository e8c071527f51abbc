#pragma once

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The jog and home page's form: Home over its picture, and for X, Y and Z a
// down and an up jog button beside a length box with step buttons.
namespace Ui {

class SetupJog
{
public:
    struct AxisRow
    {
        QPushButton *down, *up, *valueUp, *valueDown;
        QLabel *downPicture, *upPicture, *valueImage, *valueUpPicture, *valueDownPicture, *unit;
        QLineEdit *value;
    };

    QLabel *lbl_Back, *lbl_SetupJog_Home, *lbl_SetupJog_HomeAlert;
    QFrame *line;
    QPushButton *btn_SetupJog_Home, *btn_SetupJog_Finish;
    AxisRow x, y, z;
    // Named aliases of the rows' widgets, as the page's slots address them.
    QPushButton *btn_SetupJog_XDown, *btn_SetupJog_XUp, *btn_SetupJog_YDown, *btn_SetupJog_YUp, *btn_SetupJog_ZDown,
        *btn_SetupJog_ZUp;
    QLineEdit *lne_SetupJog_XValue, *lne_SetupJog_YValue, *lne_SetupJog_ZValue;
    QLabel *lbl_SetupJog_YDown, *lbl_SetupJog_YUp;
    QLabel *lbl_SetupJog_XValue_Image, *lbl_SetupJog_YValue_Image, *lbl_SetupJog_ZValue_Image;
    QLabel *lbl_SetupJog_XUnit, *lbl_SetupJog_YUnit, *lbl_SetupJog_ZUnit;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};

} // namespace Ui
