#pragma once

#include <QDialog>
#include <QStringList>

namespace Ui {
class ProfilesDialog;
}

// The prompt behind the slicing panel's profile buttons: names a new profile
// (and confirms replacing an existing file), confirms a deletion, or picks
// which of two differing profiles serves as the reference. It writes and
// deletes nothing; its owner shows it and reads the outcome once it has
// closed.
class ProfilesDialog : public QDialog
{
    Q_OBJECT

public:
    enum Page { NamePage = 0, DeletePage = 1, ReferencePage = 2 };

    explicit ProfilesDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~ProfilesDialog() override;

    // Resets the name page, empties the outcome and shows page; the dialog
    // takes the owner's height less 32.
    void showPage(int page, int height);
    void focusNameField();
    void setCompareProfiles(const QString &first, const QString &second);

    // Name page outcome: "0", display name, file path when saved; "1",
    // "RuxelZZZ", "RuxelZZZ" after CANCEL; empty when dismissed otherwise.
    QStringList resultList() const { return results; }
    // Reference page: 1 or 2, kept from one prompt to the next.
    int referenceChoice() const { return choice; }

    // Set by the owner before the name page: the profile file path and the
    // display name, each without the typed name.
    QString folderPrefix;
    QString displayPrefix;

    Ui::ProfilesDialog *form() const { return ui; }

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_lne_profileName_textChanged(const QString &text);
    void on_btn_ok_clicked();
    void on_btn_cancel_clicked();
    void on_btn_profile1_clicked();
    void on_btn_profile2_clicked();

private:
    void showNameFree();
    void setSaveEnabled(bool enabled);

    int choice = 1;
    Ui::ProfilesDialog *ui;
    QStringList results;
    QString warnedName;
    QString acceptedName;
};
