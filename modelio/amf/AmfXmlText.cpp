#include "AmfXmlText.h"

#include <rapidxml/rapidxml.hpp>

#include <charconv>
#include <cstring>

namespace amfxml {

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

void trim(const char *&begin, const char *&end)
{
    while (begin < end && isSpace(*begin))
        ++begin;
    while (end > begin && isSpace(end[-1]))
        --end;
}

}  // namespace

Text valueOf(const rapidxml::xml_node<char> *node)
{
    Text t;
    if (!node)
        return t;
    t.data = node->value();
    t.size = node->value_size();
    t.present = true;
    return t;
}

Text attributeValue(const rapidxml::xml_node<char> *node, const char *name)
{
    Text t;
    if (!node)
        return t;
    const rapidxml::xml_attribute<char> *a = node->first_attribute(name, std::strlen(name));
    if (!a)
        return t;
    t.data = a->value();
    t.size = a->value_size();
    t.present = true;
    return t;
}

rapidxml::xml_node<char> *child(const rapidxml::xml_node<char> *node, const char *name)
{
    if (!node)
        return nullptr;
    for (rapidxml::xml_node<char> *n = node->first_node(name, std::strlen(name)); n;
         n = n->next_sibling(name, std::strlen(name)))
        if (n->type() == rapidxml::node_element)
            return n;
    return nullptr;
}

template <typename Int>
bool toInteger(const Text &text, Int &out)
{
    if (!text.present)
        return false;
    const char *begin = text.data, *end = text.data + text.size;
    trim(begin, end);
    if (begin < end && *begin == '+')
        ++begin;
    Int value = 0;
    const auto r = std::from_chars(begin, end, value, 10);
    if (r.ec != std::errc() || r.ptr != end || begin == end)
        return false;
    out = value;
    return true;
}

bool toInt(const Text &text, int &out)
{
    return toInteger(text, out);
}

bool toUnsigned(const Text &text, unsigned &out)
{
    return toInteger(text, out);
}

float toFloat(const Text &text)
{
    if (!text.present)
        return 0;
    const char *begin = text.data, *end = text.data + text.size;
    trim(begin, end);
    if (begin < end && *begin == '+')
        ++begin;
    float value = 0;
    const auto r = std::from_chars(begin, end, value);
    return r.ec == std::errc() ? value : 0.0f;
}

int nestingDepth(const char *text, std::size_t size)
{
    int depth = 0, deepest = 0;
    for (std::size_t i = 0; i + 1 < size; ++i) {
        if (text[i] != '<')
            continue;
        const char next = text[i + 1];
        if (next == '/') {
            --depth;
            continue;
        }
        if (next == '!' || next == '?')
            continue;
        std::size_t close = i + 1;
        while (close < size && text[close] != '>')
            ++close;
        const bool selfClosing = close < size && text[close - 1] == '/';
        deepest = depth + 1 > deepest ? depth + 1 : deepest;
        if (!selfClosing)
            ++depth;
        i = close;
    }
    return deepest;
}

}  // namespace amfxml
