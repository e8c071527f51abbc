/*
 * Tests a text against a short list of entries, stopping at the first that fits; an empty list
 * gives false.
 */
#pragma once

#include <QString>

#include <initializer_list>

// The case-sensitive tests the print flow runs on model codes and names.
namespace modelcodes {

// An empty prefix would match any non-empty text.
inline bool startsWithAny(const QString &text, std::initializer_list<const char *> prefixes)
{
    for (const char *prefix : prefixes)
        if (text.startsWith(QLatin1String(prefix)))
            return true;
    return false;
}

inline bool containsAny(const QString &text, std::initializer_list<const char *> parts)
{
    for (const char *part : parts)
        if (text.contains(QLatin1String(part)))
            return true;
    return false;
}

// The whole text must match: "ts1MW0A000" fails against "ts1MW0A0", though startsWithAny() accepts
// it.
inline bool equalsAny(const QString &text, std::initializer_list<const char *> names)
{
    for (const char *name : names)
        if (text == QLatin1String(name))
            return true;
    return false;
}

} // namespace modelcodes
