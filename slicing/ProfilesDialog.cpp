#include "slicing/ProfilesDialog.h"

#include "ui_ProfilesDialog.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

const char *const nameFieldNormal =
    "color: #000000;border: 1px solid #B3B3B3;margin-bottom:0px;padding-left: 16px;"
    "background-color: rgb(255, 255, 255);";
const char *const nameFieldInUse =
    "color: #000000;border: 3px solid #e9573f;;margin-bottom:0px;padding-left: 16px;"
    "background-color: rgb(255, 255, 255);";
const char *const saveDisabled = "QPushButton{color: #999999; background-color: #BFBFBF; border:2px solid #BFBFBF;}";
const char *const saveEnabled =
    "QPushButton{color: #ffffff; background-color: #646464; border:1px solid #646464;}"
    "QPushButton::hover {color: #ffffff;background-color: #69cbe3;border:1px solid #449aa6;}"
    "QPushButton:pressed {color: #ffffff;border:1px solid #5cbcca;background-color:#5cbcca;}";

// Characters a file name cannot hold on the systems profiles travel to.
bool hasForbiddenCharacter(const QString &name)
{
    static const QRegularExpression forbidden(QStringLiteral("[\"?*/:^<>|\\\\]"));
    return name.contains(forbidden);
}

} // namespace

ProfilesDialog::ProfilesDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , ui(new Ui::ProfilesDialog)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setSaveEnabled(false);
    ui->lne_profileName->setStyleSheet(QLatin1String(nameFieldNormal));
    ui->lbl_redIcon->hide();
    ui->lbl_HasTaken->hide();
}

ProfilesDialog::~ProfilesDialog()
{
    delete ui;
}

void ProfilesDialog::showPage(int page, int height)
{
    resize(width(), height - 32);
    ui->lne_profileName->setText(QString());
    ui->stackedWidget->setCurrentIndex(page);
    showNameFree();
    results.clear();
}

void ProfilesDialog::focusNameField()
{
    ui->lne_profileName->setFocus();
}

void ProfilesDialog::setCompareProfiles(const QString &first, const QString &second)
{
    ui->btn_profile1->setText(QStringLiteral("#1 - ") + first);
    ui->btn_profile2->setText(QStringLiteral("#2 - ") + second);
}

void ProfilesDialog::showNameFree()
{
    ui->lne_profileName->setStyleSheet(QLatin1String(nameFieldNormal));
    ui->lbl_redIcon->hide();
    ui->lbl_HasTaken->hide();
}

void ProfilesDialog::setSaveEnabled(bool enabled)
{
    ui->btn_ok->setStyleSheet(QLatin1String(enabled ? saveEnabled : saveDisabled));
    ui->btn_ok->setEnabled(enabled);
}

void ProfilesDialog::on_lne_profileName_textChanged(const QString &text)
{
    if (hasForbiddenCharacter(text)) {
        // Setting the field runs this check again on the restored text.
        ui->lne_profileName->setText(acceptedName);
        return;
    }
    acceptedName = text;

    if (text.isEmpty()) {
        showNameFree();
        setSaveEnabled(false);
        ui->btn_ok->setText(tr("SAVE PROFILE"));
        return;
    }
    setSaveEnabled(true);
    if (text == warnedName)
        return;
    showNameFree();
    ui->btn_ok->setText(tr("SAVE PROFILE"));
}

void ProfilesDialog::on_btn_ok_clicked()
{
    const QString name = ui->lne_profileName->text();
    if (name.isEmpty())
        return;
    const QString path = folderPrefix + name + QStringLiteral(".ini");
    const QString displayName = displayPrefix + name;

    if (QFileInfo::exists(path) && ui->btn_ok->text() != tr("Yes")) {
        warnedName = name;
        ui->btn_ok->setText(tr("Yes"));
        ui->lbl_redIcon->show();
        ui->lbl_HasTaken->show();
        ui->lne_profileName->setStyleSheet(QLatin1String(nameFieldInUse));
        ui->lne_profileName->setFocus();
        return;
    }
    results << QStringLiteral("0") << displayName << path;
    close();
}

void ProfilesDialog::on_btn_cancel_clicked()
{
    results << QStringLiteral("1") << QStringLiteral("RuxelZZZ") << QStringLiteral("RuxelZZZ");
    close();
}

void ProfilesDialog::on_btn_profile1_clicked()
{
    choice = 1;
    close();
}

void ProfilesDialog::on_btn_profile2_clicked()
{
    choice = 2;
    close();
}

void ProfilesDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    ui->lne_profileName->setText(QString());

    const bool thai = tr("current_language") == QLatin1String("Thai");
    ui->lbl_HasTaken->setFont(QFont(QStringLiteral("Calibri"), thai ? 11 : 13, QFont::Bold));
    ui->lbl_profileContent->setFont(QFont(QStringLiteral("Calibri"), thai ? 10 : 13, QFont::Bold));
}
