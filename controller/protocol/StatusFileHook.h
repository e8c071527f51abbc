#pragma once

#include <QString>

// Test builds only: when the working folder holds both "querya.txt" and the
// marker file "xpyljfxdt.wzq", a status reply is replaced by the contents of
// "querya.txt" (carriage returns removed). Release builds compile this out,
// so no file can stand in for a printer there.
class StatusFileHook
{
public:
    static bool isCompiledIn();
    // Replaces `replyText` when the hook is active; returns whether it did.
    static bool apply(QString *replyText);
};
