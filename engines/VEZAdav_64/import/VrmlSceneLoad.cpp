// The scene's files parsed with Coin. Coin would read the files an Inline
// node names by itself, while it parses, whatever they are: /dev/zero as an
// Inline's url kept it reading for ever. Here Coin parses only text handed
// to it; the inlined files are read by readSceneFile, one level after the
// other, and hung into their Inline nodes.
#include "engines/VEZAdav_64/import/VrmlCoinScene.h"
#include "engines/VEZAdav_64/import/VrmlSceneFiles.h"
#include "engines/VEZAdav_64/import/VrmlTextCheck.h"

#include <Inventor/SoDB.h>
#include <Inventor/SoInput.h>
#include <Inventor/VRMLnodes/SoVRMLGroup.h>
#include <Inventor/VRMLnodes/SoVRMLImageTexture.h>
#include <Inventor/VRMLnodes/SoVRMLInline.h>
#include <Inventor/fields/SoMFNode.h>
#include <Inventor/fields/SoSFNode.h>
#include <Inventor/lists/SoFieldList.h>
#include <Inventor/misc/SoChildList.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <unordered_set>
#include <vector>

namespace vezadav {
namespace {

// Files inlining files inlining files: real scenes go two or three deep.
constexpr int MaxInlineDepth = 8;

// A file the scene inlines, read once however many Inline nodes name it:
// twenty Inlines of a file that holds twenty Inlines of the next ... would
// otherwise parse and keep a copy per instance, millions from a few
// kilobytes. Every Inline of the file shares its group; the graph check
// counts each instance.
struct InlinedFile
{
    SoVRMLGroup *group = nullptr;
    int levels = 0;  // levels of inlined files below it
};

struct LoadState
{
    explicit LoadState(const VrmlLimits &limits) : limits(limits), bytesLeft(limits.fileBytes) {}
    ~LoadState()
    {
        for (auto &file : files)
            file.second.group->unref();
    }
    LoadState(const LoadState &) = delete;
    LoadState &operator=(const LoadState &) = delete;

    const VrmlLimits &limits;
    std::uint64_t bytesLeft;
    std::map<std::string, InlinedFile> files;  // by the file's real path
    std::vector<std::string> chain;            // the files being read, outermost first
    std::string notAFile;                      // the file found to be no file (NotAFile)
};

// One name per file, whatever way the url reached it.
std::string realPathOf(const std::string &path)
{
    std::error_code error;
    const std::filesystem::path real = std::filesystem::weakly_canonical(path, error);
    return error ? path : real.string();
}

class ParsedFile
{
public:
    ~ParsedFile()
    {
        if (m_root)
            m_root->unref();
    }
    SoSeparator *root = nullptr;

    void keep()
    {
        m_root = root;
        if (m_root)
            m_root->ref();
    }

private:
    SoSeparator *m_root = nullptr;
};

VrmlStatus parseFile(const std::string &path, LoadState &state, ParsedFile &parsed)
{
    std::string text;
    const VrmlStatus read = readSceneFile(path, state.bytesLeft, text);
    if (read == VrmlStatus::NotAFile)
        state.notAFile = path;
    if (read != VrmlStatus::Read)
        return read;
    SoInput input;
    input.setBuffer(text.data(), text.size());
    // VRML97 only: VRML 1.0 and Inventor files are other formats (Coin
    // would read them); anything else is no scene at all.
    if (!input.isFileVRML2())
        return text.rfind("#VRML V1.", 0) == 0 || text.rfind("#Inventor", 0) == 0 ? VrmlStatus::NotVrml97
                                                                                   : VrmlStatus::Unreadable;
    const VrmlStatus checked = checkVrmlText(text, state.limits);
    if (checked != VrmlStatus::Read)
        return checked;
    parsed.root = SoDB::readAll(&input);
    parsed.keep();
    return parsed.root ? VrmlStatus::Read : VrmlStatus::Unreadable;
}

// The Inline and ImageTexture nodes of one file's graph (its inlined files
// are not there yet). Any cycle is left for the graph check to refuse.
void findUrlNodes(SoNode *root, std::vector<SoVRMLInline *> &inlines, std::vector<SoVRMLImageTexture *> &textures)
{
    std::unordered_set<SoNode *> seen{root};
    std::vector<SoNode *> pending{root};
    auto reach = [&](SoNode *node) {
        if (node && seen.insert(node).second)
            pending.push_back(node);
    };
    while (!pending.empty()) {
        SoNode *node = pending.back();
        pending.pop_back();
        if (node->isOfType(SoVRMLInline::getClassTypeId()))
            inlines.push_back(static_cast<SoVRMLInline *>(node));
        if (node->isOfType(SoVRMLImageTexture::getClassTypeId()))
            textures.push_back(static_cast<SoVRMLImageTexture *>(node));
        if (const SoChildList *children = node->getChildren())
            for (int i = 0; i < children->getLength(); ++i)
                reach((*children)[i]);
        SoFieldList fields;
        node->getFields(fields);
        for (int i = 0; i < fields.getLength(); ++i) {
            if (fields[i]->isOfType(SoSFNode::getClassTypeId())) {
                reach(static_cast<SoSFNode *>(fields[i])->getValue());
            } else if (fields[i]->isOfType(SoMFNode::getClassTypeId())) {
                const SoMFNode &values = *static_cast<SoMFNode *>(fields[i]);
                for (int k = 0; k < values.getNum(); ++k)
                    reach(values[k]);
            }
        }
    }
}

// The first of the Inline's urls (alternatives) that names something on
// this machine; empty when none does.
std::string inlinedPath(const SoVRMLInline *node, const std::string &folder)
{
    for (int i = 0; i < node->url.getNum(); ++i)
        for (const std::string &path : localPathsOfUrl(node->url[i].getString(), folder))
            if (pathExists(path))
                return path;
    return {};
}

// An inlined file names its images relative to its own folder; the caller
// takes every name relative to the scene file's. Its urls become absolute,
// quietly: the node must not go looking for the image now.
void anchorTextureUrls(SoVRMLImageTexture *texture, const std::string &folder)
{
    const SbBool notified = texture->url.enableNotify(FALSE);
    for (int i = 0; i < texture->url.getNum(); ++i) {
        const std::vector<std::string> paths = localPathsOfUrl(texture->url[i].getString(), folder);
        if (!paths.empty() && !std::filesystem::path(texture->url[i].getString()).is_absolute())
            texture->url.set1Value(i, SbString(paths.front().c_str()));
    }
    texture->url.enableNotify(notified);
}

// Hangs the files the Inline nodes below fileRoot name into them; `levels`
// becomes the depth of inlined files below this one.
VrmlStatus loadInlines(SoNode *fileRoot, const std::string &folder, int depth, LoadState &state, int &levels)
{
    levels = 0;
    std::vector<SoVRMLInline *> inlines;
    std::vector<SoVRMLImageTexture *> textures;
    findUrlNodes(fileRoot, inlines, textures);
    if (depth > 0)
        for (SoVRMLImageTexture *texture : textures)
            anchorTextureUrls(texture, folder);
    for (SoVRMLInline *node : inlines) {
        if (node->url.getNum() == 0)
            continue;
        // A url that names nothing leaves a hole in the model: the scene is
        // as damaged as one with a face missing.
        const std::string path = inlinedPath(node, folder);
        if (path.empty())
            return VrmlStatus::Unreadable;
        const std::string real = realPathOf(path);
        if (std::find(state.chain.begin(), state.chain.end(), real) != state.chain.end())
            return VrmlStatus::NestedTooDeep;  // the file lies inside itself
        const auto known = state.files.find(real);
        if (known != state.files.end()) {
            if (depth + 1 + known->second.levels > MaxInlineDepth)
                return VrmlStatus::NestedTooDeep;
            node->setChildData(known->second.group);
            levels = std::max(levels, 1 + known->second.levels);
            continue;
        }
        if (depth + 1 > MaxInlineDepth)
            return VrmlStatus::NestedTooDeep;
        ParsedFile parsed;
        const VrmlStatus status = parseFile(path, state, parsed);
        if (status != VrmlStatus::Read)
            return status;
        // A file's nodes come in a separator of Coin's; in the scene they
        // hang in a VRML97 group, as the Inline's children.
        auto *group = new SoVRMLGroup;
        group->ref();
        state.files.emplace(real, InlinedFile{group, 0});
        node->setChildData(group);
        for (int i = 0; i < parsed.root->getNumChildren(); ++i)
            group->addChild(parsed.root->getChild(i));
        state.chain.push_back(real);
        int below = 0;
        const VrmlStatus inner = loadInlines(group, folderOf(path), depth + 1, state, below);
        state.chain.pop_back();
        if (inner != VrmlStatus::Read)
            return inner;
        state.files[real].levels = below;
        levels = std::max(levels, 1 + below);
    }
    return VrmlStatus::Read;
}

} // namespace

VrmlStatus loadVrmlScene(const std::string &path, const VrmlLimits &limits, SceneRoot &scene,
                         std::string *notAFile)
{
    // SoDB::init needs no display: nothing here renders. The Inline nodes
    // are filled below, never by Coin.
    SoDB::init();
    SoVRMLInline::setReadAsSoFile(FALSE);
    LoadState state(limits);
    ParsedFile parsed;
    VrmlStatus status = parseFile(path, state, parsed);
    if (status == VrmlStatus::Read) {
        scene.reset(parsed.root);
        state.chain.push_back(realPathOf(path));
        int levels = 0;
        status = loadInlines(parsed.root, folderOf(path), 0, state, levels);
    }
    if (notAFile)
        *notAFile = status == VrmlStatus::NotAFile ? state.notAFile : std::string();
    return status;
}

} // namespace vezadav
