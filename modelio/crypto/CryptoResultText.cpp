/*
 * Turns a result code of the crypto binding into a sentence in the user's language. Known codes
 * select a literal that is translated at the end; an unknown one is shown as a number in a general
 * message.
 */
#include "modelio/crypto/CryptoResultText.h"

#include "engines/VUR3W_64/VUR3W_64.h"
#include "modelio/crypto/CryptoLibrary.h"

#include <QCoreApplication>

QString cryptoResultText(int result)
{
    // The macro only marks a literal for the translation tools; the lookup happens at the last
    // return, whose context must stay "CryptoLibrary" to match.
    const char *text = nullptr;
    switch (result) {
    case VUR3W_OK:
        text = QT_TRANSLATE_NOOP("CryptoLibrary", "Done.");
        break;
    case CryptoLibrary::MissingEntryPoint:
        text = QT_TRANSLATE_NOOP("CryptoLibrary", "The print-file crypto library is missing.");
        break;
    case VUR3W_ERR_NOT_CONTAINER:
        text = QT_TRANSLATE_NOOP("CryptoLibrary", "The file is not a print file, or it is incomplete.");
        break;
    case VUR3W_ERR_AUTHENTICATION:
        text = QT_TRANSLATE_NOOP("CryptoLibrary",
                                 "The print file is damaged or was changed after it was written.");
        break;
    case VUR3W_ERR_SOURCE:
        text = QT_TRANSLATE_NOOP("CryptoLibrary", "The file could not be read.");
        break;
    case VUR3W_ERR_TARGET:
        text = QT_TRANSLATE_NOOP("CryptoLibrary", "The output file could not be written.");
        break;
    case VUR3W_ERR_MODE:
        text = QT_TRANSLATE_NOOP("CryptoLibrary", "Unknown print-file type.");
        break;
    default:
        // Translated before the number goes in, so a translation can put %1 where its grammar
        // needs it.
        return QCoreApplication::translate("CryptoLibrary", "Print-file encryption failed (code %1).")
            .arg(result);
    }
    return QCoreApplication::translate("CryptoLibrary", text);
}
