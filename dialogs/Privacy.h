#pragma once

#include <QDialog>
#include <QTimer>

class QLabel;

namespace Ui {
class Privacy;
}

// The privacy-policy consent overlay: a dimming layer over its parent and a
// panel with the policy in the user's language, ALLOW (accepted) and
// DISABLE (rejected). Without its panel it serves as a plain dimming mask.
class Privacy : public QDialog
{
    Q_OBJECT

public:
    explicit Privacy(QWidget *parent = nullptr);
    ~Privacy() override;

    // Sizes the overlay, centres the panel and loads the policy pictures of
    // the language (0 to 12); another index leaves the pictures empty.
    void showPolicy(int width, int height, int language);

    // The policy page of a language and the contact mail link; empty while
    // their settings are unset.
    static QString policyAddress(int language);
    static QString contactAddress();

    Ui::Privacy *form() const { return ui; }
    // The line that says a clicked link has no address set.
    QLabel *linkNoticeLabel() const { return linkNotice; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    int baseContentHeight;
    int baseContent2Height;
    int baseContent2Y;
    Ui::Privacy *ui;
    int languageIndex = 0;
    QLabel *linkNotice = nullptr;  // child of the panel
    QTimer linkNoticeTimer;

    void showLinkNotice(const QString &text);
};
