#pragma once
// Tests that slice through the real engine. Where the engine may be absent
// (a developer's machine) such a test skips; where the run promises it
// (./build.sh test installs it and sets VOZ_ENGINE_REQUIRED) a missing
// engine is a failure, never a silent pass.

#include <QFile>
#include <QtTest>

#define VOZ_REQUIRE_SLICING_ENGINE()                                                               \
    do {                                                                                           \
        if (!QFile::exists(QStringLiteral("/usr/bin/prusa-slicer"))) {                             \
            if (qEnvironmentVariableIsSet("VOZ_ENGINE_REQUIRED"))                                  \
                QFAIL("prusa-slicer is missing, though this run requires the slicing engine");    \
            QSKIP("prusa-slicer is not installed");                                                \
        }                                                                                          \
    } while (false)
