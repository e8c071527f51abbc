/*
 * Checks the two settings stores and renames a damaged one, so that the next use of that store
 * finds no file and starts empty. The checks run from cheap byte tests to a full parse, and the
 * first that fails decides.
 */
#include "app/core/DamagedFiles.h"

#include "app/core/AppVersion.h"

#include <QDebug>
#include <QFile>
#include <QSettings>
#include <QTextCodec>

namespace voz {

bool settingsFileIsDamaged(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return false;
    if (!file.open(QIODevice::ReadOnly))
        return false;  // unreadable is not damaged: the store reports it itself
    const QByteArray bytes = file.readAll();
    file.close();
    // The store ends every line it writes, and writes text only.
    if (bytes.isEmpty() || !bytes.endsWith('\n') || bytes.contains('\0'))
        return true;
    QTextCodec::ConverterState state;
    QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    // The converter counts bytes that are not valid UTF-8 here instead of failing, so the count
    // has to be looked at.
    if (state.invalidChars > 0)
        return true;
    return QSettings(path, QSettings::IniFormat).status() != QSettings::NoError;
}

QString keepDamagedCopy(const QString &path)
{
    QString copy = path + QStringLiteral(".damaged");
    // Looks for a free name, since the rename does not overwrite: ".damaged" first, then
    // ".damaged-2", ".damaged-3" and so on.
    for (int n = 2; QFile::exists(copy); ++n)
        copy = path + QStringLiteral(".damaged-%1").arg(n);
    if (!QFile::rename(path, copy)) {
        qDebug() << Q_FUNC_INFO << "cannot move aside" << path;
        return QString();
    }
    return copy;
}

QStringList setAsideDamagedSettings()
{
    QStringList kept;
    for (const QString &organisation : {settingsOrganisation(), accountSettingsOrganisation()}) {
        const QString path = QSettings(organisation, settingsApplication()).fileName();
        if (!settingsFileIsDamaged(path))
            continue;
        // A store that could not be moved stays in place and is left out of the result.
        const QString copy = keepDamagedCopy(path);
        if (!copy.isEmpty())
            kept << copy;
    }
    return kept;
}

} // namespace voz
