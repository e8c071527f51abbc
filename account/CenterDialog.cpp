/*
 * Switches the update dialog between its three pages: 0 offers the version, 1 shows the download,
 * 2 reports the failure. The widgets belong to the Ui object, and the methods here set texts,
 * fonts and the current page. The downloadCancelled flag ties them together: cancel and failure
 * both set it, and from then on setDownloadProgress no longer brings up page 1.
 */
#include "account/CenterDialog.h"

#include "account/CenterDialogForm.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QScreen>

namespace {
QString currentLanguage()
{
    // Each translation supplies its own language name under this key; without a translation the
    // key itself comes back and matches no language.
    return QCoreApplication::translate("CenterDialog", "current_language");
}
} // namespace

CenterDialog::CenterDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::CenterDialog)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::Popup);
    // The dialog is larger than its pages, so the area around them has to show through.
    setAttribute(Qt::WA_TranslucentBackground);
    ui->stackedWidget->setCurrentIndex(0);
    static const QStringList smaller = {"Japanese", "Spanish", "German", "French",
                                        "Italian", "Russian", "Portuguese", "Ukranian"};
    ui->lbl_1_TitleContent_alert->setFont(QFont(QStringLiteral("Calibri"), smaller.contains(currentLanguage()) ? 10 : 11));
}

CenterDialog::~CenterDialog()
{
    delete ui;
}

void CenterDialog::showNewVersion(QString releaseNote)
{
    ui->stackedWidget->setGeometry(0, 0, 470, 440);
    ui->lbl_1_ReleaseNote->setText(releaseNote);
    if (currentLanguage() == QLatin1String("Japanese")) {
        ui->lbl_1_TitleContent->setFont(QFont(QStringLiteral("Calibri"), 9));
        ui->lbl_2_Progress->setFont(QFont(QStringLiteral("Calibri"), 9));
        ui->lbl_1_ReleaseNote->setFont(QFont(QStringLiteral("Calibri"), 10));
    } else {
        ui->lbl_1_ReleaseNote->setFont(QFont(QStringLiteral("Calibri"), 12));
    }
    const qreal dpi = screen() ? screen()->logicalDotsPerInchX() : 96;
    // For example, a 12 point font becomes 10 at 120 dpi and 9 at 144 dpi; at 96 dpi it stays 12.
    const int lower = dpi > 132 ? 3 : dpi > 96 ? 2 : 0;
    if (lower > 0) {
        for (QWidget *widget : findChildren<QWidget *>()) {
            if (!qobject_cast<QLabel *>(widget) && !qobject_cast<QPushButton *>(widget))
                continue;
            QFont font = widget->font();
            font.setPointSize(font.pointSize() - lower);
            widget->setFont(font);
        }
    }
    ui->stackedWidget->setCurrentIndex(0);
}

void CenterDialog::setDownloadProgress(int read, int total)
{
    // The maximum goes first because QProgressBar ignores a value outside its range. A total of 0
    // shows the bar as busy.
    ui->pro_2->setMaximum(total);
    ui->pro_2->setValue(read);
    // Progress that arrives after a cancel or a failure still moves the bar but must not reopen
    // the page.
    if (ui->stackedWidget->currentIndex() != 1 && !downloadCancelled) {
        ui->stackedWidget->setGeometry(0, 0, 470, 200);
        ui->stackedWidget->setCurrentIndex(1);
    }
}

void CenterDialog::showDownloadFail()
{
    if (currentLanguage() == QLatin1String("Japanese")) {
        ui->lbl_1_TitleContent->setFont(QFont(QStringLiteral("Calibri"), 9));
        ui->lbl_3_Fail->setFont(QFont(QStringLiteral("Calibri"), 9));
    }
    downloadCancelled = true;
    ui->stackedWidget->setCurrentIndex(2);
}

// Connected by connectSlotsByName in setupUi, so the slot's name must follow the button's object
// name. It only raises the flag, which the downloading side reads through isDownloadCancelled().
void CenterDialog::on_btnCancelDownload_clicked()
{
    downloadCancelled = true;
}

void CenterDialog::on_btn_1_NO_clicked()
{
    hide();
}

void CenterDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    if (currentLanguage() == QLatin1String("Japanese")) {
        ui->lbl_1_TitleContent->setFont(QFont(QStringLiteral("Calibri"), 11));
        ui->lbl_2_Progress->setFont(QFont(QStringLiteral("Calibri"), 11));
    }
}

void CenterDialog::keyPressEvent(QKeyEvent *event)
{
    // Escape does nothing during a download. The base class isn't called, so QDialog's own
    // handling of Escape and Enter doesn't run either.
    if (event->key() == Qt::Key_Escape && isVisible() && ui->stackedWidget->currentIndex() != 1)
        hide();
}
