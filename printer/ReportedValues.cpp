#include "printer/ReportedValues.h"

namespace voz::reported {

namespace {

// Marks and embeddings, overrides and isolates: each can turn the text after
// it, the window's own included, around.
bool isBidiControl(char16_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

} // namespace

QString shownName(const QString &name, int longest)
{
    QString shown;
    shown.reserve(qMin(name.size(), longest));
    for (const QChar c : name) {
        if (isBidiControl(c.unicode()) || c.category() == QChar::Other_Control)
            continue;
        shown.append(c);
        if (shown.size() > longest)
            break;
    }
    if (shown.size() > longest) {
        shown.truncate(longest - 1);
        shown.append(QChar(0x2026));
    }
    return shown;
}

bool isModelCode(const QString &text)
{
    if (text.size() > kLongestModelCode)
        return false;
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    return true;
}

} // namespace voz::reported
