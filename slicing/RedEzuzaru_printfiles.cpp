// The print files of the last slice, written when the user prints or saves:
// the encrypted ".3w", plain G-code, and the ".3cp" colour package.

#include "app/RedEzuzaru.h"

#include "app/ModalWithoutLoop.h"
#include "app/core/ProgramClose.h"

#include "app/core/ProcessState.h"
#include "modelio/crypto/ProcessCrypto.h"
#include "slicing/SliceRunFlags.h"
#include "slicing/run/ColourPackage.h"
#include "slicing/run/PrintFileWriter.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

const char *const kPrintFileErrorTitles[] = {
    "",
    QT_TRANSLATE_NOOP("RedEzuzaru", "VOZazaro 1- 3w Encrypted Error"),
    QT_TRANSLATE_NOOP("RedEzuzaru", "VOZazaro 2- 3w Encrypted Error"),
    QT_TRANSLATE_NOOP("RedEzuzaru", "VOZazaro 3- 3w Encrypted Error"),
    QT_TRANSLATE_NOOP("RedEzuzaru", "VOZazaro4 - 3w Encrypted Error"),
    QT_TRANSLATE_NOOP("RedEzuzaru", "VOZazaro 5- 3w Encrypted Error"),
    QT_TRANSLATE_NOOP("RedEzuzaru", "VOZazaro 6- 3w Encrypted Error"),
    QT_TRANSLATE_NOOP("RedEzuzaru", "VOZazaro 7- 3w Encrypted Error"),
};

} // namespace

// The writer set up for the selected printer and the current result.
static PrintFileWriter printFileWriter(RedEzuzaru *window)
{
    PrintFileWriter writer;
    writer.folder = dataFolder;
    writer.slicingOutput = currentPrinter.SlicingOutput;
    writer.modelCode = currentModelCode();
    writer.multiPartPackage = window->isMulti3CP;
    writer.syncPrinting = isSyncPrinting;
    writer.encrypt = [](const QString &source, const QString &target, unsigned mode) {
        return cryptoEncryptFile(source.toLocal8Bit().constData(), target.toLocal8Bit().constData(), mode);
    };
    writer.report = [window](int message, int code) { window->showPrintFileError(message, code); };
    return writer;
}

int RedEzuzaru::VURFileCreateK()
{
    return printFileWriter(this).writeFirst(GcodeTemporary, GcodeTemporary2);
}

int RedEzuzaru::VURFileCreateSecond(QString firstTotalFilament)
{
    return printFileWriter(this).writeSecond(GcodeTemporary2, firstTotalFilament);
}

int RedEzuzaru::writePrintFileHeaders(bool rewrite)
{
    if (!rewrite)
        return 0;
    return printFileWriter(this).writePlainGcode(GcodeTemporary);
}

unsigned RedEzuzaru::startColorFileThread()
{
    // The package carries the slice's plate pictures.
    takePendingPrintPictures();
    ColourPackageRequest request;
    request.folder = dataFolder;
    request.twoLevelInk = currentPrinter.ColorInkType.contains(QLatin1String("JB;VUR;"));
    request.colourInkjetPrint = colorInkjetPrint;
    request.colourInkjetOn = fullColorEnabled;
    request.syncPrinting = isSyncPrinting;
    const unsigned result = buildColourPackage(request);
    // The callers look at the close before anything more.
    if (voz::processPendingEvents() == voz::WaitEnd::Closing)
        return result;
    return result;
}

void RedEzuzaru::showPrintFileError(int message, int code)
{
    if (message < 1 || message > 7)
        return;
    if (printFileErrorShown) {
        printFileErrorShown(message, code);
        return;
    }
    // Told without a loop of its own: a wait beneath it (a save's, an
    // upload's) goes on to its end.
    auto *box = new QMessageBox(QMessageBox::Warning, tr(kPrintFileErrorTitles[message]),
                                QStringLiteral("Error: %1").arg(code), QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    voz::showModalWithoutLoop(*box);
}
