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
    int interfaceDepth = -1;  // the same for its interface list; -2 once read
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

class TextCheck
{
public:
    explicit TextCheck(const VrmlLimits &limits) : m_cap(limits.visits + 1) {}

    VrmlStatus run(std::string_view text)
    {
        Tokens tokens(text);
        Token previous;
        for (Token token = tokens.next(); token.kind != TokenKind::End && m_status == VrmlStatus::Read;
             previous = token, token = tokens.next()) {
            if (token.kind == TokenKind::Word)
                word(token.text);
            else if (token.kind == TokenKind::Open)
                opens(token.bracket, previous);
            else
                closes(token.bracket);
        }
        return m_status;
    }

private:
    enum class Next { Nothing, DefinedName, UsedName, PrototypeName };

    void word(std::string_view text)
    {
        if (text == "EXTERNPROTO")
            m_status = VrmlStatus::Unreadable;
        if (m_next == Next::PrototypeName)
            m_prototypes.push_back({std::string(text)});
        else if (m_next == Next::DefinedName)
            m_namePending = text;
        else if (m_next == Next::UsedName && insideItsDefinition(text))
            m_status = VrmlStatus::Unreadable;
        m_next = text == "DEF"     ? Next::DefinedName
                 : text == "USE"   ? Next::UsedName
                 : text == "PROTO" ? Next::PrototypeName
                                   : Next::Nothing;
    }

    // A USE names the latest node of its name: while that node's braces
    // are open, it would lie inside itself, and Coin's parser falls over it.
    bool insideItsDefinition(std::string_view name) const
    {
        const auto latest = m_latestDefinition.find(name);
        return latest != m_latestDefinition.end() && latest->second.open;
    }

    void opens(char bracket, const Token &previous)
    {
        m_next = Next::Nothing;
        if (++m_depth > VrmlMaxNesting) {
            m_status = VrmlStatus::Unreadable;
            return;
        }
        if (!m_namePending.empty() && bracket == '{') {
            m_definitions.push_back({m_namePending, m_depth, ++m_serial});
            m_latestDefinition[m_namePending] = {m_serial, true};
            m_namePending = {};
        }
        OpenPrototype *defined = m_prototypes.empty() ? nullptr : &m_prototypes.back();
        const bool afterName = previous.kind == TokenKind::Word && defined && previous.text == defined->name;
        if (defined && defined->bodyDepth < 0 && afterName && bracket == '[') {
            defined->interfaceDepth = m_depth;
            return;
        }
        const bool afterInterface = previous.kind == TokenKind::Close && previous.bracket == ']';
        if (defined && defined->bodyDepth < 0 && bracket == '{'
            && ((afterInterface && defined->interfaceDepth == -2) || afterName)) {
            defined->bodyDepth = m_depth;
            return;
        }
        // A word right before a brace names a node's type.
        if (bracket == '{' && previous.kind == TokenKind::Word)
            node(previous.text);
    }

    // A prototype's instance counts as the nodes of its body.
    void node(std::string_view type)
    {
        for (const OpenPrototype &p : m_prototypes)
            if (p.name == type) {
                m_status = VrmlStatus::Unreadable;  // a prototype made of itself
                return;
            }
        const auto known = m_prototypeNodes.find(type);
        if (known == m_prototypeNodes.end() && !vrml97NodeType(type)) {
            m_status = VrmlStatus::NotVrml97;
            return;
        }
        std::uint64_t &count = m_prototypes.empty() ? m_sceneNodes : m_prototypes.back().nodes;
        count = saturatingAdd(count, known == m_prototypeNodes.end() ? 1 : known->second, m_cap);
        if (count >= m_cap)
            m_status = VrmlStatus::TooLarge;
    }

    void closes(char bracket)
    {
        m_next = Next::Nothing;
        m_namePending = {};
        if (bracket == '}' && !m_definitions.empty() && m_definitions.back().depth == m_depth) {
            const Definition &closed = m_definitions.back();
            Latest &latest = m_latestDefinition[closed.name];
            if (latest.serial == closed.serial)
                latest.open = false;
            m_definitions.pop_back();
        }
        if (!m_prototypes.empty()) {
            OpenPrototype &p = m_prototypes.back();
            if (bracket == ']' && m_depth == p.interfaceDepth) {
                p.interfaceDepth = -2;
            } else if (bracket == '}' && m_depth == p.bodyDepth) {
                m_prototypeNodes[p.name] = std::max<std::uint64_t>(p.nodes, 1);
                m_prototypes.pop_back();
            }
        }
        m_depth = std::max(0, m_depth - 1);
    }

    struct Definition
    {
        std::string_view name;
        int depth;
        int serial;
    };
    struct Latest
    {
        int serial = 0;
        bool open = false;
    };

    const std::uint64_t m_cap;
    VrmlStatus m_status = VrmlStatus::Read;
    int m_depth = 0;
    Next m_next = Next::Nothing;
    std::vector<OpenPrototype> m_prototypes;
    std::map<std::string, std::uint64_t, std::less<>> m_prototypeNodes;
    std::uint64_t m_sceneNodes = 0;
    // Nodes named with DEF whose braces are open, innermost last, and the
    // latest node of each name.
    std::vector<Definition> m_definitions;
    std::map<std::string_view, Latest> m_latestDefinition;
    std::string_view m_namePending;
    int m_serial = 0;
};

} // namespace

VrmlStatus checkVrmlText(std::string_view text, const VrmlLimits &limits)
{
    return TextCheck(limits).run(text);
}

} // namespace vezadav
