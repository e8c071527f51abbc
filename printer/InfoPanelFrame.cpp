/*
 * Builds a fixed 360 by 820 page and the text rows that go on it. buildInfoPanelFrame creates the
 * widgets and returns pointers to the three that callers work with; infoCaption and infoValue then
 * place labels in the returned contents widget. Qt's parent links own the widgets, so the struct
 * deletes nothing.
 */
#include "printer/InfoPanelFrame.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace voz {

// panel must not be null. okName becomes the button's object name, by which slots and style sheets
// can find it.
InfoPanelFrame buildInfoPanelFrame(QWidget *panel, const char *okName)
{
    InfoPanelFrame frame;
    panel->resize(360, 820);
    panel->setWindowTitle(QStringLiteral("Form"));
    // Created first, so it stays beneath the widgets added later: Qt stacks siblings in creation
    // order.
    auto *back = new QLabel(panel);
    back->setObjectName(QStringLiteral("lbl_Back"));
    back->setGeometry(0, 0, 360, 820);
    back->setStyleSheet(QStringLiteral("background-color: rgb(237, 237, 237);"));
    frame.ok = new QPushButton(panel);
    frame.ok->setObjectName(QLatin1String(okName));
    frame.ok->setGeometry(270, 380, 71, 31);
    frame.ok->setFont(QFont(QStringLiteral("Calibri"), 12, QFont::Bold));
    frame.ok->setCursor(Qt::PointingHandCursor);
    frame.ok->setStatusTip(QStringLiteral("0"));
    frame.ok->setStyleSheet(QStringLiteral(
        "QPushButton{color:white;background-color:#646464;border:1px solid #646464;}"
        "QPushButton:hover{color:white;border:1px solid #449aa6;background-color:#69cbe3;}"
        "QPushButton:pressed{color:white;border:1px solid #5cbcca;background-color:#5cbcca;}"
        "QPushButton:disabled{color:rgb(153,153,153);border:1px solid rgb(190,190,190);background-color:rgb(190,190,190);}"));
    auto *line = new QFrame(panel);
    line->setObjectName(QStringLiteral("line"));
    line->setGeometry(10, 0, 336, 16);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setStyleSheet(QStringLiteral("background-color: rgb(237, 237, 237);"));
    frame.scrollArea = new QScrollArea(panel);
    frame.scrollArea->setObjectName(QStringLiteral("scrollArea"));
    frame.scrollArea->setGeometry(10, 30, 340, 331);
    frame.scrollArea->setWidgetResizable(true);
    frame.scrollArea->setStyleSheet(QStringLiteral("QScrollArea{border: 1px solid grey;}\nbackground-color: rgb(255, 255, 255);"));
    frame.scrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    // Made without a parent because setWidget below takes ownership. It has no layout, so rows
    // placed by position don't make it grow; a longer panel needs a minimum height set on it
    // before it scrolls.
    frame.contents = new QWidget();
    frame.contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    // The 340 by 331 area less its 1-pixel border on each side.
    frame.contents->setGeometry(0, 0, 338, 329);
    frame.contents->setStyleSheet(QStringLiteral("#scrollAreaWidgetContents{background-color: rgb(255, 255, 255);}"));
    frame.scrollArea->setWidget(frame.contents);
    return frame;
}

static QLabel *infoLabel(QWidget *contents, const char *name, int x, int y, int w, bool bold)
{
    auto *l = new QLabel(contents);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(x, y, w, 25);
    l->setFont(QFont(QStringLiteral("Calibri"), 12, bold ? QFont::Bold : QFont::Normal));
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Plain text keeps a value that contains markup characters from being drawn as rich text.
    l->setTextFormat(Qt::PlainText);
    return l;
}

QLabel *infoCaption(QWidget *contents, const char *name, int y)
{
    return infoLabel(contents, name, 10, y, 311, false);
}

// Starts 10 pixels further in than a caption but ends at the same right edge: 20 + 301 and 10 +
// 311 both give 321.
QLabel *infoValue(QWidget *contents, const char *name, int y)
{
    return infoLabel(contents, name, 20, y, 301, true);
}

} // namespace voz
