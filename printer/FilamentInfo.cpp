/*
 * Shows the data of one filament spool and, alongside, has the printer-control library write its
 * log on a worker thread. showSlot() stores the spool number, refreshes PrinterInfo, fills the
 * labels and then starts the thread, so the file work does not hold up the panel. A language
 * change repeats the refresh and the filling for the stored spool but starts no log. The panel
 * owns both the PrinterInfo and the thread, and waits for the thread before deleting it.
 */
#include "printer/FilamentInfo.h"

#include "app/core/AppVersion.h"
#include "controller/interface/RERuzeririzur.h"
#include "printer/InfoPanelFrame.h"
#include "printer/PrinterInfo.h"
#include "slicing/core/SlicingLookups.h"

#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>

// Takes the last documents location that Qt lists, or the home folder if it lists none.
QString WriteFWLogThread::logFolder()
{
    const QStringList documents = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    return (documents.isEmpty() ? QDir::homePath() : documents.last()) + QStringLiteral("/VOZazaroInfo");
}

// Runs on the worker thread and touches no widgets, which Qt allows only on the GUI thread.
void WriteFWLogThread::run()
{
    const QString folder = logFolder();
    // Creates missing parent folders too, and does nothing if the folder is already there.
    QDir().mkpath(folder);
    // The UTF-8 buffer is a temporary, so the pointer is valid only until this call returns.
    writeForFWLog(folder.toUtf8().constData());
}

FilamentInfo::FilamentInfo(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FilamentInfo"));
    const voz::InfoPanelFrame frame = voz::buildInfoPanelFrame(this, "btn_FilamentInfo_OK");
    btn_FilamentInfo_OK = frame.ok;
    lbl_FilamentInfo_PrintMaterial = voz::infoCaption(frame.contents, "lbl_FilamentInfo_PrintMaterial", 10);
    lbl_FilamentInfo_PrintMaterial_Value = voz::infoValue(frame.contents, "lbl_FilamentInfo_PrintMaterial_Value", 34);
    lbl_FilamentInfo_Color = voz::infoCaption(frame.contents, "lbl_FilamentInfo_Color", 60);
    lbl_FilamentInfo_Color_Value = voz::infoValue(frame.contents, "lbl_FilamentInfo_Color_Value", 84);
    lbl_FilamentInfo_RemainMaterial = voz::infoCaption(frame.contents, "lbl_FilamentInfo_RemainMaterial", 110);
    lbl_FilamentInfo_RemainMaterial_Value =
        voz::infoValue(frame.contents, "lbl_FilamentInfo_RemainMaterial_Value", 134);
    lbl_FilamentInfo_SerialNo = voz::infoCaption(frame.contents, "lbl_FilamentInfo_SerialNo", 160);
    lbl_FilamentInfo_SerialNo_Value = voz::infoValue(frame.contents, "lbl_FilamentInfo_SerialNo_Value", 184);
    printerInfo = new PrinterInfo();
    logThread = new WriteFWLogThread();
    retranslate();
    // Connects the OK button to its slot by object name, so this has to follow the creation of the
    // button.
    QMetaObject::connectSlotsByName(this);
}

FilamentInfo::~FilamentInfo()
{
    // A QThread must not be destroyed while it runs. wait() blocks until run() has returned, and
    // returns at once if the thread was never started.
    logThread->wait();
    delete logThread;
    delete printerInfo;
}

// Codes 20 and 56 are answered here, before the lookup table is asked; 20 shows the same "--" as
// an empty value.
QString FilamentInfo::materialName(int code)
{
    if (code == 20)
        return QStringLiteral("--");
    if (code == 56)
        return QStringLiteral("Water-soluble");
    return SlicingLookups::materialNameById(code);
}

// Maps one character of the serial number to a colour name. Letters count only in upper case;
// other characters give "--".
QString FilamentInfo::colourName(QChar code, int materialCode)
{
    // Material 51 has its own names for the codes 4, 6 and N: 6 is "Sky Blue" with it and "Steel
    // Blue" with other materials.
    const bool plainPla = materialCode == 51;
    switch (code.unicode()) {
    case '0': return QStringLiteral("Bronze");
    case '1': return QStringLiteral("Silver");
    case '2': return QStringLiteral("Clear Red");
    case '3': return QStringLiteral("Clear");
    case '4': return plainPla ? QStringLiteral("Aqua Green") : QStringLiteral("Bottle Green");
    case '5': return QStringLiteral("Neon Magenta");
    case '6': return plainPla ? QStringLiteral("Sky Blue") : QStringLiteral("Steel Blue");
    case '7': return QStringLiteral("Sun Orange");
    case '8': return QStringLiteral("Pearl White");
    case '9': return QStringLiteral("Copper");
    case 'A': return QStringLiteral("Purple");
    case 'B': return QStringLiteral("Blue");
    case 'C': return QStringLiteral("Neon Tangerine");
    case 'D': return QStringLiteral("Viridity");
    case 'E': return QStringLiteral("Olivine");
    case 'F': return QStringLiteral("Gold");
    case 'G': return QStringLiteral("Green");
    case 'H': return QStringLiteral("Neon Green");
    case 'I': return QStringLiteral("Snow White");
    case 'J': return QStringLiteral("Neon Yellow");
    case 'K': return QStringLiteral("Black");
    case 'L': return QStringLiteral("Violet");
    case 'M': return QStringLiteral("Grape Purple");
    case 'N': return plainPla ? QStringLiteral("Pink") : QStringLiteral("Purpurin");
    case 'O': return QStringLiteral("Clear Yellow");
    case 'P': return QStringLiteral("Clear Green");
    case 'Q': return QStringLiteral("Clear Tangerine");
    case 'R': return QStringLiteral("Red");
    case 'S': return QStringLiteral("Cyber Yellow");
    case 'T': return QStringLiteral("Tangerine");
    case 'U': return QStringLiteral("Clear Blue");
    case 'V': return QStringLiteral("Clear Purple");
    case 'W': return QStringLiteral("White");
    case 'X': return QStringLiteral("Clear Magenta");
    case 'Y': return QStringLiteral("Yellow");
    case 'Z': return QStringLiteral("Nature");
    default: return QStringLiteral("--");
    }
}

// Besides the captions this resets the four values to "--", so fillValues() has to follow when
// data should stay visible.
void FilamentInfo::retranslate()
{
    btn_FilamentInfo_OK->setText(tr("OK"));
    lbl_FilamentInfo_PrintMaterial->setText(tr("Printing Material"));
    lbl_FilamentInfo_SerialNo->setText(tr("Serial Number"));
    lbl_FilamentInfo_Color->setText(tr("Color"));
    lbl_FilamentInfo_RemainMaterial->setText(tr("Remaining Material"));
    for (QLabel *value : {lbl_FilamentInfo_PrintMaterial_Value, lbl_FilamentInfo_SerialNo_Value,
                          lbl_FilamentInfo_Color_Value, lbl_FilamentInfo_RemainMaterial_Value})
        value->setText(QStringLiteral("--"));
}

// The refresh must precede fillValues(), which only reads what PrinterInfo already holds.
void FilamentInfo::showSlot(int spool)
{
    shownSlot = spool;
    printerInfo->updatePrinterInfo();
    fillValues();
    // The labels are public members, so their visibility and the place of the serial number row
    // are set again on every call, whatever state they were left in.
    for (QWidget *w : {lbl_FilamentInfo_PrintMaterial_Value, lbl_FilamentInfo_Color, lbl_FilamentInfo_Color_Value,
                       lbl_FilamentInfo_RemainMaterial, lbl_FilamentInfo_RemainMaterial_Value})
        w->show();
    lbl_FilamentInfo_SerialNo->setGeometry(10, 160, 271, 19);
    lbl_FilamentInfo_SerialNo_Value->setGeometry(20, 180, 270, 19);
    lbl_FilamentInfo_PrintMaterial->setText(tr("Printing Material"));
    // start() does nothing while the thread is still running, so opening the panel again quickly
    // does not start a second log write.
    logThread->start(QThread::InheritPriority);
}

void FilamentInfo::fillValues()
{
    // Any number other than 2 reads the data of spool 1.
    const bool second = shownSlot == 2;
    const QString code = second ? printerInfo->filament2MaterialCode : printerInfo->filament1MaterialCode;
    const QString serial = second ? printerInfo->filament2Serial : printerInfo->filament1Serial;
    const QString remainingText = second ? printerInfo->filament2Remaining : printerInfo->filament1Remaining;
    const int total = second ? printerInfo->filament2TotalLength : printerInfo->filament1TotalLength;
    qDebug() << Q_FUNC_INFO << __LINE__ << "##FilamentInfo:" << printerInfo->filament1MaterialCode;
    if (!code.isEmpty())
        lbl_FilamentInfo_PrintMaterial_Value->setText(materialName(code.toInt()));
    // The colour code is the fifth character, so the serial needs at least five. The placeholder
    // of dashes passes this test too, and its '-' becomes the colour "--".
    if (serial.size() > 4) {
        lbl_FilamentInfo_Color_Value->setText(colourName(serial.at(4), code.toInt()));
        QSettings settings(voz::settingsOrganisation(), voz::settingsApplication());
        // Stores the raw code character, not the colour name, under a separate key for each spool.
        settings.setValue(second ? QStringLiteral("MaterialColor2") : QStringLiteral("MaterialColor1"),
                          QString(serial.at(4)));
    }
    // Text that is not a number becomes 0, and fractions are cut off: "123.9" counts as 123.
    const int remaining = int(remainingText.toDouble());
    lbl_FilamentInfo_SerialNo_Value->setText(serial);
    // A serial of fourteen dashes shows no length. Otherwise the total must be at least 1, which
    // also keeps the division from dividing by zero. The percentage is rounded down: 123 of 330
    // gives 12300 / 330, shown as "123 m/330 m (37 %)".
    if (serial == QLatin1String("--------------"))
        lbl_FilamentInfo_RemainMaterial_Value->setText(QStringLiteral("--"));
    else if (total >= 1)
        lbl_FilamentInfo_RemainMaterial_Value->setText(
            QStringLiteral("%1 m/%2 m (%3 %)").arg(remaining).arg(total).arg(remaining * 100 / total));
}

void FilamentInfo::on_btn_FilamentInfo_OK_clicked()
{
    hide();
}

void FilamentInfo::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // Has to run before fillValues(), since it puts "--" into the value labels.
    retranslate();
    printerInfo->updatePrinterInfo();
    fillValues();
}
