/*
 * Builds the style sheets, fonts and placed child widgets from which the Wi-Fi forms are put
 * together. The style functions join the normal, hover and pressed rules with a disabled rule
 * picked by variant. The widget makers create the child through make(), apply what the caller
 * passed and return it for further changes; a null font leaves the widget's own font in place.
 */
#include "printer/WirelessFormKit.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace Ui {
namespace WirelessFormKit {

// None yields an empty string, so a disabled button then keeps the look of the plain QPushButton
// rule, which matches every state.
QString disabledRule(Disabled variant, int border)
{
    if (variant == GreyHash)
        return QStringLiteral("QPushButton:disabled{color: #999999; border: %1px solid #BFBFBF; background-color: #BFBFBF;}")
            .arg(border);
    if (variant == GreyRgb)
        return QStringLiteral("QPushButton:disabled{color: rgb(153, 153, 153); border: %1px solid rgb(190, 190, 190);"
                              " background-color: rgb(190, 190, 190);}")
            .arg(border);
    return QString();
}

QString outline(Disabled variant)
{
    return QStringLiteral("QPushButton{color: #646464; border: 1px solid #646464; background-color: rgb(255, 255, 255);}"
                          "QPushButton:hover{color: #ffffff; border: 1px solid #449aa6; background-color: #69cbe3;}"
                          "QPushButton:pressed{color: #ffffff; border: 1px solid #5cbcca; background-color: #5cbcca;}")
        + disabledRule(variant, 1);
}

QString filled(int border, Disabled variant)
{
    // One arg() call fills all three %1 marks: a border of 2 gives 2px in the normal, hover and
    // pressed rules alike. The disabled rule arrives with its own width filled in.
    return QStringLiteral("QPushButton{color: #ffffff; border: %1px solid #646464; background-color: #646464;}"
                          "QPushButton:hover{color: #ffffff; border: %1px solid #449aa6; background-color: #69cbe3;}"
                          "QPushButton:pressed{color: #ffffff; border: %1px solid #5cbcca; background-color: #5cbcca;}")
               .arg(border)
        + disabledRule(variant, border);
}

QFont font(const char *family, int points, bool bold)
{
    QFont f;
    f.setFamily(QLatin1String(family));
    // Qt rejects point sizes of zero or less, so such a value leaves the default size.
    if (points > 0)
        f.setPointSize(points);
    f.setBold(bold);
    // 75 and 50 are Qt 5's bold and normal weights, the same ones setBold() selects.
    f.setWeight(bold ? 75 : 50);
    return f;
}
QFont arial(int points) { return font("Arial", points); }

QLabel *label(QWidget *parent, const char *name, int x, int y, int w, int h, const QFont *f, const char *style,
              Qt::Alignment align)
{
    auto *l = make<QLabel>(parent, name, x, y, w, h);
    if (f)
        l->setFont(*f);
    if (style)
        l->setStyleSheet(QLatin1String(style));
    // An empty alignment leaves Qt's default for labels, left and vertically centred.
    if (align)
        l->setAlignment(align);
    return l;
}

QLabel *picture(QWidget *parent, const char *name, int x, int y, int w, int h, const char *style, const char *resource)
{
    QLabel *l = label(parent, name, x, y, w, h, nullptr, style);
    // With a null resource the picture can still come from a border-image in the style.
    if (resource)
        l->setPixmap(QPixmap(QLatin1String(resource)));
    return l;
}

QPushButton *button(QWidget *parent, const char *name, int x, int y, int w, int h, const QFont *f, const QString &style,
                    bool flat)
{
    auto *b = make<QPushButton>(parent, name, x, y, w, h);
    if (f)
        b->setFont(*f);
    b->setStyleSheet(style);
    b->setFlat(flat);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QLineEdit *field(QWidget *parent, const char *name, int x, int y, int w, int h, const QFont *f, const char *style)
{
    auto *e = make<QLineEdit>(parent, name, x, y, w, h);
    if (f)
        e->setFont(*f);
    e->setStyleSheet(QLatin1String(style));
    return e;
}

QFrame *rule(QWidget *parent, const char *name, int x, int y)
{
    // The frame draws its line in the middle of its height, so with 16 pixels the visible rule
    // lies about 8 below y.
    auto *f = make<QFrame>(parent, name, x, y, 323, 16);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    f->setLineWidth(1);
    f->setStyleSheet(QStringLiteral("color: rgb(253, 188, 64);"));
    return f;
}

QPushButton *modeToggle(QWidget *parent, const char *name, int x, int y)
{
    // The picture is a border-image, so it stretches to the button's 48 by 25 pixels.
    QPushButton *b = button(parent, name, x, y, 48, 25, nullptr, QLatin1String(kModeToggle), true);
    b->setSizePolicy(QSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed));
    b->setMinimumSize(40, 25);
    b->setIconSize(QSize(80, 80));
    return b;
}

} // namespace WirelessFormKit
} // namespace Ui
