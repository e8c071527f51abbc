#pragma once
// Texture cache of one drawable object and its copies: key -> texture id.
// Owns its textures and deletes them when destroyed. Needs a current context.
#include <QMap>
#include <QObject>
#include <QOpenGLFunctions>
#include <QString>

class QImage;

class TextureLoaderManager : public QObject, protected QOpenGLFunctions
{
public:
    TextureLoaderManager();
    ~TextureLoaderManager() override;

    bool loadFromImage(const QImage &image, const QString &key);
    bool loadFromFile(const QString &path, const QString &key);
    unsigned textureId(const QString &key) const { return m_textures.value(key, 0); }
    bool contains(const QString &key) const { return m_textures.contains(key); }
    bool deleteTexture(const QString &key);

private:
    void store(const QString &key, unsigned id);

    QMap<QString, unsigned> m_textures;
};
