#pragma once

// The PRINT and DASHBOARD bars: the tab of the side shown is selected and
// not clickable, the other one is.

#include <QSignalBlocker>
#include <QTabWidget>

// Qt moves the selection off a tab that is disabled while selected, which
// would show the other side's tab selected and run the poll handlers of the
// wrong side: the looks are set with the bar's signals held and the
// selection put back.
inline void selectSideTab(QTabWidget *bar, int shown)
{
    bar->setCurrentIndex(shown);
    const QSignalBlocker hold(bar);
    const int other = 1 - shown;
    bar->widget(other)->setCursor(Qt::PointingHandCursor);
    bar->setTabEnabled(other, true);
    bar->widget(shown)->setCursor(Qt::ArrowCursor);
    bar->setTabEnabled(shown, false);
    bar->setCurrentIndex(shown);
}

// Both bars on the print side (the before-print page shows the second one).
inline void showPrintSideTabs(QTabWidget *mainBar, QTabWidget *printBar)
{
    selectSideTab(mainBar, 0);
    selectSideTab(printBar, 0);
}
