/*
 * Lays a half-transparent layer over the whole dialog and on it a panel with two clickable
 * pictures, the policy and the contact line, and two buttons that end the dialog as accepted or
 * rejected. The form is built first; the constructor then notes the pictures' original sizes and
 * place, from which showPolicy works out the layout of a language. The last index given to
 * showPolicy also decides which policy page a click opens. Addresses are read from the application
 * settings at the moment of the click.
 */
#include "dialogs/Privacy.h"

#include "app/CalibriFont.h"
#include "app/core/AppVersion.h"
#include "dialogs/DialogLook.h"
#include "dialogs/PrivacyForm.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QMouseEvent>
#include <QSettings>
#include <QUrl>

namespace {

// Picture code by language index.
const char *const kPrivacyPictureCodes[] = {"EN", "TW", "CN", "JP", "KR", "SP", "DE", "FR", "IT", "TH", "RU", "PO", "UK"};

// The setting holding the policy page of a language; Thai and Ukranian
// users read the English page.
const char *const kPolicyKeys[] = {"US", "TW", "CN", "JP", "KR", "ES", "DE", "FR", "IT", "US", "RU", "PT", "US"};

// The settings are opened at each call, so a changed address counts from the next click. A missing
// key gives an invalid value and so an empty string, which the callers take as not set.
QString serviceSetting(const QString &key)
{
    return QSettings(voz::settingsOrganisation(), voz::settingsApplication()).value(key).toString();
}

} // namespace

void Ui::Privacy::setupUi(QDialog *dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("Privacy"));
    dialog->resize(864, 465);
    // Made before the panel, so it lies beneath it as an earlier sibling. Alpha 150 of 255 covers
    // about 59 percent of what is behind.
    widget_2 = new QWidget(dialog);
    widget_2->setObjectName(QStringLiteral("widget_2"));
    widget_2->setGeometry(0, 0, 864, 465);
    widget_2->setStyleSheet(QStringLiteral("background-color:rgba(0,0,0,150);"));
    widget = new QWidget(dialog);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setGeometry(110, 70, 631, 331);
    widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    widget->setAutoFillBackground(false);
    // The selector ties the black background to the panel itself; a bare rule would pass on to the
    // labels and buttons in it.
    widget->setStyleSheet(QStringLiteral("QWidget#widget{background-color: rgb(0, 0, 0);}"));

    btn_disable = new QPushButton(widget);
    btn_disable->setObjectName(QStringLiteral("btn_disable"));
    btn_disable->setGeometry(60, 270, 91, 31);
    btn_disable->setStyleSheet(
        QStringLiteral("background-color: transparent; color: rgb(255, 255, 255); border: 1px solid rgb(255, 255, 255);"));
    btn_allow = new QPushButton(widget);
    btn_allow->setObjectName(QStringLiteral("btn_allow"));
    btn_allow->setGeometry(490, 270, 91, 31);
    btn_allow->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255); color: rgb(0, 0, 0);"));
    for (QPushButton *button : {btn_disable, btn_allow}) {
        button->setFont(calibri(11));
        button->setCursor(Qt::PointingHandCursor);
    }

    // Both pictures are set up alike as scaled labels with a hand cursor. The images given here
    // are only the starting ones, as showPolicy clears them and loads those of the language.
    auto picture = [this](const char *name, const QRect &geometry, const char *image) {
        auto *label = new QLabel(widget);
        label->setObjectName(QString::fromLatin1(name));
        label->setGeometry(geometry);
        label->setFont(QFont(QStringLiteral("Calibri")));
        label->setCursor(Qt::PointingHandCursor);
        label->setAutoFillBackground(false);
        label->setPixmap(QPixmap(QString::fromLatin1(image)));
        label->setScaledContents(true);
        label->setOpenExternalLinks(true);
        return label;
    };
    lbl_content = picture("lbl_content", QRect(10, 30, 611, 141), ":/Privacy/Resource/Privacy_TW.png");
    lbl_content->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    lbl_content->setWordWrap(false);
    lbl_content->setMargin(0);
    lbl_content->setIndent(-1);
    lbl_content2 = picture("lbl_content2", QRect(10, 180, 611, 51), ":/Privacy/Resource/Privacy_TW2.png");

    retranslateUi(dialog);
    QObject::connect(btn_disable, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(btn_allow, &QPushButton::clicked, dialog, &QDialog::accept);
    QMetaObject::connectSlotsByName(dialog);
}

void Ui::Privacy::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(QString());
    btn_disable->setText(QCoreApplication::translate("Privacy", "DISABLE"));
    btn_allow->setText(QCoreApplication::translate("Privacy", "ALLOW"));
}

Privacy::Privacy(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::Privacy)
{
    // Flags first: changing them once the form exists repolishes all of it.
    setWindowFlags(Qt::FramelessWindowHint);
    ui->setupUi(this);
    // QLabel has no click signal, so presses on the two pictures are caught in eventFilter.
    ui->lbl_content->installEventFilter(this);
    ui->lbl_content2->installEventFilter(this);
    // Without this the window would paint its own background, and the half-transparent layer would
    // dim that instead of what lies behind.
    setAttribute(Qt::WA_TranslucentBackground);
    ui->lbl_content->setAttribute(Qt::WA_TranslucentBackground);
    ui->lbl_content2->setAttribute(Qt::WA_TranslucentBackground);
    ui->lbl_content->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                             | Qt::LinksAccessibleByKeyboard);
    // Kept from the untouched form so that showPolicy adds its offsets to fixed values; taken from
    // the current geometry, they would add up with each call.
    baseContentHeight = ui->lbl_content->height();
    baseContent2Height = ui->lbl_content2->height();
    baseContent2Y = ui->lbl_content2->y();

    // Between the contact line and the buttons: says that a link has no
    // address to open.
    linkNotice = new QLabel(ui->widget);
    linkNotice->setObjectName(QStringLiteral("lbl_linkNotice"));
    // The contact line ends at 190 + 51 = 241 at its lowest and the buttons begin at 270, so the
    // notice fits from 244 to 266.
    linkNotice->setGeometry(10, 244, 611, 22);
    linkNotice->setAlignment(Qt::AlignCenter);
    linkNotice->setFont(calibri(11));
    linkNotice->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255); background-color: transparent;"));
    linkNotice->hide();
    linkNoticeTimer.setSingleShot(true);
    linkNoticeTimer.setInterval(4000);
    connect(&linkNoticeTimer, &QTimer::timeout, linkNotice, &QWidget::hide);
}

Privacy::~Privacy()
{
    // Frees only the structure of pointers; the widgets are children of the dialog and go with it.
    delete ui;
}

QString Privacy::policyAddress(int language)
{
    // Keeps the index inside the thirteen-entry key table and makes a language without a policy
    // look like an unset address.
    if (language < 0 || language > 12)
        return QString();
    return serviceSetting(QStringLiteral("Services/PrivacyPage/") + QString::fromLatin1(kPolicyKeys[language]));
}

QString Privacy::contactAddress()
{
    return serviceSetting(QStringLiteral("Services/ContactAddress"));
}

void Privacy::showPolicy(int width, int height, int language)
{
    resize(width, height);
    ui->widget_2->resize(width, height);
    // The panel is centred, then raised by 50. With the dialog at 0, 0 and 1200 by 800 in size it
    // goes to 284, 184. The sizes need this-> because the parameters hide width() and height().
    ui->widget->move(x() + (this->width() - ui->widget->width()) / 2,
                     y() + (this->height() - ui->widget->height()) / 2 - 50);
    QFont font(QStringLiteral("Calibri"), 12);
    const QRect r1 = ui->lbl_content->geometry();
    const QRect r2 = ui->lbl_content2->geometry();
    // Stored before the range check, so that after a bad index eventFilter sees it too and neither
    // opens a policy page nor shows a notice for it.
    languageIndex = language;
    ui->lbl_content->clear();
    ui->lbl_content2->clear();
    if (language < 0 || language > 12)
        return;

    // Extra height of the policy picture (-1: unchanged) and whether the
    // contact line keeps its form place (row 1 to 3) or sits 10 lower.
    static const int contentExtra[] = {10, -1, -1, -1, 0, 20, 10, 20, 15, 10, 20, 15, 20};
    const int extra = contentExtra[language];
    // Index 5 gets 141 + 20 = 161 pixels; index 4 adds 0 and so returns to the form's 141.
    if (extra >= 0)
        ui->lbl_content->setGeometry(r1.x(), r1.y(), r1.width(), baseContentHeight + extra);
    if (language >= 1 && language <= 3)
        ui->lbl_content2->setGeometry(r2.x(), baseContent2Y, r2.width(), baseContent2Height);
    else if (language >= 4)
        ui->lbl_content2->setGeometry(r2.x(), baseContent2Y + 10, r2.width(), baseContent2Height);
    font.setPointSize(8);
    if (language == 5)
        ui->btn_disable->setFont(font);
    else if (language == 9)
        ui->btn_allow->setFont(font);

    const QString base = QStringLiteral(":/Privacy/Resource/Privacy_") + QString::fromLatin1(kPrivacyPictureCodes[language]);
    ui->lbl_content->setPixmap(QPixmap(base + QStringLiteral(".png")));
    ui->lbl_content2->setPixmap(QPixmap(base + QStringLiteral("2.png")));
}

// A left press on the policy opens the policy page, on the contact line a
// new mail; while the address is unset, a line on the panel says so for a
// few seconds. Both presses are swallowed.
bool Privacy::eventFilter(QObject *watched, QEvent *event)
{
    // The type is tested first, as the cast holds only for a mouse event.
    if (event->type() != QEvent::MouseButtonPress
        || static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
        return QDialog::eventFilter(watched, event);
    if (watched == ui->lbl_content) {
        const QString page = policyAddress(languageIndex);
        if (!page.isEmpty())
            QDesktopServices::openUrl(QUrl(page));
        else if (languageIndex >= 0 && languageIndex <= 12)  // another index shows no policy to click
            showLinkNotice(tr("The privacy policy page is not configured."));
        return true;
    }
    if (watched == ui->lbl_content2) {
        const QString contact = contactAddress();
        if (!contact.isEmpty())
            QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + contact));
        else
            showLinkNotice(tr("The contact address is not configured."));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void Privacy::showLinkNotice(const QString &text)
{
    linkNotice->setText(text);
    linkNotice->show();
    // Starting a running timer begins the 4 seconds anew, so a second click keeps the notice up
    // for the full time.
    linkNoticeTimer.start();
}

void Privacy::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // The visible change is in the button texts; the pictures carry their own words and change
    // through showPolicy.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
