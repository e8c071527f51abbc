/*
 * Gives an otherwise empty page its size, title and BACK button, all children of the page and
 * freed with it.
 */
#include "printer/PageFrame.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace voz {

void buildPageFrame(QWidget *page, const char *titleKey, void (*onBack)(QWidget *page))
{
    page->resize(368, 820);
    page->setAutoFillBackground(true);
    // Without a selector the sheet also reaches the children, so the title gets the same grey and
    // the button needs its own sheet.
    page->setStyleSheet(QStringLiteral("background-color:rgb(237, 237, 237);"));
    auto *title = new QLabel(page);
    title->setObjectName(QStringLiteral("lbl_PageTitle"));
    title->setGeometry(15, 10, 336, 40);
    title->setFont(QFont(QStringLiteral("Calibri"), 14, QFont::Bold));
    title->setText(QCoreApplication::translate("VidIdodUzeziR", titleKey));
    auto *back = new QPushButton(page);
    back->setObjectName(QStringLiteral("btn_PageBack"));
    back->setGeometry(260, 60, 91, 31);
    back->setFont(QFont(QStringLiteral("Calibri"), 12, QFont::Bold));
    back->setCursor(Qt::PointingHandCursor);
    back->setStyleSheet(QStringLiteral("QPushButton{color:white;background-color:#646464;border:1px solid #646464;}"
                                       "QPushButton:hover{background-color:#69cbe3;border:1px solid #449aa6;}"));
    back->setText(QCoreApplication::translate("VidIdodUzeziR", "BACK"));
    // With page as context the connection ends when the page is destroyed, so the captured pointer
    // stays valid.
    QObject::connect(back, &QPushButton::clicked, page, [page, onBack] {
        page->hide();
        if (onBack)
            onBack(page);
    });
}

} // namespace voz
