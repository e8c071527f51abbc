#pragma once

#include "app/CalibriFont.h"

#include <QFont>
#include <QPushButton>
#include <QStackedWidget>
#include <QString>

// The look the notice and message dialogs share: Calibri text and the two
// button styles (positive: white on grey; negative: grey on white; both turn
// cyan under the pointer and when pressed).
namespace voz::dialoglook {

// The dark edge lines drawn around a dialog.
inline constexpr char kEdgeStyle[] = "background-color: rgb(100, 100, 100);";

inline QString buttonStyle(bool positive)
{
    return QStringLiteral(
               "QPushButton{color: %1; background-color: %2; border: 1px solid #646464;}"
               "QPushButton:hover{color: #ffffff; background-color: #69cbe3; border: 1px solid #449aa6;}"
               "QPushButton:pressed{color: #ffffff; background-color: #5cbcca; border: 1px solid #5cbcca;}")
        .arg(positive ? QStringLiteral("#ffffff") : QStringLiteral("#646464"),
             positive ? QStringLiteral("#646464") : QStringLiteral("#ffffff"));
}

// A page added to the stack under its object name.
inline QWidget *addPage(QStackedWidget *stack, const char *name)
{
    auto *page = new QWidget();
    page->setObjectName(QString::fromLatin1(name));
    stack->addWidget(page);
    return page;
}

inline QPushButton *makeButton(QWidget *parent, const char *name, const QRect &geometry, bool positive,
                               int points = 12)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setFont(calibri(points));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(buttonStyle(positive));
    return button;
}

} // namespace voz::dialoglook
