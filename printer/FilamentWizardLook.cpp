/*
 * Makes the named, fixed-position widgets that the wizard forms are put together from, which gives
 * the forms one look. The makers return a child of the given parent, which owns and deletes it.
 * prepareRing is a separate step for a ring that already exists.
 */
#include "printer/FilamentWizardLook.h"

#include "app/CalibriFont.h"
#include "printer/QRoundProgressBar.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace FilamentWizardLook {

QLabel *label(QWidget *parent, const char *name, int x, int y, int w, int h)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(x, y, w, h);
    return l;
}

QFrame *line(QWidget *parent, const char *name)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QLatin1String(name));
    f->setGeometry(15, 0, 336, 16);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    f->setStyleSheet(QStringLiteral("color:rgb(237, 237, 237);"));
    return f;
}

QPushButton *button(QWidget *parent, const char *name, int x, int y, bool dark)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(x, y, 91, 31);
    b->setFont(calibri(12, true));
    b->setCursor(Qt::PointingHandCursor);
    // Both variants must end with a semicolon, because the border declaration follows directly
    // where %1 stands.
    const QString normal = dark ? QStringLiteral("color:white;background-color:#646464;")
                                : QStringLiteral("color:#646464;background-color:white;");
    // Among style rules of equal weight the last match wins. A pressed button is usually hovered
    // too, so the pressed rule must follow the hover rule; it sets no text colour, which leaves
    // the white of hover in place.
    b->setStyleSheet(QStringLiteral("QPushButton{%1border:1px solid #646464;}"
                                    "QPushButton:hover{color:white;background-color:#69cbe3;border:1px solid #449aa6;}"
                                    "QPushButton:pressed{background-color:#5cbcca;border:1px solid #5cbcca;}"
                                    "QPushButton:disabled{color:rgb(153,153,153);background-color:rgb(190,190,190);"
                                    "border:1px solid rgb(190,190,190);}")
                         .arg(normal));
    return b;
}

QRoundProgressBar *ring(QWidget *parent, int x, int y, int w, int h, bool unloadPalette)
{
    auto *r = new QRoundProgressBar(parent);
    // The name is fixed, so two rings in one form could not be told apart by it.
    r->setObjectName(QStringLiteral("RoundBar"));
    r->setGeometry(x, y, w, h);
    QPalette p = r->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        // The unload ring turns white here when disabled; without unloadPalette the base stays 203
        // grey in all three groups.
        p.setColor(group, QPalette::Base, disabled && unloadPalette ? QColor(255, 255, 255) : QColor(203, 203, 203));
        p.setColor(group, QPalette::Highlight, disabled ? QColor(50, 100, 150) : QColor(233, 87, 62));
        p.setColor(group, QPalette::Text, disabled ? QColor(120, 120, 120) : QColor(101, 101, 101));
        p.setColor(group, QPalette::Window, QColor(255, 255, 255));
        // Without unloadPalette these two roles keep what the ring's palette had before.
        if (unloadPalette) {
            p.setColor(group, QPalette::ButtonText, disabled ? QColor(120, 120, 120) : QColor(101, 101, 101));
            p.setColor(group, QPalette::Button, QColor(240, 240, 240));
        }
    }
    r->setPalette(p);
    return r;
}

// ring() does not call this, so a new ring keeps its class's own style until a caller does. It
// also brings back a ring that was hidden.
void prepareRing(QRoundProgressBar *ring)
{
    ring->show();
    ring->setRingStyle(QRoundProgressBar::RingStyleArc);
    ring->setRimPenWidth(8);
    ring->setArcPenWidth(12);
    ring->setDecimalPlaces(0);
    ring->setLabelFormat(QStringLiteral("%v"));
}

} // namespace FilamentWizardLook
