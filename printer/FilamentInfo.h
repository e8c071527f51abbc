#pragma once

#include <QString>
#include <QThread>
#include <QWidget>

class PrinterInfo;
class QEvent;
class QLabel;
class QPushButton;

// Asks the printer-control library to write the printer's filament
// information into "VOZazaroInfo" of the user's documents.
class WriteFWLogThread : public QThread
{
    Q_OBJECT
public:
    using QThread::QThread;
    // The folder the log goes into.
    static QString logFolder();

protected:
    void run() override;
};

// The dashboard's panel of one filament spool: material, serial number,
// colour and remaining length.
class FilamentInfo : public QWidget
{
    Q_OBJECT

public:
    explicit FilamentInfo(QWidget *parent = nullptr);
    ~FilamentInfo() override;
    // Refreshes and shows spool 1 or 2.
    void showSlot(int spool);

    static QString materialName(int code);
    static QString colourName(QChar code, int materialCode);

    int shownSlot = 1;
    PrinterInfo *printerInfo = nullptr;
    WriteFWLogThread *logThread = nullptr;
    QPushButton *btn_FilamentInfo_OK = nullptr;
    QLabel *lbl_FilamentInfo_PrintMaterial = nullptr, *lbl_FilamentInfo_SerialNo = nullptr,
           *lbl_FilamentInfo_Color = nullptr, *lbl_FilamentInfo_RemainMaterial = nullptr;
    QLabel *lbl_FilamentInfo_PrintMaterial_Value = nullptr, *lbl_FilamentInfo_SerialNo_Value = nullptr,
           *lbl_FilamentInfo_Color_Value = nullptr, *lbl_FilamentInfo_RemainMaterial_Value = nullptr;

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_btn_FilamentInfo_OK_clicked();

private:
    void retranslate();
    void fillValues();
};
