/*
 * Reads a 3MF package through lib3mf and turns its mesh objects into one joined triangle record.
 * threeMfFileStep drives the work: import3MF copies triangles, colours, texture coordinates and
 * pictures into meshes and then gives each entry its placement from the build. getModelDataList
 * has to run after that, because it reads meshes, moves the corners by those placements and joins
 * the objects. Errors travel as a return code with a text, and the opening words of that text
 * decide whether threeMfFileStep goes on to read the model part on its own.
 */
#include "ThreeMFImporter.h"

#include "FileSupport.h"
#include "ThreeMFBuild.h"
#include "ThreeMFPackagePart.h"
#include "platform/LargeBuffers.h"

#include <Model/COM/NMR_DLLInterfaces.h>

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <sstream>

using namespace NMR;

namespace {

// Grey level for triangles whose property is of no kind handled below, and the starting value of a
// base material's colour before lib3mf fills it in.
constexpr std::uint8_t DefaultGrey = 182;

// Releases a lib3mf handle on every way out of a scope.
class Handle
{
public:
    Handle() = default;
    ~Handle() { reset(); }
    // Not copyable, since two wrappers holding the same handle would release it twice.
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;
    PLib3MFBase *get() const { return m_handle; }
    // Gives lib3mf the place to write a new handle. The old one is released first, so reusing a
    // wrapper for a second call doesn't leak the first object.
    PLib3MFBase **out()
    {
        reset();
        return &m_handle;
    }
    void reset()
    {
        if (m_handle)
            lib3mf_release(m_handle);
        // Cleared so that the destructor, or another reset, doesn't release the same handle again.
        m_handle = nullptr;
    }

private:
    PLib3MFBase *m_handle = nullptr;
};

bool failed(LIB3MFRESULT r) { return r != LIB3MF_OK; }

// Adds lib3mf's own number and message for a failure to s. The instance has to be the object whose
// call failed: the model when no reader could be made, the reader when the read went wrong.
void appendLastError(std::ostringstream &s, PLib3MFBase *instance)
{
    DWORD number = 0;
    LPCSTR message = nullptr;
    lib3mf_getlasterror(instance, &number, &message);
    // The stream goes back to decimal because later messages of the same import are written to it
    // too.
    s << ", error #" << std::hex << number << std::dec << ": " << (message ? message : "");
}

// File name of a texture written out of the package: its id and the suffix
// of the last component of its package path, letters and digits only, so
// nothing in the package can steer where the file lands.
QString textureFileName(std::uint32_t id, const QString &packagePath)
{
    // Example: id 7 with "/3D/Textures/wood.p-n_g" has the last component "wood.p-n_g", of whose
    // suffix "png" survives, so the result is "7.png". A path without a dot, or with nothing
    // usable after it, gives just "7".
    const QString last = packagePath.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
    const int dot = last.lastIndexOf(QLatin1Char('.'));
    QString suffix;
    if (dot >= 0)
        for (const QChar c : last.mid(dot + 1))
            if (c.unicode() < 128 && c.isLetterOrNumber())
                suffix += c;
    QString name = QString::number(id);
    if (!suffix.isEmpty())
        name += QLatin1Char('.') + suffix;
    return name;
}

// The buffer must end in a zero, as the text is read up to it. The caller makes sure of that by
// allocating one zero-filled character more than the reported length.
QString wideToQString(const std::vector<wchar_t> &buffer)
{
    return QString::fromWCharArray(buffer.data());
}

// The build items and the parts of component objects. A build that can't be
// read leaves the objects where the file stores them.
QHash<std::uint32_t, QMatrix4x4> readBuild(PLib3MFModel *model)
{
    ThreeMFBuild build;
    // Components and build items have separate lib3mf functions for the same two questions, so
    // these are passed in. Without a transform, or when it can't be read, the result is the
    // identity, which leaves the part where its parent puts it.
    auto transformOf = [](auto hasTransform, auto getTransform, PLib3MFBase *handle) {
        BOOL has = 0;
        MODELTRANSFORM t{};
        if (!failed(hasTransform(handle, &has)) && has && !failed(getTransform(handle, &t)))
            return ThreeMFBuild::fromRows(t.m_fFields);
        return QMatrix4x4();
    };
    // Failing to get the component objects isn't an error here: the build items below are still
    // read, and meshes they place directly keep their placement.
    Handle components;
    BOOL hasNext = 0;
    if (!failed(lib3mf_model_getcomponentsobjects(model, components.out()))) {
        while (!failed(lib3mf_resourceiterator_movenext(components.get(), &hasNext)) && hasNext) {
            // Declared inside the loop so that each object is released before the next one is
            // fetched. A continue still moves on, because the loop condition does the stepping.
            Handle object;
            DWORD parent = 0, count = 0;
            if (failed(lib3mf_resourceiterator_getcurrent(components.get(), object.out()))
                || failed(lib3mf_resource_getresourceid(object.get(), &parent))
                || failed(lib3mf_componentsobject_getcomponentcount(object.get(), &count)))
                continue;
            for (DWORD i = 0; i < count; ++i) {
                Handle component;
                DWORD part = 0;
                if (failed(lib3mf_componentsobject_getcomponent(object.get(), i, component.out()))
                    || failed(lib3mf_component_getobjectresourceid(component.get(), &part)))
                    continue;
                // Example: mesh 2 is a part of object 5, shifted by 10 in x, and a build item
                // places object 5 shifted by 100. Mesh 2 then ends up shifted by 110.
                build.addComponent(parent, part,
                                   transformOf(lib3mf_component_hastransform, lib3mf_component_gettransform,
                                               component.get()));
            }
        }
    }
    Handle items;
    if (failed(lib3mf_model_getbuilditems(model, items.out()))) {
        qDebug() << "3MF build items can't be read; objects stay as stored";
        // The components gathered so far are dropped as well. With an empty table applyPlacements
        // gives each mesh the identity.
        return {};
    }
    while (!failed(lib3mf_builditemiterator_movenext(items.get(), &hasNext)) && hasNext) {
        Handle item;
        DWORD object = 0;
        if (failed(lib3mf_builditemiterator_getcurrent(items.get(), item.out()))
            || failed(lib3mf_builditem_getobjectresourceid(item.get(), &object)))
            continue;
        // The order of these calls matters when several items reach the same object: placements()
        // keeps the first one.
        build.addItem(object, transformOf(lib3mf_builditem_hasobjecttransform, lib3mf_builditem_getobjecttransform,
                                          item.get()));
    }
    // Items and components are only recorded above and composed here, so it makes no difference
    // which of the two loops runs first.
    return build.placements();
}

}  // namespace

// Appends the package's objects to meshes and returns 0, or returns another code with the reason
// in errorText. The path is UTF-8. After a failure part way through, meshes still holds the
// objects read before it.
int ThreeMFImporter::import3MF(const QByteArray &path, QByteArray &errorText)
{
    // One stream serves the whole import, so errorText receives earlier notes along with the last
    // message.
    std::ostringstream s;
    auto fail = [&](int code) {
        errorText = QByteArray::fromStdString(s.str());
        return code;
    };

    DWORD major = 0, minor = 0, micro = 0;
    LIB3MFRESULT r = lib3mf_getinterfaceversion(&major, &minor, &micro);
    if (failed(r)) {
        s << "could not get 3MF Library version: " << std::hex << r << std::dec;
        return fail(-1);
    }
    // Only interface major version 1 with minor version 4 or higher is accepted: 1.3 is refused,
    // and so is any 2.x. The micro number doesn't count.
    if (major != 1) {
        s << "invalid 3MF Library major version: " << 1;
        return fail(-1);
    }
    if (minor < 4) {
        s << "invalid 3MF Library minor version: " << 4;
        return fail(-1);
    }

    // The first handle declared in this function, hence the last released: the iterators, objects
    // and textures taken from the model go before it.
    Handle model;
    r = lib3mf_createmodel(model.out());
    if (failed(r)) {
        s << "could not create model: " << std::hex << r << std::dec;
        return fail(-1);
    }
    {
        // The reader is needed only while the package is read into the model, so it ends with this
        // block.
        Handle reader;
        r = lib3mf_model_queryreader(model.get(), "3mf", reader.out());
        if (failed(r)) {
            s << "could not create model reader: " << std::hex << r << std::dec;
            appendLastError(s, model.get());
            return fail(int(r));
        }
        // With strict mode off, lib3mf reports lesser faults as warnings instead of refusing the
        // package. If the mode can't be set, that is noted and the read is tried all the same.
        r = lib3mf_reader_setstrictmodeactive(reader.get(), false);
        if (failed(r)) {
            s << "could not set strict mode: " << std::hex << r << std::dec;
            errorText = QByteArray::fromStdString(s.str());
        }
        const LIB3MFRESULT readResult = lib3mf_reader_readfromfileutf8(reader.get(), path.constData());
        if (failed(readResult)) {
            // threeMfFileStep tests for these opening words before it tries the model part alone,
            // so the two places must change together.
            s << "could not read file: " << std::hex << readResult << std::dec;
            appendLastError(s, reader.get());
            errorText = QByteArray::fromStdString(s.str());
        }
        DWORD warnings = 0;
        r = lib3mf_reader_getwarningcount(reader.get(), &warnings);
        if (failed(r)) {
            s << "could get warning count: " << std::hex << r << std::dec;
            return fail(-1);
        }
        for (DWORD i = 0; i < warnings; ++i) {
            DWORD code = 0;
            ULONG needed = 0;
            // Called without a buffer first, to learn the length; the second call fetches the text
            // with room for the closing zero. A warning that can't be fetched ends the import.
            r = lib3mf_reader_getwarning(reader.get(), i, &code, nullptr, 0, &needed);
            if (!failed(r)) {
                std::vector<wchar_t> text(std::size_t(needed) + 1, L'\0');
                r = lib3mf_reader_getwarning(reader.get(), i, &code, text.data(), needed + 1, &needed);
            }
            if (failed(r)) {
                s << "could get warning : " << std::hex << r << std::dec;
                return fail(int(r));
            }
        }
        // The failed read is returned only now, after the warnings have been walked; s still holds
        // its message.
        if (failed(readResult))
            return fail(-1);
    }

    Handle iterator;
    r = lib3mf_model_getobjects(model.get(), iterator.out());
    if (failed(r)) {
        s << "could not get object: " << std::hex << r << std::dec;
        return fail(-1);
    }
    BOOL hasNext = 0;
    // The iterator starts before the first object, so it must step once before getcurrent is
    // called. An empty model leaves hasNext at 0 and skips the loop.
    r = lib3mf_resourceiterator_movenext(iterator.get(), &hasNext);
    if (failed(r)) {
        s << "could not get next object: " << std::hex << r << std::dec;
        return fail(-1);
    }
    while (hasNext) {
        // Every object gets an entry, component objects too. Those keep empty lists, and
        // getModelDataList drops them for having no triangles.
        ThreeMFMesh mesh;
        Handle resource;
        r = lib3mf_resourceiterator_getcurrent(iterator.get(), resource.out());
        if (failed(r)) {
            s << "could not get resource: " << std::hex << r << std::dec;
            return fail(-1);
        }
        DWORD resourceId = 0;
        r = lib3mf_resource_getresourceid(resource.get(), &resourceId);
        if (failed(r)) {
            s << "could not get resource id: " << std::hex << r << std::dec;
            return fail(-1);
        }
        mesh.resourceId = resourceId;
        BOOL isMesh = 0;
        r = lib3mf_object_ismeshobject(resource.get(), &isMesh);
        // An object whose kind can't be determined is treated like one that isn't a mesh: it is
        // kept without triangles and the import goes on.
        if (!failed(r) && isMesh) {
            DWORD n = 0;
            r = lib3mf_meshobject_gettrianglecount(resource.get(), &n);
            if (failed(r)) {
                s << "lib3mf_meshobject_gettrianglecount failed." << std::hex << r << std::dec;
                return fail(-1);
            }
            Handle handler;
            r = lib3mf_meshobject_createpropertyhandler(resource.get(), handler.out());
            if (failed(r)) {
                s << "lib3mf_meshobject_createpropertyhandler failed." << std::hex << r << std::dec;
                return fail(-1);
            }
            // Display colours of the base materials met so far, by group and index.
            std::map<std::pair<DWORD, DWORD>, std::array<std::uint8_t, 4>> materialColours;
            // Both lists get exactly one entry per triangle, in step with mesh.triangles, because
            // getModelDataList looks all three up with the same index.
            reserveLarge(mesh.triangleTextures, n);
            reserveLarge(mesh.triangleColors, n);
            for (DWORD j = 0; j < n; ++j) {
                // Each triangle stores both a texture and a colour entry. Its property type
                // decides which one is filled below; the other keeps its initial values.
                ThreeMFMesh::TriangleTexture texture;
                ThreeMFMesh::CornerColors colors;
                eModelPropertyType type = MODELPROPERTYTYPE_NONE;
                r = lib3mf_propertyhandler_getpropertytype(handler.get(), j, &type);
                if (failed(r)) {
                    s << "lib3mf_propertyhandler_getpropertytype failed." << std::hex << r << std::dec;
                    return fail(-1);
                }
                if (type == MODELPROPERTYTYPE_TEXCOORD2D || type == MODELPROPERTYTYPE_COMPOSITE) {
                    MODELMESHTEXTURE2D t{};
                    r = lib3mf_propertyhandler_gettexture(handler.get(), j, &t);
                    if (failed(r)) {
                        s << "lib3mf_propertyhandler_gettexture failed.";
                        return fail(-1);
                    }
                    texture.textureId = t.m_nTextureID;
                    for (int k = 0; k < 3; ++k) {
                        texture.u[k] = t.m_fU[k];
                        texture.v[k] = t.m_fV[k];
                    }
                    // Collected so that the texture loop further down fetches only pictures that
                    // some triangle of this object names.
                    mesh.usedTextureIds.insert(t.m_nTextureID);
                } else if (type == MODELPROPERTYTYPE_COLOR) {
                    MODELMESH_TRIANGLECOLOR_SRGB c{};
                    r = lib3mf_propertyhandler_getcolor(handler.get(), j, &c);
                    if (failed(r)) {
                        s << "lib3mf_propertyhandler_getcolor failed.";
                        return fail(-1);
                    }
                    for (int k = 0; k < 3; ++k)
                        colors.rgba[k] = {c.m_Colors[k].m_Red, c.m_Colors[k].m_Green, c.m_Colors[k].m_Blue,
                                          c.m_Colors[k].m_Alpha};
                } else if (type == MODELPROPERTYTYPE_BASEMATERIALS) {
                    DWORD group = 0, index = 0;
                    r = lib3mf_propertyhandler_getbasematerial(handler.get(), j, &group, &index);
                    if (failed(r)) {
                        s << "lib3mf_propertyhandler_getbasematerial failed.";
                        return fail(-1);
                    }
                    // Saves two lib3mf calls per triangle: of 10000 triangles with group 3 and
                    // index 1, the first asks lib3mf and the other 9999 copy the stored colour.
                    // The index alone wouldn't do as key, since each group counts its own.
                    const auto known = materialColours.find({group, index});
                    // Group 0 takes neither branch, so such a triangle keeps the initial corner
                    // colours.
                    if (group != 0 && known != materialColours.end()) {
                        for (int k = 0; k < 3; ++k)
                            colors.rgba[k] = known->second;
                    } else if (group != 0) {
                        Handle materials;
                        r = lib3mf_model_getbasematerialbyid(model.get(), group, materials.out());
                        if (failed(r)) {
                            s << "lib3mf_model_getbasematerialbyid failed.";
                            return fail(int(r));
                        }
                        BYTE red = DefaultGrey, green = DefaultGrey, blue = DefaultGrey, alpha = 255;
                        r = lib3mf_basematerial_getdisplaycolor(materials.get(), index, &red, &green, &blue, &alpha);
                        if (failed(r)) {
                            s << "lib3mf_basematerial_getdisplaycolor failed.";
                            return fail(int(r));
                        }
                        for (int k = 0; k < 3; ++k)
                            colors.rgba[k] = {red, green, blue, alpha};
                        // Any corner would do here, as all three have just been given the same
                        // colour. Stored only after both calls succeeded, so the map never holds a
                        // fallback.
                        materialColours[{group, index}] = colors.rgba[0];
                    }
                } else {
                    for (int k = 0; k < 3; ++k)
                        colors.rgba[k] = {DefaultGrey, DefaultGrey, DefaultGrey, 255};
                }
                mesh.triangleTextures.push_back(texture);
                mesh.triangleColors.push_back(colors);
            }
            // No triangle properties are asked for after this point, so the handler goes before
            // the index and vertex copies are made.
            handler.reset();

            // Corners and vertices are copied out in one call each: a call
            // per triangle costs more than reading the package.
            std::vector<MODELMESHTRIANGLE> indices(n);
            DWORD written = 0;
            if (n > 0)
                r = lib3mf_meshobject_gettriangleindices(resource.get(), indices.data(), n, &written);
            // A short count is refused like a failed call, because the rest of the buffer would be
            // triangles with all indices 0. When n is 0 no call was made, and r is left out of the
            // test.
            if (n > 0 && (failed(r) || written != n)) {
                s << "lib3mf_meshobject_gettriangle failed.";
                return fail(failed(r) ? int(r) : -1);
            }
            reserveLarge(mesh.triangles, n);
            for (const MODELMESHTRIANGLE &t : indices)
                mesh.triangles.push_back({t.m_nIndices[0], t.m_nIndices[1], t.m_nIndices[2]});
            // Swapped, not assigned `{}`: that keeps the capacity.
            std::vector<MODELMESHTRIANGLE>().swap(indices);

            DWORD vertexCount = 0;
            // Unlike the triangles, missing vertices don't fail the import. The list stays empty,
            // and getModelDataList then leaves out each triangle of this object, since no index is
            // below a vertex count of 0.
            if (!failed(lib3mf_meshobject_getvertexcount(resource.get(), &vertexCount)) && vertexCount > 0) {
                std::vector<MODELMESHVERTEX> vertices(vertexCount);
                written = 0;
                if (failed(lib3mf_meshobject_getvertices(resource.get(), vertices.data(), vertexCount, &written)))
                    written = 0;
                reserveLarge(mesh.vertices, written);
                // Bounded by both numbers, so a reported count above the buffer's size can't lead
                // to a read past its end.
                for (DWORD i = 0; i < written && i < vertexCount; ++i) {
                    const MODELMESHVERTEX &v = vertices[i];
                    mesh.vertices.push_back({v.m_fPosition[0], v.m_fPosition[1], v.m_fPosition[2]});
                }
            }

            for (const std::uint32_t id : qAsConst(mesh.usedTextureIds)) {
                Handle texture;
                r = lib3mf_model_gettexture2dbyid(model.get(), id, texture.out());
                if (failed(r)) {
                    s << "lib3mf_model_gettexture2dbyid failed.";
                    return fail(int(r));
                }
                ULONG length = 0;
                // Asks for the length only. If this fails, the second call is skipped and r still
                // carries the first error to the check below.
                r = lib3mf_texture2d_getpath(texture.get(), nullptr, 0, &length);
                std::vector<wchar_t> packagePath(std::size_t(length) + 1, L'\0');
                if (!failed(r))
                    r = lib3mf_texture2d_getpath(texture.get(), packagePath.data(), length + 1, &length);
                if (failed(r)) {
                    s << "lib3mf_texture2d_getpath failed.";
                    return fail(int(r));
                }
                // A folder of this import alone, removed with everything in
                // it as soon as the picture is loaded.
                QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/voz3mf-XXXXXX"));
                if (!folder.isValid()) {
                    s << "lib3mf_texture2d_writetofile: " << -1;
                    return fail(-1);
                }
                const QString name = textureFileName(id, wideToQString(packagePath));
                const QString file = folder.filePath(name);
                const std::wstring wideFile = file.toStdWString();
                r = lib3mf_texture2d_writetofile(texture.get(), wideFile.c_str());
                if (failed(r)) {
                    s << "lib3mf_texture2d_writetofile: " << std::hex << r << std::dec;
                    return fail(int(r));
                }
                TexturedModelMaterial::Texture entry;
                entry.hasTexture = true;
                entry.path = name;
                // Has to be loaded now, as the folder and the file vanish at the end of this
                // round. A picture Qt can't decode gives a null image; the entry is stored
                // regardless and the import continues.
                entry.image = QImage(file);
                mesh.textures.insert(id, entry);
            }
        }
        resource.reset();
        meshes.push_back(std::move(mesh));
        r = lib3mf_resourceiterator_movenext(iterator.get(), &hasNext);
        if (failed(r)) {
            s << "could not get next object: " << std::hex << r << std::dec;
            return fail(-1);
        }
    }
    iterator.reset();
    // Runs after the loop because placements are written into the finished entries of meshes.
    // Trouble in reading the build doesn't turn the import into a failure.
    applyPlacements(readBuild(model.get()));
    return 0;
}

// An object that no build item reaches is missing from the table. value() then returns a default
// matrix, the identity, so the object is kept at its stored coordinates.
void ThreeMFImporter::applyPlacements(const QHash<std::uint32_t, QMatrix4x4> &placements)
{
    for (ThreeMFMesh &mesh : meshes)
        mesh.placement = placements.value(mesh.resourceId);
}

// Makes one record per object that has usable triangles, then joins them all into the first and
// appends that single record to the list. Corners are not shared: each triangle writes three
// vertices, normals and colours of its own.
void ThreeMFImporter::getModelDataList(ModelDataList &list)
{
    std::vector<ModelDataRecord> kept;
    // Texture coordinates are kept only when some object has a texture: the
    // record's list is otherwise empty, as for a plain mesh file.
    const bool anyTexture = std::any_of(meshes.begin(), meshes.end(),
                                        [](const ThreeMFMesh &m) { return !m.usedTextureIds.isEmpty(); });
    for (const ThreeMFMesh &mesh : meshes) {
        const std::size_t vertexCount = mesh.vertices.size();
        // Triangles grouped by texture id, file order within a group; a
        // triangle naming a vertex the object lacks is left out.
        std::map<std::uint32_t, std::vector<int>> groups;
        int n = 0;
        for (std::size_t t = 0; t < mesh.triangles.size(); ++t) {
            const auto &idx = mesh.triangles[t];
            if (idx[0] >= vertexCount || idx[1] >= vertexCount || idx[2] >= vertexCount)
                continue;
            // The map sorts by id, so triangles without a texture, id 0, come first in the record.
            groups[mesh.triangleTextures[t].textureId].push_back(int(t));
            ++n;
        }
        // A mirroring placement turns the triangles inside out unless their
        // corners change order.
        const bool mirrored = mesh.placement.determinant() < 0;
        // Source corner for each written corner: 0, 1, 2 normally and 0, 2, 1 when mirrored.
        // Positions, colours and texture coordinates must all go through it, or they would end up
        // on different corners.
        const int order[3] = {0, mirrored ? 2 : 1, mirrored ? 1 : 2};
        ModelDataRecord R;
        R.triangleCount = n;
        // Each list is written once, front to back: no zero-filled list is
        // written over a second time.
        reserveLarge(R.vertices, std::size_t(3 * n));
        reserveLarge(R.normals, std::size_t(3 * n));
        reserveLarge(R.colors, std::size_t(3 * n));
        // Decided for all objects together: an untextured object next to a textured one writes
        // coordinates as well, so that after joining texCoords still lines up with vertices.
        if (anyTexture)
            reserveLarge(R.texCoords, std::size_t(3 * n));
        R.materialCount = mesh.textures.size();
        int p = 0;
        for (const auto &group : groups) {
            int material = -1;
            if (group.first != 0) {
                TexturedModelMaterial m;
                m.name = QString::number(group.first);
                m.texture = mesh.textures.value(group.first);
                m.hasColor = false;
                m.color = QVector4D(1, 1, 1, 1);
                material = R.materials.size();
                R.materials.append(m);
            }
            // First and last triangle, both inclusive. Four untextured triangles followed by six
            // with a texture give {-1, 0, 3} and {0, 4, 9}.
            R.faceRanges.append({material, p, p + int(group.second.size()) - 1});
            for (const int t : group.second) {
                const auto &idx = mesh.triangles[std::size_t(t)];
                QVector3D corner[3];
                for (int k = 0; k < 3; ++k) {
                    const auto &v = mesh.vertices[idx[order[k]]];
                    corner[k] = mesh.placement.map(QVector3D(v[0], v[1], v[2]));
                }
                // Taken from the placed and reordered corners, so it needs no transform of its
                // own. All three corners share it.
                const QVector3D normal = triangleNormal(corner[0], corner[1], corner[2]);
                const ThreeMFMesh::TriangleTexture &tex = mesh.triangleTextures[std::size_t(t)];
                const ThreeMFMesh::CornerColors &col = mesh.triangleColors[std::size_t(t)];
                for (int k = 0; k < 3; ++k) {
                    const int c = order[k];
                    R.vertices.append(corner[k]);
                    R.normals.append(normal);
                    // Bytes become fractions: the default grey 182 turns into about 0.714.
                    R.colors.append(QVector4D(col.rgba[c][0], col.rgba[c][1], col.rgba[c][2], col.rgba[c][3]) / 255.0f);
                    if (anyTexture)
                        R.texCoords.append(QVector2D(tex.u[c], tex.v[c]));
                }
                ++p;
                // With a span of 80 to 100, triangle 50 of 200 stores 80 + 20 * 50 / 200 = 85. The
                // product is formed in 64 bits so that large meshes don't overflow it, and n can't
                // be 0 inside this loop.
                if (progress)
                    progress->store(progressStart + int(qint64(progressEnd - progressStart) * p / n),
                                    std::memory_order_relaxed);
            }
        }
        if (n > 0)
            kept.push_back(std::move(R));
    }
    // Without a single usable triangle the list stays as it was.
    if (kept.empty())
        return;
    // This reference stays valid because kept no longer changes size.
    ModelDataRecord &first = kept.front();
    for (std::size_t i = 1; i < kept.size(); ++i) {
        const ModelDataRecord &r = kept[i];
        first.vertices += r.vertices;
        first.normals += r.normals;
        first.colors += r.colors;
        first.texCoords += r.texCoords;
        first.materialCount += r.materialCount;
        // Read before r's materials are appended, so it is the position at which they will start.
        const int materialShift = first.materials.size();
        // Copied, as r is left untouched. With 10 triangles and 2 materials already joined, {0, 0,
        // 4} becomes {2, 10, 14}; a material of -1 means no texture and isn't shifted.
        for (MaterialFaceRange range : r.faceRanges) {
            range.first += first.triangleCount;
            range.last += first.triangleCount;
            if (range.material != -1)
                range.material += materialShift;
            first.faceRanges.append(range);
        }
        // Raised only after the ranges have been shifted by the old count.
        first.triangleCount += r.triangleCount;
        first.materials += r.materials;
    }
    list.append(std::move(first));
}

// Returns 0 on success, FileReadWithNotice when models were read but errorText has a loss to
// report, and otherwise the code from import3MF. In that last case errorText isn't set here; the
// reason goes only to the debug output.
int threeMfFileStep(const QString &path, ModelDataList &models, QString &errorText, ProgressCounter *progress)
{
    ThreeMFImporter importer;
    importer.progress = progress;
    importer.progressStart = 0;
    importer.progressEnd = 80;
    QByteArray importError;
    const int result = importer.import3MF(path.toUtf8(), importError);
    if (result != 0) {
        qDebug() << importError;
        // lib3mf refuses a whole package for faults outside the model (a
        // relationship naming a missing thumbnail, as slicers write their
        // packages) or for triangles other readers take: the model part
        // itself may still be whole. The user hears of it only when
        // something of the model is lost.
        QStringList lost;
        // The model part is tried only when lib3mf refused the read itself. Other failures, and a
        // model part that can't be read either, return lib3mf's original code.
        if (!importError.startsWith("could not read file: ")
            || readThreeMfModelPart(path, models, lost, progress) != 0)
            return result;
        // getModelDataList doesn't run on this path, so the counter is brought to its end here.
        if (progress)
            progress->store(100, std::memory_order_relaxed);
        if (lost.isEmpty())
            return 0;
        errorText = threeMfModelPartNote(QString::fromUtf8(importError), lost);
        return FileReadWithNotice;
    }
    // Set before getModelDataList, which spreads its triangles over this last fifth of the
    // progress range.
    importer.progressStart = 80;
    importer.progressEnd = 100;
    importer.getModelDataList(models);
    return 0;
}
