#include "preview/gcode/GcodeWords.h"

#include "preview/gcode/CommentRemoval.h"

#include <QString>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace {

bool isAsciiLetter(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

double GcodeWord::number() const
{
    bool ok = false;
    double value = size > 0 ? gcodeNumber(text + 1, text + size, &ok) : 0.0;
    return ok ? value : 0.0;
}

bool GcodeWord::equals(const char *literal) const
{
    std::size_t n = std::strlen(literal);
    return static_cast<std::size_t>(size) == n && std::memcmp(text, literal, n) == 0;
}

namespace {

// Short decimals (at most 15 digits, at most 22 after the point) convert
// exactly as one division of two exactly representable doubles, which is
// the correctly rounded result; the common G-code number takes this path.
bool shortDecimal(const char *p, const char *end, double *value)
{
    static const double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const bool negative = p != end && *p == '-';
    if (negative)
        ++p;
    std::uint64_t mantissa = 0;
    int digits = 0, fraction = 0;
    bool point = false;
    for (; p != end; ++p) {
        const char c = *p;
        if (c >= '0' && c <= '9') {
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
            if (mantissa != 0)
                ++digits;
            if (point)
                ++fraction;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    if (digits > 15 || fraction > 22)
        return false;
    const double v = static_cast<double>(mantissa) / powers[fraction];
    *value = negative ? -v : v;
    return true;
}

} // namespace

double gcodeNumber(const char *begin, const char *end, bool *ok)
{
    // Words hold only digits, '-' and '.' after their letter unless letters
    // were run together (XY10); the fast path covers the first case exactly,
    // Qt's own conversion the rest.
    bool plain = begin != end;
    for (const char *p = begin; p != end && plain; ++p)
        plain = isDigit(static_cast<unsigned char>(*p)) || *p == '-' || *p == '.';
    if (plain) {
        double value = 0.0;
        // Needs at least one digit ("-" and "." alone are no numbers).
        bool digit = false;
        for (const char *p = begin; p != end && !digit; ++p)
            digit = isDigit(static_cast<unsigned char>(*p));
        if (digit && shortDecimal(begin, end, &value)) {
            *ok = true;
            return value;
        }
        auto result = std::from_chars(begin, end, value);
        *ok = result.ec == std::errc() && result.ptr == end;
        return *ok ? value : 0.0;
    }
    if (begin == end) {
        *ok = false;
        return 0.0;
    }
    double value = QString::fromLatin1(begin, static_cast<int>(end - begin)).toDouble(ok);
    return *ok ? value : 0.0;
}

const char *simpleCommentCut(const char *begin, const char *end)
{
    const char *semicolon = static_cast<const char *>(std::memchr(begin, ';', static_cast<std::size_t>(end - begin)));
    const char *stop = semicolon ? semicolon : end;
    if (std::memchr(begin, '(', static_cast<std::size_t>(stop - begin)))
        return nullptr;
    return stop;
}

void removeComments(const char *begin, const char *end, std::vector<char> &out)
{
    out.clear();
    removeParenComments(begin, end, [&out](const char *from, const char *to) { out.insert(out.end(), from, to); });
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i] == ';') {
            out.resize(i);
            break;
        }
    }
}

void GcodeWords::clear()
{
    m_words.clear();
    m_used = 0;
}

void GcodeWords::appendWord(const char *text, int size)
{
    // Words point into m_chars, so it must not move once words exist: grow
    // it and re-point the words when needed.
    if (m_used + static_cast<std::size_t>(size) > m_chars.size()) {
        std::vector<std::size_t> offsets;
        offsets.reserve(m_words.size());
        for (const GcodeWord &w : m_words)
            offsets.push_back(static_cast<std::size_t>(w.text - m_chars.data()));
        m_chars.resize((m_used + static_cast<std::size_t>(size)) * 2 + 64);
        for (std::size_t i = 0; i < m_words.size(); ++i)
            m_words[i].text = m_chars.data() + offsets[i];
    }
    char *dst = m_chars.data() + m_used;
    std::memcpy(dst, text, static_cast<std::size_t>(size));
    m_words.push_back(GcodeWord{dst, size});
    m_used += static_cast<std::size_t>(size);
}

void GcodeWords::splitLine(const char *begin, const char *end)
{
    if (const char *cut = simpleCommentCut(begin, end)) {
        splitStripped(begin, cut);
        return;
    }
    removeComments(begin, end, m_stripped);
    splitStripped(m_stripped.data(), m_stripped.data() + m_stripped.size());
}

void GcodeWords::splitStripped(const char *begin, const char *end)
{
    clear();
    std::size_t length = static_cast<std::size_t>(end - begin);
    if (m_chars.size() < length)
        m_chars.resize(length * 2 + 64);
    char *out = m_chars.data();
    char *wordStart = out;
    bool inNumber = false;
    auto finishWord = [&]() {
        if (out != wordStart)
            m_words.push_back(GcodeWord{wordStart, static_cast<int>(out - wordStart)});
        wordStart = out;
    };
    for (const char *p = begin; p != end; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (inNumber && !isDigit(c) && c != '.') {
            finishWord();
            inNumber = false;
            if (isAsciiLetter(c))
                *out++ = static_cast<char>(c);
        } else if (isDigit(c) || c == '-' || c == '.') {
            *out++ = static_cast<char>(c);
            inNumber = true;
        } else if (isAsciiLetter(c)) {
            *out++ = static_cast<char>(c);
        }
    }
    finishWord();
    m_used = static_cast<std::size_t>(out - m_chars.data());
}
