/*
 * Fills a six-row panel about the print head from a PrinterInfo that the panel owns.
 * showExtruder() remembers which extruder was asked for, refreshes the printer data and lets
 * fillValues() turn it into label texts. A language change goes the same way after the captions
 * are translated again, using the remembered index. fillValues() does no refresh itself, so
 * updatePrinterInfo() has to run before it.
 */
#include "printer/ExtruderInfo.h"

#include "dialogs/NozzleMaterialName.h"
#include "printer/InfoPanelFrame.h"
#include "printer/PrinterInfo.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

ExtruderInfo::ExtruderInfo(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ExtruderInfo"));
    const voz::InfoPanelFrame frame = voz::buildInfoPanelFrame(this, "btn_ExtruderInfo_OK");
    btn_ExtruderInfo_OK = frame.ok;
    // The names, the label pointers and the texts in retranslate() share one order, so a new row
    // must go into the same place in all three. Row i puts its caption at 10 + 50 * i and its
    // value at 34 + 50 * i, so row 2 gets 110 and 134.
    const char *captionNames[6] = {"lbl_ExtruderInfo_Type", "lbl_ExtruderInfo_Temperature",
                                   "lbl_ExtruderInfo_NozzleDiameter", "lbl_ExtruderInfo_TotalPrintTime",
                                   "lbl_ExtruderInfo_SerialNo", "lbl_ExtruderInfo_NozzleType"};
    QLabel **values[6] = {&lbl_ExtruderInfo_Type_Value, &lbl_ExtruderInfo_Temperature_Value,
                          &lbl_ExtruderInfo_NozzleDiameter_Value, &lbl_ExtruderInfo_TotalPrintTime_Value,
                          &lbl_ExtruderInfo_SerialNo_Value, &lbl_ExtruderInfo_NozzleType_Value};
    for (int i = 0; i < 6; ++i) {
        captions[i] = voz::infoCaption(frame.contents, captionNames[i], 10 + 50 * i);
        *values[i] = voz::infoValue(frame.contents, (QByteArray(captionNames[i]) + "_Value").constData(), 34 + 50 * i);
    }
    printerInfo = new PrinterInfo();
    retranslate();
    // Connects on_btn_ExtruderInfo_OK_clicked() by object name, so the button must already exist
    // here.
    QMetaObject::connectSlotsByName(this);
}

ExtruderInfo::~ExtruderInfo()
{
    delete printerInfo;
}

// Also resets the values to "--", so a caller that wants data on the panel must run fillValues()
// afterwards.
void ExtruderInfo::retranslate()
{
    btn_ExtruderInfo_OK->setText(tr("OK"));
    // QT_TR_NOOP only marks the texts for translation; tr() looks them up below.
    const char *texts[6] = {QT_TR_NOOP("Type"), QT_TR_NOOP("Temperature"), QT_TR_NOOP("Nozzle Diameter"),
                            QT_TR_NOOP("Total Print Time"), QT_TR_NOOP("Serial Number"), QT_TR_NOOP("Nozzle Type")};
    for (int i = 0; i < 6; ++i)
        captions[i]->setText(tr(texts[i]));
    for (QLabel *value : {lbl_ExtruderInfo_Type_Value, lbl_ExtruderInfo_Temperature_Value,
                          lbl_ExtruderInfo_NozzleDiameter_Value, lbl_ExtruderInfo_TotalPrintTime_Value,
                          lbl_ExtruderInfo_SerialNo_Value, lbl_ExtruderInfo_NozzleType_Value})
        value->setText(QStringLiteral("--"));
}

void ExtruderInfo::showExtruder(int index)
{
    extruderIndex = index;
    printerInfo->updatePrinterInfo();
    fillValues();
}

void ExtruderInfo::fillValues()
{
    // Both extruders are read from entry 0; the second one differs by its own temperature field. A
    // laser head takes precedence over the extruder index.
    const PrinterInfo::NozzleInfo &head = printerInfo->nozzles[0];
    if (head.isLaserHead)
        lbl_ExtruderInfo_Type_Value->setText(tr("Laser Engraver"));
    else if (extruderIndex == 0)
        lbl_ExtruderInfo_Type_Value->setText(tr("Extruder"));
    else if (extruderIndex == 1)
        lbl_ExtruderInfo_Type_Value->setText(tr("Extruder1"));
    else if (extruderIndex == 2)
        lbl_ExtruderInfo_Type_Value->setText(tr("Extruder2"));

    QString temperature;
    // On these models the temperature is ready-made text. Nozzle types 140 and 142 use the first
    // text for index 0 or 1; index 2 and other nozzle types use the second.
    if (printerInfo->printerModelName.startsWith(QLatin1String("zu1DA3V0"))) {
        const bool firstReading = (head.nozzleType == QLatin1String("140") || head.nozzleType == QLatin1String("142"))
                                  && (extruderIndex == 0 || extruderIndex == 1);
        temperature = firstReading ? printerInfo->nozzle1TemperatureText : printerInfo->nozzle1Temperature2Text;
    } else {
        temperature = QString::number(extruderIndex == 2 ? head.temperature2 : head.temperature);
    }
    lbl_ExtruderInfo_Temperature_Value->setText(temperature + QStringLiteral("\u00b0C"));
    lbl_ExtruderInfo_NozzleDiameter_Value->setText(QString::number(head.diameter, 'g', 6) + QStringLiteral("mm"));
    // Splits the count by 60 without zero padding: 125 gives "2h:5m".
    lbl_ExtruderInfo_TotalPrintTime_Value->setText(
        QStringLiteral("%1h:%2m").arg(head.lifeTime / 60).arg(head.lifeTime % 60));
    lbl_ExtruderInfo_SerialNo_Value->setText(head.serialNumber);
    lbl_ExtruderInfo_NozzleType_Value->setText(nozzleMaterialName(head.nozzleType));
}

void ExtruderInfo::on_btn_ExtruderInfo_OK_clicked()
{
    hide();
}

void ExtruderInfo::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // Must come before fillValues(), because it overwrites the values with "--".
    retranslate();
    printerInfo->updatePrinterInfo();
    fillValues();
}
