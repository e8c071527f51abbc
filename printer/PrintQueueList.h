#pragma once

#include <QString>
#include <QWidget>

class QEvent;
class QLabel;
class QPushButton;
class VerifyDialog;

// One job row of the print-server queue: picture, state, name, size, print
// time and identifier, a lock for owned jobs and an action overlay with pause
// or resume, delete and move to the top. Owner actions carry the job owner's
// account with an empty password, or once the account and password the user
// verified on this row.
class PrintQueueList : public QWidget
{
    Q_OBJECT

public:
    explicit PrintQueueList(QWidget *parent = nullptr);
    ~PrintQueueList() override;

    // ownerAccount shows the lock and goes with owner actions until the user verifies.
    void setJob(const QString &jobId, const QString &fileName, const QString &sizeText, int jobStatus,
                const QString &printTime, const QString &picturePath, const QString &ownerAccount);

    QString account() const { return m_account; }
    bool hasPassword() const { return !m_password.isEmpty(); }
    VerifyDialog *verifyDialog() const { return m_verify; }

    QWidget *widget_mask = nullptr;
    QPushButton *btn_lock = nullptr, *btn_printEditor = nullptr, *btn_printEditor_mask = nullptr,
                *btn_pause = nullptr, *btn_resume = nullptr, *btn_delete = nullptr, *btn_orderTop = nullptr,
                *btn_printEditor_mask_in = nullptr;
    QLabel *lbl_modelPreview = nullptr, *lbl_printingStatus_w = nullptr, *lbl_printingStatus_p = nullptr,
           *lbl_printingStatus_e = nullptr, *lbl_printName = nullptr, *lbl_printSize = nullptr,
           *lbl_printSizValue = nullptr, *lbl_printTime = nullptr, *lbl_printTimeValue = nullptr,
           *lbl_jobId = nullptr;

signals:
    void doAction();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_btn_printEditor_mask_clicked();
    void on_btn_printEditor_mask_in_clicked();
    void on_btn_printEditor_clicked();
    void on_btn_pause_clicked();
    void on_btn_resume_clicked();
    void on_btn_delete_clicked();
    void on_btn_orderTop_clicked();
    void on_btn_lock_clicked();

private:
    void setupForm();
    void retranslate();
    int jobNumber() const;
    // Runs one owner action, then goes back to the owner's account and forgets the typed password.
    void sendOwnerAction(int (*action)(int, const char *, const char *));

    VerifyDialog *m_verify = nullptr;
    QString m_jobId;
    QString m_fileName;
    QString m_owner;
    QString m_account;
    QString m_password;
};
