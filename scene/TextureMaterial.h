#pragma once
// Material of one face range of a mesh: a texture image, a plain colour, or
// neither. Plain values; Qt's implicit sharing makes copies cheap and
// independent.
#include <QImage>
#include <QString>
#include <QVector4D>

class MaterialTexture
{
public:
    MaterialTexture() { reset(); }

    void reset()
    {
        id = -1;
        m_name.clear();
        m_path.clear();
        m_image = QImage();
    }

    QString name() const { return m_name; }
    QString path() const { return m_path; }
    QImage image() const { return m_image; }
    void setName(const QString &name) { m_name = name; }
    void setPath(const QString &path) { m_path = path; }
    void setImage(const QImage &image) { m_image = image; }

    int id = -1;

private:
    QString m_name;  // texture key; a file path the drawable object may load
    QString m_path;  // source path or texture name as the file gave it
    QImage m_image;
};

class TextureMaterial
{
public:
    TextureMaterial() { reset(); }
    TextureMaterial(const TextureMaterial &other) = default;
    TextureMaterial &operator=(const TextureMaterial &other) = default;

    void reset()
    {
        texture.reset();
        hasTexture = false;
        color = QVector4D(0, 0, 0, 0);
        hasColor = false;
    }

    bool hasColorOrTexture() const { return hasColor || hasTexture; }

    bool operator==(const TextureMaterial &o) const
    {
        return texture.id == o.texture.id && texture.name() == o.texture.name()
            && texture.path() == o.texture.path() && texture.image() == o.texture.image()
            && color.x() == o.color.x() && color.y() == o.color.y() && color.z() == o.color.z()
            && color.w() == o.color.w() && hasTexture == o.hasTexture && hasColor == o.hasColor;
    }
    bool operator!=(const TextureMaterial &o) const { return !(*this == o); }

    MaterialTexture texture;
    bool hasTexture = false;
    QVector4D color;
    bool hasColor = false;
};
