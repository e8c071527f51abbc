// G-code made by other slicers, opened as a user opens it: named on the
// command line, and chosen in the add-file dialog. Their own structure
// comments colour the tubes as the side panel's legend says, the same on
// both roads, and the preview shows one layer control, not two.
#include "app/PrinterConnection.h"
#include "app/RedEzuzaru.h"
#include "app/core/AppVersion.h"
#include "preview/GcodeAdvancedView.h"
#include "preview/PluginSliderWidget.h"
#include "preview/openGLGCodeWidget.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QtTest>

namespace {

const QString kFixtures = QStringLiteral(VOZ_SOURCE_DIR "/tests/gcode/fixtures/");

bool near(const QColor &pixel, const QColor &colour)
{
    // Lighting changes the brightness, not the hue.
    const QColor c = pixel.toHsv(), k = colour.toHsv();
    const int hueGap = std::abs(c.hsvHue() - k.hsvHue());
    return c.value() > 60 && c.hsvSaturation() > k.hsvSaturation() * 2 / 3 && std::min(hueGap, 360 - hueGap) < 8;
}

} // namespace

class OtherSlicerGcodeTest : public QObject
{
    Q_OBJECT

    PrinterConnection facade;
    RedEzuzaru *w = nullptr;

    // Draws the preview, keeps it as a screenshot and checks the tubes: the
    // walls in the shell colour, the infill in the infill colour, nothing in
    // the plain nozzle blue; the legend shown, and one layer control.
    void checkPreview(const QString &screenshot)
    {
        QTRY_VERIFY(w->glwVisualizer->isVisible());
        QTest::qWait(200);
        const QImage image = w->glwVisualizer->grabFramebuffer();
        QDir().mkpath(QStringLiteral(VOZ_SCREENSHOT_DIR));
        w->grab().save(QStringLiteral(VOZ_SCREENSHOT_DIR "/") + screenshot);
        int shell = 0, infill = 0, blue = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                shell += near(c, QColor(237, 28, 36));
                infill += near(c, QColor(246, 142, 86));
                blue += near(c, QColor(0, 0, 255));
            }
        }
        QVERIFY2(shell > 250 && infill > 300 && blue < 20,
                 qPrintable(QStringLiteral("shell %1, infill %2, blue %3").arg(shell).arg(infill).arg(blue)));
        GcodeAdvancedView *panel = w->widget_AdvancedGcodeView_GL;
        QVERIFY(panel->isVisible());
        QVERIFY(panel->findChild<QCheckBox *>(QStringLiteral("checkBox_Shell"))->isVisible());
        QVERIFY2(!w->widget_Slider_2->isVisible(), "two layer controls over each other");
    }

private slots:
    void initTestCase()
    {
        QSettings settings(voz::settingsOrganisation(), voz::settingsApplication());
        for (const char *key : {"UserShellColor", "UserInfillColor", "UserSupportsColor", "UserNozzle1Color"})
            settings.remove(QLatin1String(key));
        // A returning user: consent given and a printer chosen before, so
        // start-up runs through to the file named on the command line.
        QSettings(voz::accountSettingsOrganisation(), voz::settingsApplication()).setValue("FeedBack", true);
        settings.setValue("OfflinePrinter", "Mini W C");
        facade.commandLineFiles << kFixtures + QStringLiteral("prusa_square.gcode");
        facade.initializePlugin();
        w = facade.mainWindow();
        QVERIFY(w);
        w->noticeAnswer = [](int, int) { return 0; };
        // Start-up as the program runs it: the window shown, then its last step.
        facade.texturedModelDataAvailable();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }

    void namedOnTheCommandLine()
    {
        QTRY_VERIFY_WITH_TIMEOUT(w->printFileShown, 20000);
        QCOMPARE(w->lastLayerCount, 12);
        checkPreview(QStringLiteral("other_slicer_command_line_prusa.png"));
    }

    void chosenInTheDialog()
    {
        w->addFileDialogAnswer = [](const QString &, const QString &) {
            return kFixtures + QStringLiteral("cura_square.gcode");
        };
        w->on_btn_OpenRecently_clicked();
        QVERIFY(w->printFileShown);
        QCOMPARE(w->lbl_FileNameValue->text(), QStringLiteral("cura_square.gcode"));
        checkPreview(QStringLiteral("other_slicer_dialog_cura.png"));
    }
};

QTEST_MAIN(OtherSlicerGcodeTest)
#include "test_other_slicer_gcode.moc"
