// The per-model set-up reading the connected printer's state through the
// library from a simulated printer, inside a private network namespace.

#include "../controller/PrivateTestNetwork.h"
#include "../controller/SimulatorRig.h"
#include "app/RedEzuzaru.h"
#include "app/core/ProcessState.h"
#include "controller/interface/RERuzeririzur.h"
#include "printer/ListenThread.h"
#include "printer/PrinterInfo.h"
#include "printer/VidIdodUzeziR.h"
#include "tests/form/MainWindowFixture.h"
#include "tests/panel_support/PanelPrinter.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

namespace {

const QString kPrinter = QStringLiteral("10.213.7.9");

QtMessageHandler defaultHandler = nullptr;
void quietNoise(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg || message.contains(QLatin1String("QMetaObject::connectSlotsByName"))
        || message.contains(QLatin1String("QCssParser")))
        return;
    defaultHandler(type, context, message);
}

FaultPlan delayed(int ms)
{
    FaultPlan plan;
    QString error;
    FaultPlan::parse(QStringLiteral("delay=%1").arg(ms), &plan, &error);
    return plan;
}

void setUpFor(const QString &code)
{
    QVERIFY2(selectCataloguePrinter(code), qPrintable(code));
    sharedMainWindow().initialDefault();
}

} // namespace

class ModelSetupPrinterTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void spoolMaterialRaisesPlaStarts();
    void dashboardHeldOffDuringThePass();
    void printerChosenDuringADelayedReply();

private:
    SimulatorRig m_rig;
    SimulatedPrinter *m_printer = nullptr;
};

void ModelSetupPrinterTest::initTestCase()
{
    defaultHandler = qInstallMessageHandler(quietNoise);
    QVERIFY(PrivateTestNetwork::isSealed());
    QVERIFY(PrivateTestNetwork::addAddress(kPrinter));
    PrinterIdentity identity;
    identity.address = kPrinter;
    StatusScript script;
    QString error;
    QVERIFY2(StatusScript::fromJson(
                 R"({"steps":[{"phase":"idle","nozzleDiameter":0.4,"spools":[{"materialCode":"54","remaining":90000}]}]})",
                 &script, &error),
             qPrintable(error));
    m_printer = &m_rig.addNetworkPrinter(identity, script);
    RedEzuzaru &w = sharedMainWindow();
    w.resize(1600, 1000);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.connectSettingSignals();
    openWithIP4(kPrinter.toLatin1().constData(), QByteArray::number(m_printer->identity().commandPort).constData());
}

// A PLA spool of material code 54 prints 20 °C hotter than the usual 190.
void ModelSetupPrinterTest::spoolMaterialRaisesPlaStarts()
{
    RedEzuzaru &w = sharedMainWindow();
    const int queriesBefore = m_printer->statusQueries();
    setUpFor("VorevozJR10");
    QVERIFY(m_printer->statusQueries() > queriesBefore);
    QVERIFY(w.printerInfo->isConnected);
    QCOMPARE(w.printerInfo->filament1MaterialCode, QStringLiteral("54"));
    QCOMPARE(w.printerInfo->nozzles[0].diameter, 0.4);
    QCOMPARE(w.cbb_materialProfile1->currentText(), QStringLiteral("PLA"));
    for (QSpinBox *box : {w.lne_Nozzle1, w.lne_Nozzle1_FirstLayer, w.lne_Nozzle2, w.lne_Nozzle2_FirstLayer})
        QVERIFY2(box->value() == 210, qPrintable(box->objectName() + " " + QString::number(box->value())));
}

void ModelSetupPrinterTest::dashboardHeldOffDuringThePass()
{
    RedEzuzaru &w = sharedMainWindow();
    // The dashboard is made on first use; make it now so that making it does
    // not take up the pass the probe is meant to watch.
    QVERIFY(w.dashboard.get());
    m_printer->queueFault(delayed(400));
    int passesSeen = 0;
    bool refreshDuringPass = true;
    QTimer probe;
    probe.setInterval(20);
    connect(&probe, &QTimer::timeout, [&] {
        if (w.statusPassDepth > 0) {
            ++passesSeen;
            refreshDuringPass = refreshDuringPass && w.dashboard->refreshEnabled;
        }
    });
    probe.start();
    setUpFor("ts1MX0B0");
    probe.stop();
    // A loaded machine may deliver only a few of the probe's ticks in the pass.
    QVERIFY(passesSeen > 0);
    QVERIFY(!refreshDuringPass);
    QVERIFY(w.dashboard->refreshEnabled);
}

// The user picks another printer while the first set-up still waits for the
// printer's reply: the panel ends set up for the printer picked last.
void ModelSetupPrinterTest::printerChosenDuringADelayedReply()
{
    RedEzuzaru &w = sharedMainWindow();
    m_printer->queueFault(delayed(600));
    m_printer->queueFault(delayed(300));
    bool innerRan = false;
    QTimer::singleShot(100, [&] {
        QVERIFY(w.statusPassDepth == 1);
        innerRan = true;
        setUpFor("ts1FPEA0");
    });
    setUpFor("VorevozJR10");
    QVERIFY(innerRan);
    QCOMPARE(w.statusPassDepth, 0);
    QVERIFY(w.supersededStatusPasses.isEmpty());
    QVERIFY(w.listenThread && w.listenThread->isFinished());
    QVERIFY(w.dashboard->refreshEnabled);
    QCOMPARE(currentModelCode().left(8), QStringLiteral("ts1FPEA0"));
    QCOMPARE(w.cbb_materialGeneral->currentText(), QStringLiteral("VUR Carbon Fiber"));
    QCOMPARE(w.lne_PrintBed->maximum(), 110);
    QCOMPARE(w.lne_Nozzle1->maximum(), 300);
    QVERIFY(!w.cbb_nozzelDiameter->isEnabled());

    // The panel is usable afterwards: another set-up runs as usual.
    setUpFor("VorevozJR10");
    QCOMPARE(w.lne_Nozzle1->value(), 210);
}

PRIVATE_NETWORK_GUI_TEST_MAIN(ModelSetupPrinterTest)

#include "test_model_setup_printer.moc"
