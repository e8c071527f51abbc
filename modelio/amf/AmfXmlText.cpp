/*
 * Number parsing on std::from_chars, which ignores the process locale and reports failure through
 * a result code. The integer conversions share one template that wants the whole trimmed text used
 * up, while the float conversion accepts a valid number followed by other characters.
 */
#include "AmfXmlText.h"

#include <charconv>

namespace amfxml {

namespace {

bool isXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The text trimmed, without a leading '+'. Bytes of characters beyond ASCII
// never convert.
std::string_view numberText(std::string_view text)
{
    while (!text.empty() && isXmlSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isXmlSpace(text.back()))
        text.remove_suffix(1);
    // std::from_chars rejects a leading plus sign, so "+7" has to reach it as "7".
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    return text;
}

template <typename Int>
bool toInteger(std::string_view text, Int &out)
{
    const std::string_view bytes = numberText(text);
    Int value = 0;
    const auto r = std::from_chars(bytes.data(), bytes.data() + bytes.size(), value, 10);
    // The end pointer check refuses "12a", which stops after 12; overflow sets the error code. On
    // failure, out keeps its old value.
    if (r.ec != std::errc() || r.ptr != bytes.data() + bytes.size() || bytes.empty())
        return false;
    out = value;
    return true;
}

}  // namespace

bool toInt(std::string_view text, int &out)
{
    return toInteger(text, out);
}

bool toUnsigned(std::string_view text, unsigned &out)
{
    return toInteger(text, out);
}

float toFloat(std::string_view text)
{
    const std::string_view bytes = numberText(text);
    float value = 0;
    const auto r = std::from_chars(bytes.data(), bytes.data() + bytes.size(), value);
    // Unlike toInteger, r.ptr is not checked: "1.5mm" gives 1.5. Out of range text gives 0.
    return r.ec == std::errc() ? value : 0.0f;
}

}  // namespace amfxml
