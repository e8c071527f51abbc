/*
 * Has no constructor and no default values, so every pointer is indeterminate after plain new
 * until something assigns it; nor is there a destructor, so deleting this object deletes none of
 * the widgets it points to.
 */
#pragma once

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QWidget>

// The widget tree of the shortcut-keys dialog.
namespace Ui {

class shortcutkeys
{
public:
    QWidget *widget_ShortcurKeys;
    QLabel *lb_ShortcutKeys_title;
    QPushButton *btn_closeShortcutKeys;
    QWidget *widget_background;
    QStackedWidget *stackedWidget_JustForScrollBarEffect;
    QWidget *page_JustForScrollBarEffect;
    QScrollArea *scrollArea_ShortKeysScrollBar;
    QWidget *scrollAreaWidgetContents;
    QHBoxLayout *horizontalLayout;
    QLabel *lb_ShortcutKeysTable;
    QWidget *page_NoUse;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};

} // namespace Ui
