// The main window's offer of the rating dialog.

#include "app/RedEzuzaru.h"

#include "app/ModalWithoutLoop.h"
#include "app/core/ProcessState.h"
#include "history/RatingDialog.h"

#include <QSettings>

void RedEzuzaru::CheckRating()
{
    const QSettings consent(QStringLiteral("VAZoreveDevor"), QStringLiteral("dizazevozu"));
    if (!consent.value(QStringLiteral("FeedBack"), false).toBool())
        return;
    if (!currentPrinter.RateHistory)
        return;
    // Offered already and still shown: the user answers that one.
    if (ratingDialog->isVisible())
        return;
    collectRatingFiles();
    if (!ratingDue)
        return;
    QSettings(QStringLiteral("VOZazaro"), QStringLiteral("dizazevozu")).setValue(QStringLiteral("RateHistory"), true);
    ratingDialog->move(2, 30);
    ratingDialog->clearCopySetting();
    ratingDialog->setDialogHeight(height());
    if (ratingDialog->showForPrint(ratingDateTimeText, ratingPicturePath, ratingRecordPath,
                                   QVector<PrinterModelRecord>(printerModels.begin(), printerModels.end()))
        == voz::WaitEnd::Closing)
        return;
    ratingDialog->setModal(true);
    // Without a loop of its own (see ModalWithoutLoop.h): the rating comes
    // after a click on the dashboard, which may lie in a model's open.
    voz::showModalWithoutLoop(*ratingDialog, [this](int) {
        if (!ratingDialog->getCopySetting().isEmpty())
            readTheLastSlicerSetting(ratingDialog->getCopySetting(), QString());
    });
}
