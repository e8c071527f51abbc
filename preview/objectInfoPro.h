#pragma once

#include "records/ModelTables.h"
#include "records/PrintFileInfo.h"
#include "records/PrinterModelRecord.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QStackedWidget;
class QScrollArea;

// A panel that shows a print file's parameters in words, in a detailed (pro)
// layout and a short (basic) one, with nozzle buttons for the two files of a
// synchronised print.
class objectInfoPro : public QWidget
{
    Q_OBJECT

public:
    explicit objectInfoPro(QWidget *parent = nullptr);
    ~objectInfoPro() override;

    // Mode 1 and 2: pro layout of nozzle 1 and 2; 3 and 4: basic layout.
    void setPrintFileInfo(PrintFileInfo info, PrinterModelList models, int mode);
    // Marks the shown nozzle: its buttons are disabled (drawn as chosen).
    void switchNozzleInfo(int nozzle);

    QString materialNameById(int id) const;
    QString printerDisplayName(QString code) const;
    void setPrintFilePrinter(QString code);

    // The form's widgets, built in code.
    struct Form
    {
        QStackedWidget *stackedWidget = nullptr;
        QWidget *page_Advanced = nullptr;
        QWidget *page_Basic = nullptr;
        QWidget *scrollAreaWidgetContents = nullptr;   // pro rows
        QWidget *scrollAreaWidgetContents_b = nullptr; // basic rows
        QPushButton *btn_objectInfo_sync1 = nullptr;
        QPushButton *btn_objectInfo_sync2 = nullptr;
        QPushButton *btn_objectInfo_sync1_basic = nullptr;
        QPushButton *btn_objectInfo_sync2_basic = nullptr;
        void setupUi(objectInfoPro *panel);
        void retranslateUi(objectInfoPro *panel);
    };
    Form *form() const { return ui; }
    // A widget of the form by object name; nullptr when there is none.
    QLabel *label(const char *name) const;
    QWidget *widget(const char *name) const;

    PrintFileInfo printFileInfo;
    PrinterModelRecord printFilePrinter;
    PrinterModelList printerModels;
    ModelNameTable modelNameTable;
    ModelCodeTable modelCodeTable;
    QString printFileModelCode;

signals:
    void switchInfo(int nozzle);

public slots:
    void on_btn_objectInfo_sync1_clicked();
    void on_btn_objectInfo_sync2_clicked();
    void on_btn_objectInfo_sync1_basic_clicked();
    void on_btn_objectInfo_sync2_basic_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void showPrintSettings();
    // Steps of the pass; see objectInfoPro_settings.cpp and _rows.cpp.
    void showPreviewPicture();
    void resetValueLabels();
    void showMaterial();
    void showInfillDensity();
    void showShells();
    void showSpeedWord();
    void showBrimSupportRaftRows();
    void showProcessRows();
    void showTemperatureRows();
    void showSpeedRows();
    // A speed in mm/s, doubled for the models that store half figures.
    void showSpeed(const char *name, const QString &value) const;
    void showRetractionRows();
    void showLayerAndRatioRows();
    void showMachineRows();
    void showModelDependentRows();

    void setText(const char *name, const QString &text) const;
    void setTexts(std::initializer_list<const char *> names, const QString &text) const;
    void setShown(std::initializer_list<const char *> names, bool shown) const;

    Form *ui = nullptr;
    // Derived once per pass.
    QString recordCode;
    bool doubleHead = false;
    bool bothNozzles = false;
    int nozzle1Position = -1;
    int nozzle2Position = -1;
};
