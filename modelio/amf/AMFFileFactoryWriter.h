/*
 * Defines the abstract writer interface and its AMF implementation. A caller sets the public
 * options, then hands a model list to write with a path or to writeTo with an open device, and
 * reads errorString after a false result. The private steps share an ObjectContext, so one
 * object's model, materials, texture maps and output stream travel together.
 */
#pragma once
// The model-file worker's AMF writer: prepares each AmfModel (indexed form,
// shared attributes, colour binding) and writes the document with RapidXML.
// The file is replaced only when the whole document was written.
#include "AmfModel.h"
#include "AmfRecords.h"
#include "modelio/ProgressCounter.h"

#include <QIODevice>
#include <QList>
#include <QString>
#include <map>
#include <vector>

class AmfDocumentStream;

namespace rapidxml {
// RapidXML gives its own declarations a default character type. These leave it out, because a
// default argument may be given once, so the aliases below spell out char.
template <class Ch> class xml_node;
template <class Ch> class xml_document;
}

namespace AMFFileFactory {

// Callers hold the concrete writer: the destructor is protected and not virtual, so deleting
// through a FileWriter pointer does not compile.
class FileWriter
{
public:
    // The list is not const, so the caller's models may be changed by the call.
    virtual bool write(const QString &path, QList<AmfModel> &models) = 0;
    virtual QString writerName() const = 0;
    virtual bool check(const QString &path) = 0;
    virtual QString errorString() const = 0;

protected:
    FileWriter() = default;
    ~FileWriter() = default;
};

class AMFWriter : public FileWriter
{
public:
    AMFWriter() = default;

    bool write(const QString &path, QList<AmfModel> &models) override;
    // The same document into an open device, which is neither closed nor
    // committed here.
    bool writeTo(QIODevice &device, QList<AmfModel> &models);
    QString writerName() const override { return QString(); }
    bool check(const QString &) override { return false; }
    QString errorString() const override { return error; }

    static void splitChannelTextures(const QImage &image, QList<AmfTexture> &out);
    static int findEqualTexture(const AmfTexture &texture, const QList<AmfTexture> &list);

    bool singleColour = false;
    std::vector<AmfGroupLayer> groups;
    // This and stateText are null by default and are not deleted by this class, so their owner
    // must keep them alive while a write uses them.
    ProgressCounter *progress = nullptr;
    QString *stateText = nullptr;

private:
    using Node = rapidxml::xml_node<char>;
    using Document = rapidxml::xml_document<char>;
    // Borrowed pointers only. What they point to must outlive the context.
    struct ObjectContext
    {
        AmfModel *model = nullptr;
        const std::vector<TextureMaterial> *uniqueMaterials = nullptr;
        const std::map<int, AmfTexMap> *texMaps = nullptr;
        AmfDocumentStream *out = nullptr;
    };

    void report(int percent, const char *text = nullptr);
    bool writeDocument(QIODevice &device, QList<AmfModel> &models);
    bool writeObject(ObjectContext &ctx);
    bool writeColor(Document &doc, const QVector4D &color, Node *parent);
    bool writeVertices(ObjectContext &ctx);
    bool writeVertex(Document &doc, const AmfModel &model, const VertexRecord &record, Node *vertices);
    bool writeVolume(ObjectContext &ctx);
    bool writeFaceRange(ObjectContext &ctx, const FaceRange &range);
    bool writeAllFaces(ObjectContext &ctx);
    bool writeTriangle(Document &doc, const AmfModel &model, int face, const AmfTexMap *map, Node *volume);
    bool writeTexMap(Document &doc, const AmfTexMapEntry &entry, Node *triangle);
    bool writeGroupMetadata(Document &doc, const std::vector<AmfGroupLayer> &layers, Node *root);

    QString error;
};

}  // namespace AMFFileFactory
