/*
 * Builds one row of a printer list: a text label, with an icon label in front of it on the
 * add-device row. setRow creates the labels and the layout, picks text, colours and margins from
 * rowType, and then lets a few special names override that choice. Call it once per row, since
 * each call makes new labels and a widget holds only one layout.
 */
#include "printer/PrinterList.h"


#include <QApplication>
#include <QDesktopWidget>
#include <QHBoxLayout>
#include <QLabel>

namespace {

// Point size of the desktop's density band: up to 96, 97 to 132, above 132 dpi.
int byDensity(int normal, int medium, int high)
{
    // Points grow with the dpi, so denser screens get fewer of them: 14 points at 96 dpi are about
    // 19 pixels, 12 at 120 dpi are 20 and 9 at 144 dpi are 18.
    const int dpi = QApplication::desktop()->logicalDpiX();
    return dpi <= 96 ? normal : dpi <= 132 ? medium : high;
}

} // namespace

PrinterList::PrinterList(QWidget *parent)
    : QWidget(parent)
{
}

PrinterList::~PrinterList() = default;

void PrinterList::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
}

void PrinterList::setRow(QPixmap icon, QString name, int rowType, QString detail, QString address, QString suffix)
{
    textLabel = new QLabel(this);
    textLabel->setTextFormat(Qt::PlainText);
    textLabel->setStyleSheet(QStringLiteral(
        "QLabel{color:black;background-color:transparent;}QLabel:hover { background-color: rgb(105,203,227);color: white; }"));
    textLabel->setAlignment(Qt::AlignVCenter);
    textLabel->setContentsMargins(10, 0, 0, 0);
    rowLayout = new QHBoxLayout(this);
    QFont font(QStringLiteral("Calibri"), byDensity(14, 12, 9));
    font.setBold(true);
    textLabel->setFont(font);

    if (rowType == 2) {
        textLabel->setAlignment(Qt::AlignCenter);
        textLabel->setStyleSheet(QStringLiteral("QLabel{color:black;background-color:rgb(100,100,100);}"));
        textLabel->setPixmap(icon);
        // The name is compared untranslated here, so callers pass the English text and the row
        // translates it. Setting a text makes the label drop the pixmap, so this header shows
        // words and the others show their icon.
        if (name == QLatin1String("My Printers")) {
            textLabel->setFont(QFont(QStringLiteral("Calibri"), byDensity(12, 10, 7)));
            textLabel->setStyleSheet(QStringLiteral("QLabel{color:white;background-color:rgb(100,100,100);}"));
            textLabel->setText(tr("My Printers"));
        }
        rowLayout->addWidget(textLabel);
        setLayout(rowLayout);
        return;
    }

    textLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    textLabel->setWordWrap(true);
    // Type 0 puts detail in brackets on a second line, type 3 shows the name alone, and the
    // remaining types use address followed by suffix: "Lab", "X" and "*" give "Lab", then "(X)*".
    if (rowType == 0)
        textLabel->setText(name + QStringLiteral("\n(") + detail + QLatin1Char(')'));
    else if (rowType == 3)
        textLabel->setText(name);
    else
        textLabel->setText(name + QStringLiteral("\n(") + address + QLatin1Char(')') + suffix);

    // Unlike the two English names, this one is matched in its translated form, so the caller has
    // to pass it already translated into the current language.
    const bool addDevice = name == tr("Add Device (AP mode)");
    if (name == QLatin1String("Manage Printers")) {
        textLabel->setStyleSheet(QStringLiteral("QLabel{color:rgb(92,102,108);background-color:Transparent;}"));
        textLabel->setText(tr("Manage Printers...  "));
        textLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    } else if (addDevice) {
        iconLabel = new QLabel(this);
        iconLabel->setScaledContents(true);
        iconLabel->setFixedSize(24, 24);
        iconLabel->setStyleSheet(QStringLiteral("QLabel{color:Transparent;background-color:Transparent;}"));
        iconLabel->setPixmap(QPixmap(QStringLiteral(":/REDEzuzaru/Resource/icon-plus@2x.png")));
        rowLayout->addWidget(iconLabel);
        textLabel->setAlignment(Qt::AlignVCenter);
        textLabel->setText(tr("Add Device (AP mode)"));
        const QString language = QCoreApplication::translate("RedEzuzaru", "current_language");
        // The language name comes from the translation itself and must match these spellings
        // exactly. Without a translation the key comes back, neither name matches and the size
        // stays as it was.
        const int smaller = language == QLatin1String("Russian") || language == QLatin1String("Ukranian") ? 1 : 0;
        QFont addFont(QStringLiteral("Calibri"), byDensity(14, 12, 9) - smaller);
        addFont.setBold(true);
        textLabel->setFont(addFont);
    }
    rowLayout->addWidget(textLabel);
    if (rowType == 3) {
        rowLayout->setContentsMargins(addDevice ? QMargins(10, 0, 0, 0) : QMargins(5, 10, 0, 0));
        rowLayout->setSpacing(addDevice ? 0 : 1);
    } else {
        rowLayout->setSpacing(1);
        rowLayout->setContentsMargins(5, 0, 0, 0);
    }
    setLayout(rowLayout);
}
