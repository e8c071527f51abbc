#pragma once

#include "history/HistoryRows.h"
#include "history/SliceParaHistory.h"

#include <QPixmap>
#include <QVector>
#include <QWidget>

namespace Ui {
class RatePrintList;
}

// One row of the print-history table: a record (picture, name, printer,
// material, finish time, print time, stars, apply and detail buttons) or,
// in header mode, the column titles with their sort buttons and the filter
// button. It reports clicks through signals; the window acts on them.
class RatePrintList : public QWidget
{
    Q_OBJECT

public:
    explicit RatePrintList(QWidget *parent = nullptr);
    ~RatePrintList() override;

    void setMode(bool header, int width);
    void fillRow(const HistoryEntryTexts &texts);

    Ui::RatePrintList *form() const { return ui; }
    // The record's slice settings, read from its file when first asked for:
    // a page shows many rows, and only an opened row needs them.
    const QVector<_SliceParaHistory_t> &entries() const;

signals:
    void slicingSetting(QVector<_SliceParaHistory_t> settings);
    void h_ParaSetting(QVector<QString> paths);
    void getImage(QPixmap picture);
    void CallbackFilter();
    void CallbackDownName(int code);
    void getFileName(QString path);

public slots:
    void on_btn_Detail_clicked();
    void on_btn_Copy_clicked();
    void on_btn_Filter_clicked();
    void on_btn_UpName_clicked() { emit CallbackDownName(0); }
    void on_btn_DownName_clicked() { emit CallbackDownName(1); }
    void on_btn_UpPrinter_clicked() { emit CallbackDownName(2); }
    void on_btn_DownPrinter_clicked() { emit CallbackDownName(3); }
    void on_btn_UpMaterial_clicked() { emit CallbackDownName(4); }
    void on_btn_DownMaterial_clicked() { emit CallbackDownName(5); }
    void on_btn_UpFinishedat_clicked() { emit CallbackDownName(6); }
    void on_btn_DownFinishedat_clicked() { emit CallbackDownName(7); }
    void on_btn_UpPrintTime_clicked() { emit CallbackDownName(8); }
    void on_btn_DownPrintTime_clicked() { emit CallbackDownName(9); }
    void on_btn_UpRating_clicked() { emit CallbackDownName(10); }
    void on_btn_DownRating_clicked() { emit CallbackDownName(11); }

private:
    void showRating();
    // The picture at path, decoded smaller when it is much larger than size.
    static QPixmap thumbnail(const QString &path, const QSize &size);
    // Smaller fonts on dense screens, for top's children (and top itself
    // when it is not the row).
    void reduceFonts(QWidget *top);

    Ui::RatePrintList *ui;
    QString jsonPath;
    mutable QVector<_SliceParaHistory_t> settings;
    mutable bool settingsRead = false;
    QVector<QString> copyPaths;
    QString recordPath;
    QString picturePath;
    QString shownName;
    int rating = 0;
    // The whole preview picture, read when the detail is first opened.
    QPixmap preview;
};
