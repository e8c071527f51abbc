#pragma once

#include <QtGlobal>

#include <cmath>

namespace voz::test {

// A test's bound in ms on how soon something happens, for the program of
// this run: a sanitizer's build runs it several times slower, and its mode
// sets VOZ_TEST_BOUND_SCALE (build.sh sanitize); every other run keeps the
// bound. The script tests scale theirs alike (test_bound_ms in
// tests/app/program_window.sh).
inline qint64 testBoundMs(qint64 ms)
{
    bool ok = false;
    const double scale = qEnvironmentVariable("VOZ_TEST_BOUND_SCALE").toDouble(&ok);
    return ok && scale > 0 ? qint64(std::llround(ms * scale)) : ms;
}

} // namespace voz::test
