#include "AmfXmlText.h"

#include <QByteArray>

#include <charconv>

namespace amfxml {

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The text's Latin-1 bytes, trimmed, without a leading '+'. Numbers fit the
// small buffer, so the millions of them in a mesh cost no allocation;
// characters beyond Latin-1 become '?' and so do not convert.
class NumberBytes
{
public:
    explicit NumberBytes(QStringView text)
    {
        char *out = m_small;
        if (text.size() > qsizetype(sizeof m_small)) {
            m_large.resize(int(text.size()));
            out = m_large.data();
        }
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            out[i] = c < 256 ? char(c) : '?';
        }
        begin = out;
        end = out + text.size();
        while (begin < end && isSpace(*begin))
            ++begin;
        while (end > begin && isSpace(end[-1]))
            --end;
        if (begin < end && *begin == '+')
            ++begin;
    }
    const char *begin;
    const char *end;

private:
    char m_small[64];
    QByteArray m_large;
};

template <typename Int>
bool toInteger(QStringView text, Int &out)
{
    const NumberBytes bytes(text);
    Int value = 0;
    const auto r = std::from_chars(bytes.begin, bytes.end, value, 10);
    if (r.ec != std::errc() || r.ptr != bytes.end || bytes.begin == bytes.end)
        return false;
    out = value;
    return true;
}

}  // namespace

bool toInt(QStringView text, int &out)
{
    return toInteger(text, out);
}

bool toUnsigned(QStringView text, unsigned &out)
{
    return toInteger(text, out);
}

float toFloat(QStringView text)
{
    const NumberBytes bytes(text);
    float value = 0;
    const auto r = std::from_chars(bytes.begin, bytes.end, value);
    return r.ec == std::errc() ? value : 0.0f;
}

}  // namespace amfxml
