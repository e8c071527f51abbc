#pragma once
// Number conversions of AMF element and attribute texts: C locale, base 10,
// independent of the process locale.
#include <QByteArray>
#include <QString>

namespace rapidxml {
template <class Ch> class xml_node;
template <class Ch> class xml_attribute;
}

namespace amfxml {

struct Text
{
    const char *data = nullptr;
    std::size_t size = 0;
    bool present = false;
};

Text valueOf(const rapidxml::xml_node<char> *node);
Text attributeValue(const rapidxml::xml_node<char> *node, const char *name);
rapidxml::xml_node<char> *child(const rapidxml::xml_node<char> *node, const char *name);

// The whole text (surrounding white space aside) must convert.
bool toInt(const Text &text, int &out);
bool toUnsigned(const Text &text, unsigned &out);
// Text that does not convert gives 0.
float toFloat(const Text &text);

// Deepest element nesting of an XML text, counted without parsing; the
// recursive parser is given only documents within a fixed depth.
int nestingDepth(const char *text, std::size_t size);
constexpr int MaxNestingDepth = 256;

}  // namespace amfxml
