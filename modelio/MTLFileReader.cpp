/*
 * Scans a material library as blank-separated words and acts on three keywords, each of which
 * takes the rest of its line as argument. newmtl makes the current material, and the Kd and map_Kd
 * statements after it fill that one in, so the order of the lines decides what a colour or texture
 * belongs to. Textures are shared by name between materials. Loading adds to the tables until
 * clear() empties them.
 */
#include "MTLFileReader.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QImage>

QString convertBackslashes(QString text)
{
    // Pairs go first so that a doubled separator gives one slash: a\\b becomes a/b, not a//b.
    text.replace(QStringLiteral("\\\\"), QStringLiteral("/"));
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return text;
}

void MTLFileReader::clear()
{
    m_materials.clear();
    m_textures.clear();
    m_current.reset();
}

void MTLFileReader::newmtl(const QString &argument)
{
    m_current = std::make_shared<MtlMaterial>();
    m_current->name = argument;
    // A repeated name replaces the earlier entry in the table.
    m_materials.insert(argument, m_current);
}

void MTLFileReader::kd(const QByteArray &argument)
{
    if (!m_current)
        return;  // a colour outside any material names nothing
    // Fields as the OBJ reader takes them: any run of blanks separates two.
    QList<QByteArray> pieces;
    for (int i = 0, n = argument.size(); i < n;) {
        while (i < n && isFieldBlank(argument[i]))
            ++i;
        const int start = i;
        while (i < n && !isFieldBlank(argument[i]))
            ++i;
        if (i > start)
            pieces.append(argument.mid(start, i - start));
    }
    float rgb[3];
    bool all = pieces.size() >= 3;
    for (int i = 0; i < 3 && all; ++i) {
        bool ok = false;
        rgb[i] = pieces.at(i).toFloat(&ok);
        if (!ok) {
            qDebug() << "MTLFileReader::Kd : bad value" << pieces.at(i);
            all = false;
        }
    }
    // Fewer than three values, or one that is no number, gives white. Negative parts are raised to
    // 0; values above 1 pass unchanged.
    m_current->diffuse = all ? QVector3D(qMax(0.f, rgb[0]), qMax(0.f, rgb[1]), qMax(0.f, rgb[2])) : QVector3D(1, 1, 1);
    m_current->materialKind = 1;
}

void MTLFileReader::mapKd(const QString &argument)
{
    if (!m_current)
        return;
    const QString name = convertBackslashes(argument);
    std::shared_ptr<MtlTexture> texture = m_textures.value(name);
    if (!texture) {
        texture = std::make_shared<MtlTexture>();
        texture->name = name;
        const QString path = m_folder + QLatin1Char('/') + name;
        const QImage image(path);
        if (!image.isNull()) {
            texture->path = path;
            texture->loaded = true;
        } else {
            m_hasTextureFailure = true;
            qDebug() << "MTLFileReader::map_Kd : can't load texture image" << path;
        }
        // Stored even when the image did not load, so a missing file named by many materials is
        // tried and logged once.
        m_textures.insert(name, texture);
    }
    m_current->texture = texture;
    if (texture->loaded) {
        m_current->materialKind = 2;
    } else {
        m_current->materialKind = 1;
        const QVector3D &c = m_current->diffuse;
        if (c.x() < 0 || c.y() < 0 || c.z() < 0)
            m_current->diffuse = QVector3D(1, 1, 1);
    }
}

int MTLFileReader::loadMTLFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "MTLFileReader::loadMTLFile : can't open" << path;
        return -1;
    }
    m_folder = QFileInfo(path).absolutePath();
    const QByteArray text = file.readAll();
    const int n = text.size();
    auto isSpace = [&](int i) { return isFieldBlank(text[i]) || text[i] == '\n'; };
    int i = 0;
    while (i < n) {
        while (i < n && isSpace(i))
            ++i;
        const int start = i;
        while (i < n && !isSpace(i))
            ++i;
        const QByteArray word = text.mid(start, i - start);
        // Only the word is passed over, not its line: the scan goes on with the next word.
        if (word != "newmtl" && word != "Kd" && word != "map_Kd")
            continue;
        // The argument: the rest of the line after the blanks behind the keyword.
        while (i < n && isFieldBlank(text[i]))
            ++i;
        int end = text.indexOf('\n', i);
        if (end < 0)
            end = n;
        QByteArray argument = text.mid(i, end - i);
        if (argument.endsWith('\r'))
            argument.chop(1);
        i = end;
        if (word == "newmtl")
            newmtl(QString::fromUtf8(argument));
        else if (word == "Kd")
            kd(argument);
        else
            mapKd(QString::fromUtf8(argument));
    }
    qDebug() << "MTLFileReader::loadMTLFile : read" << path;
    return 0;
}
