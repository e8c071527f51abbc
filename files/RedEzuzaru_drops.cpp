// Files dropped on the main window: model and print files go through the
// add-file command without its dialog, one after the other; a picture goes
// to the rating dialog when it is shown.
#include "app/RedEzuzaru.h"

#include "files/core/ModelOpenFlow.h"
#include "history/RatingDialog.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>

namespace {

bool isDroppableSuffix(const QString &suffix)
{
    static const QStringList accepted = {"stl", "obj", "ply", "amf", "3w", "3cp",
                                         "gcode", "3mf", "igs", "iges", "stp", "step", "fav", "wrl"};
    return accepted.contains(suffix);
}

}  // namespace

void RedEzuzaru::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasFormat(QStringLiteral("text/uri-list")) && !modelOpenFlow().busy && !exportBusy
        && !smartLandingActive)
        event->acceptProposedAction();
}

void RedEzuzaru::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // One refusal for the whole drop of files while a print is under way.
    if (!urls.isEmpty() && isDroppableSuffix(QFileInfo(urls.first().toLocalFile()).suffix().toLower())
        && printTransferKeepsThePage())
        return;
    for (const QUrl &url : urls) {
        const QString path = url.toLocalFile();
        if (path.isEmpty())
            break;
        if (!isDroppableSuffix(QFileInfo(path).suffix().toLower())) {
            if (ratingDialog && ratingDialog->isVisible())
                ratingDialog->loadDroppedImage(path);
            break;
        }
        droppedFilePending = true;
        droppedFilePath = path;
        on_btn_OpenRecently_clicked();
    }
    droppedFilePending = false;
    droppedFilePath.clear();
}
