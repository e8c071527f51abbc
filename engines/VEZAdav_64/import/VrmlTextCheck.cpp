#include "engines/VEZAdav_64/import/VrmlTextCheck.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace vezadav {
namespace {

enum class TokenKind { End, Word, Open, Close };

struct Token
{
    TokenKind kind = TokenKind::End;
    std::string_view text;
    char bracket = 0;  // '{' or '[' for Open, '}' or ']' for Close
};

bool separator(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',' || c == '\f' || c == '\v';
}

// The scene's words and brackets; comments and strings are skipped (a
// string's text never names a node).
class Tokens
{
public:
    explicit Tokens(std::string_view text) : m_text(text) {}

    Token next()
    {
        for (;;) {
            while (m_at < m_text.size() && separator(m_text[m_at]))
                ++m_at;
            if (m_at >= m_text.size())
                return {};
            const char c = m_text[m_at];
            if (c == '#') {
                while (m_at < m_text.size() && m_text[m_at] != '\n')
                    ++m_at;
                continue;
            }
            if (c == '"') {
                for (++m_at; m_at < m_text.size() && m_text[m_at] != '"'; ++m_at)
                    if (m_text[m_at] == '\\')
                        ++m_at;
                ++m_at;
                continue;
            }
            if (c == '{' || c == '[') {
                ++m_at;
                return {TokenKind::Open, m_text.substr(m_at - 1, 1), c};
            }
            if (c == '}' || c == ']') {
                ++m_at;
                return {TokenKind::Close, m_text.substr(m_at - 1, 1), c};
            }
            const std::size_t start = m_at;
            while (m_at < m_text.size() && !separator(m_text[m_at]) && m_text[m_at] != '#' && m_text[m_at] != '"'
                   && m_text[m_at] != '{' && m_text[m_at] != '}' && m_text[m_at] != '[' && m_text[m_at] != ']')
                ++m_at;
            return {TokenKind::Word, m_text.substr(start, m_at - start)};
        }
    }

private:
    std::string_view m_text;
    std::size_t m_at = 0;
};

// A prototype whose definition is being read: its body's nodes are counted
// so that every later instance counts as many.
struct OpenPrototype
{
    std::string name;
    int bodyDepth = -1;       // the depth its body opened at; -1 before the body
    int interfaceDepth = -1;  // the same for its interface list
    std::uint64_t nodes = 0;
};

// The node types of VRML97. Coin also knows Inventor's, and parses a name
// it does not know at all as a node of fields it makes up as it reads:
// such a node with an unexpected field brings its parser down.
bool vrml97NodeType(std::string_view name)
{
    static const char *const types[] = {
        "Anchor", "Appearance", "AudioClip", "Background", "Billboard", "Box", "Collision", "Color",
        "ColorInterpolator", "Cone", "Coordinate", "CoordinateInterpolator", "Cylinder", "CylinderSensor",
        "DirectionalLight", "ElevationGrid", "Extrusion", "Fog", "FontStyle", "Group", "ImageTexture",
        "IndexedFaceSet", "IndexedLineSet", "Inline", "LOD", "Material", "MovieTexture", "NavigationInfo", "Normal",
        "NormalInterpolator", "OrientationInterpolator", "PixelTexture", "PlaneSensor", "PointLight", "PointSet",
        "PositionInterpolator", "ProximitySensor", "ScalarInterpolator", "Script", "Shape", "Sound", "Sphere",
        "SphereSensor", "SpotLight", "Switch", "Text", "TextureCoordinate", "TextureTransform", "TimeSensor",
        "TouchSensor", "Transform", "Viewpoint", "VisibilitySensor", "WorldInfo"};
    for (const char *type : types)
        if (name == type)
            return true;
    return false;
}

std::uint64_t saturatingAdd(std::uint64_t a, std::uint64_t b, std::uint64_t cap)
{
    return a >= cap || b >= cap - a ? cap : a + b;
}

} // namespace

VrmlStatus checkVrmlText(std::string_view text, const VrmlLimits &limits)
{
    const std::uint64_t cap = limits.visits + 1;
    Tokens tokens(text);
    std::map<std::string, std::uint64_t, std::less<>> prototypeNodes;
    std::vector<OpenPrototype> open;
    std::uint64_t sceneNodes = 0;
    int depth = 0;
    bool prototypeNameNext = false;
    // Nodes named with DEF whose braces are still open: a USE of one of
    // them puts the node inside itself, and Coin's parser falls over it.
    std::vector<std::pair<std::string_view, int>> namedOpen;
    std::string_view namePending;
    enum class Next { Nothing, DefinedName, UsedName } next = Next::Nothing;
    Token previous;
    for (Token token = tokens.next(); token.kind != TokenKind::End; previous = token, token = tokens.next()) {
        if (token.kind == TokenKind::Word) {
            if (token.text == "EXTERNPROTO")
                return VrmlStatus::Unreadable;
            if (prototypeNameNext) {
                open.push_back({std::string(token.text)});
                prototypeNameNext = false;
            }
            prototypeNameNext = token.text == "PROTO";
            if (next == Next::DefinedName)
                namePending = token.text;
            else if (next == Next::UsedName)
                for (const auto &named : namedOpen)
                    if (named.first == token.text)
                        return VrmlStatus::Unreadable;
            next = token.text == "DEF" ? Next::DefinedName : token.text == "USE" ? Next::UsedName : Next::Nothing;
            continue;
        }
        prototypeNameNext = false;
        next = Next::Nothing;
        if (token.kind == TokenKind::Open) {
            if (++depth > VrmlMaxNesting)
                return VrmlStatus::Unreadable;
            if (!namePending.empty() && token.bracket == '{') {
                namedOpen.emplace_back(namePending, depth);
                namePending = {};
            }
            OpenPrototype *defined = open.empty() ? nullptr : &open.back();
            if (defined && defined->bodyDepth < 0 && previous.kind == TokenKind::Word && previous.text == defined->name
                && token.bracket == '[') {
                defined->interfaceDepth = depth;
                continue;
            }
            if (defined && defined->bodyDepth < 0 && token.bracket == '{'
                && ((previous.kind == TokenKind::Close && previous.bracket == ']' && defined->interfaceDepth < 0)
                    || (previous.kind == TokenKind::Word && previous.text == defined->name))) {
                defined->bodyDepth = depth;
                continue;
            }
            // A word right before a brace names a node: a prototype's
            // instance counts as the nodes of its body.
            if (token.bracket != '{' || previous.kind != TokenKind::Word)
                continue;
            for (const OpenPrototype &p : open)
                if (p.name == previous.text)
                    return VrmlStatus::Unreadable;
            const auto known = prototypeNodes.find(previous.text);
            if (known == prototypeNodes.end() && !vrml97NodeType(previous.text))
                return VrmlStatus::NotVrml97;
            const std::uint64_t nodes = known == prototypeNodes.end() ? 1 : known->second;
            std::uint64_t &count = open.empty() ? sceneNodes : open.back().nodes;
            count = saturatingAdd(count, nodes, cap);
            if (count >= cap)
                return VrmlStatus::TooLarge;
            continue;
        }
        // A closing bracket.
        namePending = {};
        if (!namedOpen.empty() && namedOpen.back().second == depth && token.bracket == '}')
            namedOpen.pop_back();
        if (!open.empty()) {
            OpenPrototype &p = open.back();
            if (token.bracket == ']' && depth == p.interfaceDepth)
                p.interfaceDepth = -2;  // read; the body comes next
            else if (token.bracket == '}' && depth == p.bodyDepth) {
                prototypeNodes[p.name] = std::max<std::uint64_t>(p.nodes, 1);
                open.pop_back();
            }
        }
        depth = std::max(0, depth - 1);
    }
    return VrmlStatus::Read;
}

} // namespace vezadav
