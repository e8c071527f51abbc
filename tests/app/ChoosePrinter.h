#pragma once

// Chooses a remembered printer model in the main window's printer combo as a
// user does with no printer connected: a press on the combo lists it under
// "My Printers", a click picks its row.

#include "app/RedEzuzaru.h"
#include "app/core/ProcessState.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QSettings>
#include <QtTest>

inline void chooseRememberedPrinter(RedEzuzaru *w, const QString &code)
{
    QSettings store(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu"));
    store.remove(QStringLiteral("recentlyPrinters"));
    store.setValue(QStringLiteral("recentlyPrinters/P0"), code);
    store.sync();
    QString name;
    for (const PrinterModelRecord &model : w->printerModels)
        if (model.File3wModelName == code)
            name = model.PrinterName;
    QVERIFY2(!name.isEmpty(), qPrintable(code));
    QComboBox *combo = w->cbb_SelectPrinter;
    if (combo->currentIndex() > 0)
        combo->setCurrentIndex(0);  // a row already chosen is chosen again
    QTest::mouseClick(combo, Qt::LeftButton);
    const int row = w->printerEntries.indexOf(QStringLiteral("3,,%1,").arg(name));
    QVERIFY2(row > 0, qPrintable(w->printerEntries.join(QLatin1Char(';'))));
    QAbstractItemView *list = combo->view();
    QTRY_VERIFY(list->isVisible());
    // An open list takes no click within a double-click time of opening:
    // that release would be the opening click's own.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    const QRect cell = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(combo->currentIndex(), row);
    QCOMPARE(currentPrinter.File3wModelName, code);
}
