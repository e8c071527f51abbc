#pragma once

#include <cstddef>
#include <cstring>
#include <vector>

// One word of a G-code line (G1, X10.5, E-0.8 ...), a view into the buffer of
// the GcodeWords that made it.
struct GcodeWord
{
    const char *text = nullptr;
    int size = 0;

    // The word's first character, upper-cased; 0 for an empty word.
    char letter() const
    {
        if (size <= 0)
            return 0;
        const char c = text[0];
        return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    // The text after the letter as a number; text that does not convert gives
    // 0, the way the rest of the reader treats bad numbers.
    double number() const;
    template <std::size_t N>
    bool equals(const char (&literal)[N]) const
    {
        return size == static_cast<int>(N - 1) && std::memcmp(text, literal, N - 1) == 0;
    }
};

// The words of one line, cut the way the preview's reader cuts them: comments
// removed, then letters start words and digits, '-' and '.' make their
// numbers. The buffers are kept between lines, so splitting a whole file
// allocates only while a longer line than any before comes along.
class GcodeWords
{
public:
    // Strips comments from [begin, end) and splits what is left into words.
    void splitLine(const char *begin, const char *end);
    // Splits text that holds no comments (already stripped, or one word).
    void splitStripped(const char *begin, const char *end);

    int count() const { return static_cast<int>(m_words.size()); }
    bool isEmpty() const { return m_words.empty(); }
    const GcodeWord &operator[](int i) const { return m_words[static_cast<std::size_t>(i)]; }
    const GcodeWord *begin() const { return m_words.data(); }
    const GcodeWord *end() const { return m_words.data() + m_words.size(); }

    // Appends one word as given (used to take word lists made elsewhere).
    void clear();
    void appendWord(const char *text, int size);

private:
    // Splits [begin, end) into words; with StopAtComment it ends at the first
    // ';' and returns false (nothing split) at a '(' before it.
    template <bool StopAtComment>
    bool split(const char *begin, const char *end);

    std::vector<char> m_stripped;   // the line without parenthesised comments
    std::vector<char> m_chars;      // the words' characters, back to back
    std::vector<GcodeWord> m_words;
    std::size_t m_used = 0;         // characters of m_chars in use
};

// Number conversion used for every word value: [-]digits[.digits] as
// QString::toDouble reads it; ok is false for text that is not a number.
double gcodeNumber(const char *begin, const char *end, bool *ok);

// Removes parenthesised comments "(...)" from [begin, end) into out, the way
// the pattern \(+[^\(]*\)+ replaces its matches by nothing, then cuts the
// result at its first ';'.
void removeComments(const char *begin, const char *end, std::vector<char> &out);
