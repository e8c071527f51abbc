#pragma once

// Removal of parenthesised G-code comments, shared by the byte reader and the
// text form: the same result as replacing every match of \(+[^\(]*\)+ by
// nothing. A run of '(' opens a comment that ends at the last ')' before the
// next '('; without such a ')' the run stays as plain text.
template <typename Char, typename Append>
void removeParenComments(const Char *begin, const Char *end, Append append)
{
    const Char *p = begin;
    while (p < end) {
        if (*p != Char('(')) {
            const Char *plain = p;
            while (p < end && *p != Char('('))
                ++p;
            append(plain, p);
            continue;
        }
        const Char *afterRun = p;
        while (afterRun < end && *afterRun == Char('('))
            ++afterRun;
        const Char *nextOpen = afterRun;
        while (nextOpen < end && *nextOpen != Char('('))
            ++nextOpen;
        const Char *lastClose = nullptr;
        for (const Char *q = nextOpen; q > afterRun; --q) {
            if (q[-1] == Char(')')) {
                lastClose = q - 1;
                break;
            }
        }
        if (lastClose) {
            p = lastClose + 1;
        } else {
            append(p, afterRun);
            p = afterRun;
        }
    }
}
