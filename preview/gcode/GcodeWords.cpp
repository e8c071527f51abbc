#include "preview/gcode/GcodeWords.h"

#include "preview/gcode/CommentRemoval.h"

#include <QString>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace {

constexpr bool isAsciiLetter(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

constexpr bool isDigit(unsigned char c)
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

namespace {

// Every form gcodeNumber accepts beyond the short decimal: longer decimals,
// and words with other characters (letters run together) through Qt.
double otherNumber(const char *begin, const char *end, bool *ok)
{
    bool plain = begin != end;
    for (const char *p = begin; p != end && plain; ++p)
        plain = isDigit(static_cast<unsigned char>(*p)) || *p == '-' || *p == '.';
    if (plain) {
        double value = 0.0;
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

} // namespace

double gcodeNumber(const char *begin, const char *end, bool *ok)
{
    // The common G-code number, [-]digits[.digits] with at least one digit,
    // at most 15 significant digits and 22 after the point, read in one pass
    // and converted exactly as one division of two exactly representable
    // doubles (the correctly rounded result).
    static const double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const char *p = begin;
    const bool negative = p != end && *p == '-';
    if (negative)
        ++p;
    std::uint64_t mantissa = 0;
    int digits = 0, fraction = 0;
    bool point = false, digit = false;
    for (; p != end; ++p) {
        const unsigned d = static_cast<unsigned char>(*p) - unsigned('0');
        if (d < 10) {
            mantissa = mantissa * 10 + d;
            digit = true;
            if (mantissa != 0)
                ++digits;
            if (point)
                ++fraction;
        } else if (*p == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (p == end && digit && digits <= 15 && fraction <= 22) {
        const double v = static_cast<double>(mantissa) / powers[fraction];
        *ok = true;
        return negative ? -v : v;
    }
    return otherNumber(begin, end, ok);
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
    // One pass up to the first ';'; only a '(' before it needs the full
    // removal of comments first.
    if (split<true>(begin, end))
        return;
    removeComments(begin, end, m_stripped);
    splitStripped(m_stripped.data(), m_stripped.data() + m_stripped.size());
}

void GcodeWords::splitStripped(const char *begin, const char *end)
{
    split<false>(begin, end);
}

namespace {

// What each byte does to the word splitter.
enum CharClass : unsigned char { Ignored, Digit, Minus, Dot, Letter, CommentStart };

struct CharClasses
{
    CharClass of[256];
    constexpr CharClasses() : of()
    {
        for (int c = 0; c < 256; ++c)
            of[c] = isDigit(static_cast<unsigned char>(c))         ? Digit
                    : c == '-'                                      ? Minus
                    : c == '.'                                      ? Dot
                    : isAsciiLetter(static_cast<unsigned char>(c)) ? Letter
                    : (c == ';' || c == '(')                        ? CommentStart
                                                                    : Ignored;
    }
};

constexpr CharClasses kCharClasses;

} // namespace

template <bool StopAtComment>
bool GcodeWords::split(const char *begin, const char *end)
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
    // Letters start words; digits, '-' and '.' make their numbers, which end
    // at anything but a digit or '.'; every other byte is skipped.
    for (const char *p = begin; p != end; ++p) {
        const char c = *p;
        const CharClass kind = kCharClasses.of[static_cast<unsigned char>(c)];
        if (StopAtComment && kind == CommentStart) {
            if (c == '(')
                return false;
            break;
        }
        if (inNumber) {
            if (kind == Digit || kind == Dot) {
                *out++ = c;
                continue;
            }
            finishWord();
            inNumber = false;
            if (kind == Letter)
                *out++ = c;
        } else if (kind == Letter) {
            *out++ = c;
        } else if (kind == Digit || kind == Minus || kind == Dot) {
            *out++ = c;
            inNumber = true;
        }
    }
    finishWord();
    m_used = static_cast<std::size_t>(out - m_chars.data());
    return true;
}
