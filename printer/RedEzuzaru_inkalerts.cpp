// Warnings about consumables before a print: low spools, low or missing ink
// cartridges, cartridges left in for a job without ink, and a print file
// whose ink type does not fit the cartridges.

#include "app/RedEzuzaru.h"

#include "app/ModalWithoutLoop.h"
#include "app/core/ProcessState.h"
#include "dialogs/MaskDialog.h"
#include "printer/InkIndicatorStyles.h"
#include "printer/PrinterInfo.h"
#include "records/ModelCodeTests.h"
#include "slicing/SliceRunFlags.h"

#include <QDate>
#include <QPixmap>
#include <QSettings>
#include <cmath>

namespace {

using modelcodes::containsAny;
using modelcodes::startsWithAny;

// Percentage left on a spool; -1 when its length is unknown.
int spoolPercent(const QString &remaining, int totalLength)
{
    if (totalLength == 0)
        return -1;
    return int(std::floor(remaining.toDouble() / totalLength * 100 + 0.5));
}

// The ink-care page's "Don't show me today" keeps its tick from one showing
// to the next, whichever overlay shows it.
void prepareInkNotice(MaskDialog &dialog, int notice, const QStringList &texts, bool dontShowTicked)
{
    dialog.setDontShowTodayTicked(dontShowTicked);
    if (notice == 8)
        dialog.showShoppingNotice(texts.value(0));
    else if (notice == 10)
        dialog.showTwoTextNotice(texts.value(0), texts.value(1));
    else
        dialog.showNotice(notice);
    dialog.move(0, 29);
}

// An accepted shopping notice opens the shop; an accepted ink-care page
// remembers "Don't show me today".
void takeInkNoticeAnswer(MaskDialog &dialog, int notice, int result)
{
    if (result == 1 && (notice == 8 || notice == 10))
        dialog.confirmNotice(8);
    else if (result == 1 && notice == 5)
        dialog.confirmNotice(5);
}

} // namespace

void RedEzuzaru::runInkNotice(int notice, const QStringList &texts)
{
    if (!inkNoticeAnswer) {
        queueInkNotice(notice, texts);
        return;
    }
    prepareInkNotice(*maskDialog, notice, texts, inkDontShowTicked);
    const int result = inkNoticeAnswer(notice, texts);
    inkDontShowTicked = maskDialog->dontShowTodayTicked();
    takeInkNoticeAnswer(*maskDialog, notice, result);
}

void RedEzuzaru::queueInkNotice(int notice, const QStringList &texts)
{
    const QPair<int, QStringList> entry(notice, texts);
    if (inkNoticeOnScreen == entry || inkNoticesWaiting.contains(entry))
        return;
    inkNoticesWaiting.append(entry);
    if (inkNoticeOnScreen.first < 0)
        showNextInkNotice();
}

void RedEzuzaru::showNextInkNotice()
{
    inkNoticeOnScreen = {-1, {}};
    if (inkNoticesWaiting.isEmpty())
        return;
    inkNoticeOnScreen = inkNoticesWaiting.takeFirst();
    const int notice = inkNoticeOnScreen.first;
    MaskDialog *dialog = makeNoticeOverlay();
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    prepareInkNotice(*dialog, notice, inkNoticeOnScreen.second, inkDontShowTicked);
    voz::showModalWithoutLoop(*dialog, [this, dialog, notice](int result) {
        inkDontShowTicked = dialog->dontShowTodayTicked();
        takeInkNoticeAnswer(*dialog, notice, result);
        showNextInkNotice();
    });
}

bool RedEzuzaru::showColorInkAlert()
{
    QToolButton *captions[4] = {lbl_ink_C, lbl_ink_M, lbl_ink_Y, lbl_ink_K};
    QLabel *marks[4] = {lbl_Notice_CurrentInk_C, lbl_Notice_CurrentInk_M, lbl_Notice_CurrentInk_Y,
                        lbl_Notice_CurrentInk_K};
    for (int i = 0; i < 4; ++i) {
        captions[i]->setStyleSheet(QLatin1String(kInkIndicatorNormal));
        marks[i]->hide();
    }
    const QString code = currentModelCode();
    const bool connected = printerInfo->isConnected;
    QString filamentMessage;
    bool low1 = false, low2 = false;
    if (connected) {
        const int p1 = spoolPercent(printerInfo->filament1Remaining, printerInfo->filament1TotalLength);
        const QString tagless = QStringLiteral("--------------");
        low1 = p1 >= 0 && p1 < 30 && printerInfo->filament1Serial != tagless;
        filamentMessage = tr("Cartridge 1 is low on filament.(%1)").arg(QString::number(p1) + QLatin1Char('%'));
        if (printerInfo->filament1Remaining.toDouble() <= 0) {
            btn_Print->setEnabled(false);
            filamentMessage = tr("Cartridge 1 is low on filament.(%1)").arg(QStringLiteral("0%"));
        }
        if (code.contains(QLatin1String("zu1DA3V0"))) {
            const int p2 = spoolPercent(printerInfo->filament2Remaining, printerInfo->filament2TotalLength);
            low2 = p2 >= 0 && p2 < 30 && printerInfo->filament2Serial != tagless;
            const QString percent2 = QString::number(p2) + QLatin1Char('%');
            if (low2)
                filamentMessage = low1 ? filamentMessage + tr("\nCartridge 2 is low on filament.(%1)").arg(percent2)
                                       : tr("Cartridge 2 is low on filament.(%1)").arg(percent2);
        }
    }
    lbl_NoticeEstimated_K->hide();

    const bool colourPrinter = containsAny(code, {"ts1CP0A0", "ts1CPSA0", "ts1MWCA0", "ts1JCXA0", "vo1VE7D0"});
    // Whether this job prints ink: the last slice's colour switch, or the
    // colour model of the print file opened since.
    if (colourPrinter && connected && colorInkjetPrint) {
        const InkCartridgeInfo &ink = printerInfo->inkCartridges;
        const QPixmap empty(QStringLiteral(":/REDEzuzaru/Resource/kcmy_zero.png"));
        const auto low = [](const QString &serial, const QString &remaining) {
            return serial == QLatin1String("XXX") || remaining.toDouble() <= 20;
        };
        QString letters;
        if (low(ink.serialNumberK, printerInfo->remainInkK)) {
            if (code.contains(QLatin1String("ts1MWCA0"))) {
                lbl_current_ink_K->hide();
                lbl_Notice_CurrentInk_K->hide();
            } else {
                lbl_current_ink_K->show();
                lbl_NoticeEstimated_K->show();
                lbl_Notice_CurrentInk_K->show();
                lbl_current_ink_K->setPixmap(empty);
                letters += QStringLiteral("K,");
            }
        }
        const struct
        {
            QString serial, remaining;
            QToolButton *caption;
            QLabel *mark, *picture;
            const char *style, *letter;
        } colours[] = {
            {ink.serialNumberC, printerInfo->remainInkC, lbl_ink_C, lbl_Notice_CurrentInk_C, lbl_current_ink_C,
             kInkIndicatorNormal, "C,"},
            {ink.serialNumberM, printerInfo->remainInkM, lbl_ink_M, lbl_Notice_CurrentInk_M, lbl_current_ink_M,
             kInkIndicatorAlarm, "M,"},
            {ink.serialNumberY, printerInfo->remainInkY, lbl_ink_Y, lbl_Notice_CurrentInk_Y, lbl_current_ink_Y,
             kInkIndicatorAlarm, "Y,"},
        };
        for (const auto &c : colours) {
            if (!low(c.serial, c.remaining))
                continue;
            c.caption->setStyleSheet(QLatin1String(c.style));
            c.mark->show();
            lbl_NoticeEstimated_K->show();
            c.picture->setPixmap(empty);
            letters += QLatin1String(c.letter);
        }

        if (!letters.isEmpty()) {
            const auto zero = [](const QString &v) { return v.toDouble() == 0; };
            if (startsWithAny(code, {"ts1CP0A0", "ts1CPSA0", "ts1JCXA0", "vo1VE7D0"})) {
                if (zero(printerInfo->remainInkC) && zero(printerInfo->remainInkM) && zero(printerInfo->remainInkY)
                    && zero(printerInfo->remainInkK))
                    btn_Print->setEnabled(false);
            } else if (code.startsWith(QLatin1String("ts1MWCA0")) && zero(printerInfo->remainInkC)
                       && zero(printerInfo->remainInkM) && zero(printerInfo->remainInkY)) {
                btn_Print->setEnabled(false);
            }
            letters.chop(1);
            const QString inkMessage = tr("Insufficient ink, please replace (%1) ink cartridges.").arg(letters);
            if (low1)
                runInkNotice(10, {inkMessage, filamentMessage});
            else
                runInkNotice(8, {inkMessage});
        } else {
            QSettings settings(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu"));
            const QDate silenced = settings.value(QStringLiteral("ColorInkCHKDate")).toDate();
            if (!silenced.isValid() || QDate::currentDate() > silenced)
                runInkNotice(5, {});
            if (low1)
                runInkNotice(8, {filamentMessage});
        }

        if (!colorPackageLoaded && letters.isEmpty() && containsAny(code, {"ts1CP0A0", "ts1CPSA0", "ts1JCXA0", "vo1VE7D0"})
            && ink.serialNumberC.size() >= 9) {
            bool fits;
            if (!printFileInfo.inkType.isEmpty())
                fits = printFileInfo.inkType == getInkType();
            else
                fits = code.contains(QLatin1String("ts1CP0A0")) && ink.serialNumberC.at(8).toUpper() == QLatin1Char('K');
            if (!fits) {
                setBeforePrintMessage(tr("It looks like you are using an older version of DEZadiderar software to "
                                         "prepare this file, print quality may be affected. We recommend updating to "
                                         "the latest software version and re-slicing this file to ensure optimal "
                                         "print quality."),
                                      Qt::PlainText);
                BeforePrintErrorWidget->show();
                line_warning->show();
                btn_Print->setEnabled(false);
            }
        }
    } else if (colourPrinter && connected) {
        const bool anyAvailable = printerInfo->inkAvailableC != 0 || printerInfo->inkAvailableM != 0
                                  || printerInfo->inkAvailableY != 0 || printerInfo->inkAvailableK != 0
                                  || printerInfo->inkAvailable != 0;
        if (anyAvailable) {
            btn_Print->setEnabled(false);
            runInkNotice(7, {});
            return true;
        }
        if (low1)
            runInkNotice(8, {filamentMessage});
    } else if (connected && (low1 || low2)) {
        runInkNotice(8, {filamentMessage});
    }
    return false;
}
