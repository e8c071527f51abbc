// The testers' print-file tools, shown only while the marker file
// "wwoqbhpxy.zn" lies in the data folder: print files and print records
// turned into readable text and back, written to the desktop.

#include "app/RedEzuzaru.h"

#include "app/core/ProcessState.h"
#include "history/PrintRecordCrypto.h"
#include "modelio/crypto/ProcessCrypto.h"
#include "slicing/run/PrintFileWriter.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

#include <vector>

namespace {

// Turns one chosen file into readable form or back and writes the result under a fixed name in the
// output folder. Both slots take the output folder and the input path from the same two helpers
// and then branch on the suffix: a "3w" file goes to the crypto library file to file and its
// outcome is shown in a message box, while other files are handled in memory and written without a
// message. On the way back, the printer model picks the writer mode for a "3w" file.
bool testToolModeIsHeader(const QString &code)
{
    for (const char *model : {"ts1CP0A0", "ts1SW0A0", "VozovezA10", "VorevozF20", "VorevozF11", "ts1CPSA0", "zu1DA3V0",
                              "ts1MWCA0", "ts1JCXA0", "vo1VE7D0", "de1ZE1Z0", "ts1FPEA0"})
        if (code.contains(QLatin1String(model)))
            return true;
    return false;
}

} // namespace

static QString chosenTestFile(RedEzuzaru *window)
{
    // An answer function, when set, stands in for the file dialog, so the slots can run with
    // nobody at the screen.
    if (window->testToolFileAnswer)
        return window->testToolFileAnswer();
    const QStringList files = QFileDialog::getOpenFileNames(window, QString(), QString(), QString());
    // The dialog allows several files but the first one counts. A cancelled dialog gives an empty
    // list, for which value(0) returns an empty string, and the callers take that as "stop".
    return files.value(0);
}

static QString testToolFolder(const RedEzuzaru *window)
{
    return window->testToolOutputFolder.isEmpty()
               ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)
               : window->testToolOutputFolder;
}

void RedEzuzaru::on_SWTest_Decrypt_clicked()
{
    const QString output = testToolFolder(this) + QStringLiteral("/En_outputFile.txt");
    const QString chosen = chosenTestFile(this);
    if (chosen.isEmpty())
        return;
    if (QFileInfo(chosen).suffix().toLower() == QLatin1String("3w")) {
        // The buffer belongs to this slot and must outlive the call, which gets a bare pointer
        // into it. A path that no longer exists skips the library and reports -1.
        std::vector<char> header(6528, 0);
        const int result = QFile::exists(chosen) ? cryptoDecryptFile(chosen.toLocal8Bit().constData(),
                                                                     output.toLocal8Bit().constData(), header.data())
                                                 : -1;
        if (result == 0)
            QMessageBox::warning(this, tr("VOZazaro - 3w Decrypt Finish"),
                                 QStringLiteral("Ee_outputFile.3w in the Desktop."), QMessageBox::Ok);
        else
            QMessageBox::warning(this, tr("VOZazaro - 3w Decrypt Error"), QStringLiteral("Error: %1").arg(result),
                                 QMessageBox::Ok);
        return;
    }
    QByteArray text = decryptJsonFile(chosen).toLocal8Bit();
    // The text ends at the first zero byte, so seven characters followed by nine zeros are written
    // as seven bytes. Text without a zero byte is written whole.
    const int zero = text.indexOf('\0');
    if (zero >= 0)
        text.truncate(zero);
    QFile file(output);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text);
}

void RedEzuzaru::on_SWTest_Encrypt_clicked()
{
    QString output = testToolFolder(this) + QStringLiteral("/De_outputFile.txt");
    const QString chosen = chosenTestFile(this);
    if (chosen.isEmpty() || !QFile::exists(chosen))
        return;
    QFile input(chosen);
    if (QFileInfo(chosen).suffix().toLower() == QLatin1String("3w")) {
        output = testToolFolder(this) + QStringLiteral("/De_outputFile.3w");
        const unsigned mode = testToolModeIsHeader(currentModelCode()) ? PrintFileWriter::HeaderMode
                                                                       : PrintFileWriter::PlainMode;
        // The input is opened here to find out early whether it can be read and written. The
        // library gets the path rather than this handle, which stays open until the call is done.
        if (!input.open(QIODevice::ReadWrite)) {
            QMessageBox::warning(this, tr("VOZazaro 8- 3w Encrypt Error"), QStringLiteral("Your input 3w can't ReadWrite."),
                                 QMessageBox::Ok);
            return;
        }
        const int result = QFile::exists(chosen) ? cryptoEncryptFile(chosen.toLocal8Bit().constData(),
                                                                     output.toLocal8Bit().constData(), mode)
                                                 : -1;
        input.close();
        if (result == 0)
            QMessageBox::warning(this, tr("VOZazaro 9- 3w Encrypted Finish"),
                                 QStringLiteral("De_outputFile.3w in the Desktop."), QMessageBox::Ok);
        else
            QMessageBox::warning(this, tr("VOZazaro 10- 3w Encrypted Error"), QStringLiteral("Error: %1").arg(result),
                                 QMessageBox::Ok);
        return;
    }
    if (!input.open(QIODevice::ReadWrite))
        return;
    // The trip through QString replaces byte sequences that are not valid UTF-8, so the encryption
    // gets well-formed text.
    const QByteArray text = QString::fromUtf8(input.readAll()).toUtf8();
    QByteArray hex;
    // Without the crypto library the blocks stay zero.
    if (!PrintRecordCrypto::encrypt(text, &hex))
        hex = QByteArray((text.size() + 15) / 16 * 16, '\0').toHex();
    // The fallback above rounds up to whole blocks of 16: 17 bytes of text give 32 zero bytes,
    // written as 64 hex digits, and an empty text gives an empty file.
    QFile file(output);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(hex);
}
