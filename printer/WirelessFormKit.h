/*
 * Gathers the style strings, alignments and widget makers that keep the forms alike. Fixed looks
 * are character arrays handed to label(), picture() and field() as they are, while button() takes
 * a QString because outline() and filled() compute theirs. The makers take a parent, an object
 * name and a position, and pass these on to formChild.
 */
#pragma once

#include "preview/FormChild.h"

#include <QFont>
#include <QString>
#include <QWidget>

// Used here as pointers, so forward declarations are enough; code that calls their members
// includes the full headers.
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// Looks and widget makers shared by the two Wi-Fi set-up forms.
namespace Ui {
namespace WirelessFormKit {

// Without a selector, Qt applies these declarations to the widget's children as well.
inline constexpr const char kPlainField[] = "border: 1px solid grey;";

// The explicit white keeps the field readable on a coloured parent.
inline constexpr const char kWhiteField[] = "border: 1px solid grey; background-color: rgb(255, 255, 255);";

// Hover and pressed name no image, so the one from the first rule stays while they change the
// colours and border. The disabled rule replaces the image.
inline constexpr const char kRedButton[] =
    "QPushButton{border-image: url(:/DashBoard/Resource/btn_red_normal2x.png); background-color: transparent;"
    " color: rgb(255, 255, 255); border: none; border-radius: 0px;}"
    "QPushButton:hover{background-color: rgba(190, 190, 190, 40); color: rgb(255, 255, 255);}"
    "QPushButton:pressed{color: rgb(255, 255, 255); border: 1px solid rgb(253, 255, 125);}"
    "QPushButton:disabled{color: rgb(255, 255, 255); border-image: url(:/DashBoard/Resource/btn_red_disable2x.png);}";

// Built like kRedButton, but the pressed state also tints the background.
inline constexpr const char kGreenButton[] =
    "QPushButton{border-image: url(:/DashBoard/Resource/btn_green_normal2x.png); background-color: transparent;"
    " color: rgb(255, 255, 255); border: none; border-radius: 0px;}"
    "QPushButton:hover{background-color: rgba(108, 169, 226, 50); color: rgb(255, 255, 255);}"
    "QPushButton:pressed{color: rgb(255, 255, 255); background-color: rgba(108, 169, 226, 150);"
    " border: 1px solid rgb(253, 255, 125);}"
    "QPushButton:disabled{color: rgb(255, 255, 255); border-image: url(:/DashBoard/Resource/btn_green_disable2x.png);}";

// Has no text colours, because each state is told apart by its picture.
inline constexpr const char kRefreshButton[] =
    "QPushButton{border: none; background-color: transparent; border-image: url(:/DashBoard/Resource/btn-refresh-normal2x.png);}"
    "QPushButton:hover{border-image: url(:/DashBoard/Resource/btn-refresh-hover2x.png);}"
    "QPushButton:pressed{border-image: url(:/DashBoard/Resource/btn-refresh-click2x.png);}"
    "QPushButton:disabled{border-image: url(:/DashBoard/Resource/btn-refresh-disable2x.png);}";

// Uses image, which keeps the picture's proportions, where border-image would stretch it to the
// button's shape.
inline constexpr const char kCloseCross[] =
    "QPushButton{background-color: #FDBB40; border: none; image: url(:/DashBoard/Resource/btn_cross_small_over.png);}"
    "QPushButton:hover{background-color: transparent; border-radius: 20px;"
    " image: url(://DashBoard/Resource/btn_cross_small_over2.png);}"
    "QPushButton:pressed{background-color: transparent; image: url(:/DashBoard/Resource//btn_cross_small_press.png);}";

// Starts with the picture the page uses while the password is masked.
inline constexpr const char kEyeButton[] = "background-color: transparent; border-image: url(:/DashBoard/Resource/icon_password_unable.png);";

// The same picture as the page's switched-on state, with a transparent background added.
inline constexpr const char kModeToggle[] = "background-color: transparent; border-image: url(:/REDEzuzaru/Resource/toggle-ap-mode-on2x.png);";

inline constexpr const char kGreyBar[] = "background-color: rgb(100, 100, 100); color: rgb(255, 255, 255);";

inline constexpr const char kGreyBlock[] = "background-color: rgb(100, 100, 100);";

inline constexpr const char kDarkText[] = "color: rgb(0, 0, 0);";

inline constexpr const char kMidText[] = "color: rgb(100, 100, 100);";

inline constexpr const char kLightText[] = "color: rgb(120, 120, 120);";

inline constexpr const char kClear[] = "background-color: transparent; color: rgb(100, 100, 100);";

// AlignLeading is Qt's other name for AlignLeft, so naming both adds no bit. The side is mirrored
// in right-to-left layouts.
inline const Qt::Alignment kLeft = Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter;

// AlignTrailing likewise equals AlignRight.
inline const Qt::Alignment kRight = Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter;

// The disabled variants of the outline and filled buttons.
enum Disabled { GreyHash, None, GreyRgb };

QString disabledRule(Disabled variant, int border);
QString outline(Disabled variant);
QString filled(int border, Disabled variant);
// The default of -1 points keeps the default font size.
QFont font(const char *family, int points = -1, bool bold = false);
QFont arial(int points);

// W cannot be deduced from the arguments, so the caller names it, as in make<QLabel>(...).
template <typename W>
W *make(QWidget *parent, const char *name, int x, int y, int w, int h)
{
    return formChild<W>(parent, name, x, y, w, h);
}

// Both f and style may be null, which leaves that property unset.
QLabel *label(QWidget *parent, const char *name, int x, int y, int w, int h, const QFont *f, const char *style,
              Qt::Alignment align = {});
QLabel *picture(QWidget *parent, const char *name, int x, int y, int w, int h, const char *style, const char *resource);
QPushButton *button(QWidget *parent, const char *name, int x, int y, int w, int h, const QFont *f, const QString &style,
                    bool flat = false);
QLineEdit *field(QWidget *parent, const char *name, int x, int y, int w, int h, const QFont *f, const char *style);
// A horizontal rule of the information sheets (line width 1, sunken).
QFrame *rule(QWidget *parent, const char *name, int x, int y);
QPushButton *modeToggle(QWidget *parent, const char *name, int x, int y);

} // namespace WirelessFormKit
} // namespace Ui
