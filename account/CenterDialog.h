#pragma once

#include <QDialog>

namespace Ui { class CenterDialog; }

// The update dialog: offers a new version with its release note, shows the
// installer download with a cancel button, and its failure.
class CenterDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CenterDialog(QWidget *parent = nullptr);
    ~CenterDialog() override;

    void showNewVersion(QString releaseNote);
    void setDownloadProgress(int read, int total);
    void showDownloadFail();
    bool isDownloadCancelled() const { return downloadCancelled; }

    Ui::CenterDialog *form() const { return ui; }

public slots:
    void on_btn_1_NO_clicked();
    void on_btnCancelDownload_clicked();

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    Ui::CenterDialog *ui;
    bool downloadCancelled = false;
};
