#pragma once
// Reads one MTL material library word by word, taking "newmtl", "Kd" and
// "map_Kd" statements; texture images are probed once per distinct name.
#include <QHash>
#include <QString>
#include <QVector3D>
#include <memory>

struct MtlTexture
{
    QString name;  // as written after map_Kd, backslashes made slashes
    QString path;  // where the image loaded from; empty when it did not
    bool loaded = false;
};

struct MtlMaterial
{
    int materialKind = 0;  // 0 nothing given, 1 colour, 2 texture
    QString name;
    QVector3D diffuse{1, 1, 1};
    std::shared_ptr<MtlTexture> texture;
};

class MTLFileReader
{
public:
    // 0 when the file was read (whatever it held), -1 when it cannot be opened.
    int loadMTLFile(const QString &path);
    std::shared_ptr<MtlMaterial> material(const QString &name) const { return m_materials.value(name); }
    bool hasTextureFailure() const { return m_hasTextureFailure; }
    void clear();

private:
    void newmtl(const QString &argument);
    void kd(const QByteArray &argument);
    void mapKd(const QString &argument);

    QHash<QString, std::shared_ptr<MtlMaterial>> m_materials;
    QHash<QString, std::shared_ptr<MtlTexture>> m_textures;
    std::shared_ptr<MtlMaterial> m_current;
    QString m_folder;
    bool m_hasTextureFailure = false;
};

// "\\\\" pairs become "/", then every remaining backslash does.
QString convertBackslashes(QString text);

// What separates the fields of OBJ and MTL lines: any run of these, as files
// from modelling tools mix tabs and spaces.
inline bool isFieldBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r';
}
