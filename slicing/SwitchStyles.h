#pragma once

#include <QString>

// Style sheets of the settings panel's on/off switches: text-less push
// buttons painted with the on or off picture.
namespace switchstyle {

enum class Kind {
    YellowTips, // tool tips on pale yellow
    WhiteTips,  // tool tips on white
    Bare,       // the picture alone
};

inline QString sheet(Kind kind, bool on)
{
    const QString picture = on ? QStringLiteral("toggle-ap-mode-on2x.png") : QStringLiteral("toggle-ap-mode-off2x.png");
    const QString image = QStringLiteral("border-image: url(:/REDEzuzaru/Resource/%1);").arg(picture);
    switch (kind) {
    case Kind::YellowTips:
        return QStringLiteral("QPushButton{%1} QToolTip { background-color: #FFFFDD; }").arg(image);
    case Kind::WhiteTips:
        return QStringLiteral("QPushButton{%1}  QToolTip { background-color: white; }").arg(image);
    case Kind::Bare:
        break;
    }
    return image;
}

} // namespace switchstyle
