#include "../controller/PrivateTestNetwork.h"
#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "../support/StartAnswered.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QSettings>
#include <QTimer>
#include <QtTest>

// Presses on the printer picker while the program starts, on a machine with
// a network beside loopback, where the first discovery pass takes a while:
// a press joins that pass while the start-up may be joining it too. Every
// press at any moment of the start must be safe. The first press comes
// VOZ_PICKER_PHASE_MS after the window is asked to show, then one every 40 ms
// until a second after the start-up completed and at least five presses
// since (a loaded machine delivers the ticks late, not fewer of them).
class PickerDuringStartTest : public QObject
{
    Q_OBJECT

private:
    PrinterConnection facade;

private slots:
    void pressesDuringTheStartAreSafe()
    {
        QVERIFY(PrivateTestNetwork::isSealed());
        answerStartQuestionsBefore();
        facade.initializePlugin();
        RedEzuzaru *window = facade.mainWindow();
        QVERIFY(window);
        window->noticeAnswer = [](int, int) { return 0; };

        int presses = 0;
        int pressesBeforeStartupCompleted = 0;
        QElapsedTimer sinceCompleted;
        QTimer presser;
        presser.setInterval(40);
        connect(&presser, &QTimer::timeout, [&] {
            QComboBox *picker = window->cbb_SelectPrinter;
            if (!picker->isVisible())
                return;
            ++presses;
            if (!window->startupCompleted)
                ++pressesBeforeStartupCompleted;
            QTest::mouseClick(picker, Qt::LeftButton);
            picker->hidePopup();
        });
        const int phase = qEnvironmentVariableIntValue("VOZ_PICKER_PHASE_MS");
        QTimer::singleShot(phase, &presser, qOverload<>(&QTimer::start));

        facade.LoadPreview();
        facade.texturedModelDataAvailable();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY_WITH_TIMEOUT(window->startupCompleted, 60000);
        sinceCompleted.start();
        const int pressesAtCompletion = presses;
        QTRY_VERIFY_WITH_TIMEOUT(sinceCompleted.elapsed() > 1000 && presses - pressesAtCompletion >= 5, 60000);
        presser.stop();
        const QString counts = QStringLiteral("%1 presses, %2 before the start-up completed")
                                   .arg(presses)
                                   .arg(pressesBeforeStartupCompleted);
        QVERIFY2(pressesBeforeStartupCompleted > 0, qPrintable(counts));
        QVERIFY(!window->discoveryThread);
        QVERIFY(window->isVisible());
    }
};

PRIVATE_NETWORK_GUI_TEST_MAIN(PickerDuringStartTest)
#include "test_picker_during_start.moc"
