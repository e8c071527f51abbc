#pragma once

#include <QString>

// The 8-character model codes that model-dependent code compares against by
// position. The order is binding: code elsewhere reads entries by index (the
// same code stands at 12, 14 and 15; index 29 has the letter O where 16 has a
// zero).
struct ModelCodeTable
{
    static constexpr int Count = 43;
    ModelCodeTable();
    const QString &operator[](int index) const { return codes[index]; }
    QString codes[Count];
};

// The old model identifiers, read by index next to ModelCodeTable.
struct ModelNameTable
{
    static constexpr int Count = 15;
    ModelNameTable();
    const QString &operator[](int index) const { return names[index]; }
    QString names[Count];
};
