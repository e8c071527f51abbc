/*
 * Shows a dialog modally without blocking and runs the caller's callback from its finished signal,
 * unless the program is closing.
 */
#include "app/ModalWithoutLoop.h"

#include "app/core/ProgramExit.h"

#include <QDialog>

#include <memory>

namespace voz {

void showModalWithoutLoop(QDialog &dialog, std::function<void(int result)> finished)
{
    if (programClosing()) {
        // Never shown, it would get no close to delete it, so deletion is queued here.
        if (dialog.testAttribute(Qt::WA_DeleteOnClose))
            dialog.deleteLater();
        return;
    }
    if (finished) {
        // Shared, because the lambda is built before connect() returns the handle it must
        // disconnect.
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = QObject::connect(&dialog, &QDialog::finished, &dialog,
                                       [connection, finished = std::move(finished)](int result) {
                                           // Once: a dialog shown again gets its own.
                                           const std::function<void(int)> run = finished;
                                           QObject::disconnect(*connection);
                                           // The close may have begun while the dialog was open.
                                           if (!programClosing())
                                               run(result);
                                       });
    }
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

} // namespace voz
