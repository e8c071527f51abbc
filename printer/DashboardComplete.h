#pragma once

#include <QString>
#include <QWidget>

class QEvent;
class QLabel;
class QPushButton;

// The dashboard's page of a finished print: a picture of the printer family,
// the request to remove the print, and links to printing tips and the online
// model gallery.
class DashboardComplete : public QWidget
{
    Q_OBJECT

public:
    explicit DashboardComplete(QWidget *parent = nullptr);
    ~DashboardComplete() override;
    // Chooses the picture by the selected printer's model-code list.
    void setPrinterImage(QString models);
    // The picture setPrinterImage chose.
    static QString pictureForModels(const QString &models);

    QString printerImage;
    QLabel *lbl_CompletePrinter = nullptr, *lblComleteMsg1 = nullptr, *lblComleteMsg2 = nullptr,
           *lblComleteMsg3 = nullptr, *label_5 = nullptr;
    QPushButton *btn_FindMoreTips = nullptr, *btn_OnlineGallery = nullptr;

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_btn_FindMoreTips_clicked();
    void on_btn_OnlineGallery_clicked();

private:
    void retranslate();
    void applyFonts();
};
