#include "scene/gl/TextureLoaderManager.h"

#include "scene/gl/GenerateTex.h"

#include <QImage>

TextureLoaderManager::TextureLoaderManager()
{
    initializeOpenGLFunctions();
}

TextureLoaderManager::~TextureLoaderManager()
{
    for (const QString &key : m_textures.keys())
        deleteTexture(key);
}

void TextureLoaderManager::store(const QString &key, unsigned id)
{
    // A texture already stored under the key would be orphaned by the
    // replacement; this cache owns it, so it goes first.
    deleteTexture(key);
    m_textures.insert(key, id);
}

bool TextureLoaderManager::loadFromImage(const QImage &image, const QString &key)
{
    GenerateTex maker;
    if (!maker.createFromImage(image))
        return false;
    store(key, maker.textureId());
    return true;
}

bool TextureLoaderManager::loadFromFile(const QString &path, const QString &key)
{
    GenerateTex maker;
    if (!maker.loadFromFile(path))
        return false;
    store(key, maker.textureId());
    return true;
}

bool TextureLoaderManager::deleteTexture(const QString &key)
{
    auto it = m_textures.find(key);
    if (it == m_textures.end() || it.value() == 0)
        return false;
    GLuint id = it.value();
    glDeleteTextures(1, &id);
    it.value() = 0;
    return true;
}
