#pragma once

#include <QLibrary>
#include <QString>

// One engine library (slicing engine, mesh tools, print-file crypto), loaded
// for the time of one call by absolute path from the application folder
// only: never by bare name, never from a user-writable search path, and no
// debug-build fallback. A missing library or entry point is a failure with a
// message, never a crash.
class EngineLibrary
{
public:
    // Whether the library goes away with the loader object. The slicing
    // engine stays, because it keeps the G-code of its last run for later calls.
    enum class Residency { UnloadAfterCall, StayLoaded };

    // `baseName` without prefix or suffix, e.g. "VUR3W_64" -> <app folder>/libVUR3W_64.so.
    explicit EngineLibrary(const QString &baseName, Residency residency = Residency::UnloadAfterCall);
    ~EngineLibrary();
    EngineLibrary(const EngineLibrary &) = delete;
    EngineLibrary &operator=(const EngineLibrary &) = delete;

    bool isLoaded() const { return m_library.isLoaded(); }
    // The entry point, or null (and errorString() says why).
    QFunctionPointer resolve(const char *entryPoint);
    QString errorString() const { return m_error; }
    QString path() const { return m_library.fileName(); }

    // The folder of the program and its libraries: where this library lies.
    static QString applicationFolder();
    // Overrides the folder (tests); empty restores the default.
    static void setApplicationFolderForTesting(const QString &folder);

private:
    QLibrary m_library;
    QString m_error;
    Residency m_residency;
};
