/*
 * Edits an XML wireless profile for one network name, hands that name to the platform layer, and
 * separately keeps a list of names in the settings. joinByProfile() makes sure the data folder is
 * there, has the file written and then adds the profile. The working copy lives in the data
 * folder, so the template beside the program is only read.
 */
#include "printer/WlanProfile.h"

#include "app/core/AppVersion.h"
#include "platform/DataFolder.h"
#include "platform/WirelessNetworks.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTextStream>
#include <QUrl>

namespace WlanProfile {

namespace {

const char kGroup[] = "recentlyDevice";

// Changes the text only where the element already begins with a text node; an empty element in the
// template stays empty, since no node is created.
void setText(QDomNode element, const QString &text)
{
    QDomNode child = element.firstChild();
    if (!child.isNull() && child.isText())
        child.setNodeValue(text);
}

} // namespace

// For example "Ab1" gives "416231".
QString hexOf(const QString &ssid)
{
    return QString::fromLatin1(ssid.toLatin1().toHex().toUpper());
}

bool write(const QString &ssid, const QString &templatePath, const QString &profilePath)
{
    // A missing or empty copy is remade from the template; an existing one is edited again.
    if (QFileInfo(profilePath).size() <= 0) {
        QFile::remove(profilePath);
        QFile::copy(templatePath, profilePath);
        QFile::setPermissions(profilePath, QFile::ReadOwner | QFile::WriteOwner);
    }
    QDomDocument document;
    {
        QFile in(profilePath);
        if (in.open(QIODevice::ReadOnly))
            document.setContent(&in);
    }
    QDomNode root = document.documentElement();
    if (root.isNull())
        return false;
    setText(root.firstChild(), ssid);
    // The edits go by position: under the root's second child, the first element holds the hex
    // first and the plain name last. Reordering the template would send the texts to the wrong
    // elements.
    const QDomNode ssidNode = root.firstChild().nextSibling().firstChild();
    setText(ssidNode.firstChild(), hexOf(ssid));
    setText(ssidNode.lastChild(), ssid);
    QFile out(profilePath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream stream(&out);
    document.save(stream, 4);
    return true;
}

QString rememberedKey(const QString &ssid)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(ssid));
}

bool isRemembered(const QString &ssid)
{
    QSettings settings = voz::appSettings();
    settings.beginGroup(QLatin1String(kGroup));
    return settings.allKeys().contains(rememberedKey(ssid));
}

void remember(const QString &ssid)
{
    QSettings settings = voz::appSettings();
    settings.beginGroup(QLatin1String(kGroup));
    settings.setValue(rememberedKey(ssid), true);
}

QString templatePath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/ZIDorizuza_.xml");
}

QString profilePath()
{
    return voz::platform::dataFolderPath() + QStringLiteral("/ZIDorizuza_.xml");
}

void joinByProfile(const QString &ssid)
{
    voz::platform::ensurePrivateFolder(voz::platform::dataFolderPath());
    write(ssid, templatePath(), profilePath());
    voz::WirelessNetworks::addProfile(ssid);
}

} // namespace WlanProfile
