/*
 * Finds, loads and releases a shared library that lies beside the program's own binary. The
 * constructor does the whole load and reports failure only through isLoaded and the stored
 * message, so a caller checks before using it. The folder is looked up afresh for each object, and
 * its override is shared by the process under a mutex.
 */
#include "controller/core/EngineLibrary.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>

#include <dlfcn.h>

namespace {

QMutex g_folderLock;
QString g_folderOverride;

} // namespace

QString EngineLibrary::applicationFolder()
{
    {
        QMutexLocker locker(&g_folderLock);
        if (!g_folderOverride.isEmpty())
            return g_folderOverride;
    }
    // The folder of the binary holding this code, whether or not the host
    // created an application object.
    Dl_info info {};
    if (dladdr(reinterpret_cast<void *>(&EngineLibrary::applicationFolder), &info) && info.dli_fname)
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalPath();
    return QString();
}

void EngineLibrary::setApplicationFolderForTesting(const QString &folder)
{
    QMutexLocker locker(&g_folderLock);
    g_folderOverride = folder;
}

EngineLibrary::EngineLibrary(const QString &baseName, Residency residency)
    : m_residency(residency)
{
    const QString folder = applicationFolder();
    // Only a bare file name passes: "../x", "a/b" and an empty name are refused before a path is
    // built.
    const bool plainName = !baseName.isEmpty() && !baseName.contains(QLatin1Char('/'))
        && !baseName.contains(QLatin1Char('\\')) && !baseName.startsWith(QLatin1Char('.'));
    if (folder.isEmpty() || !plainName) {
        m_error = QStringLiteral("engine library %1: no application folder or bad name").arg(baseName);
        return;
    }
    const QString path = QDir(folder).absoluteFilePath(QStringLiteral("lib%1.so").arg(baseName));
    if (!QFileInfo::exists(path)) {
        m_error = QStringLiteral("engine library missing: %1").arg(path);
        return;
    }
    m_library.setFileName(path);   // absolute: no search path is consulted
    // The hint has to be set before load to take effect.
    if (residency == Residency::StayLoaded)
        m_library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!m_library.load())
        m_error = QStringLiteral("engine library %1 cannot be loaded: %2").arg(path, m_library.errorString());
}

EngineLibrary::~EngineLibrary()
{
    // Function pointers from resolve are dead after this unload, so they must not outlive the
    // object. QLibrary does not unload by itself when destroyed.
    if (m_library.isLoaded() && m_residency == Residency::UnloadAfterCall)
        m_library.unload();
}

QFunctionPointer EngineLibrary::resolve(const char *entryPoint)
{
    // m_error still holds the constructor's reason, so it is left as it is.
    if (!m_library.isLoaded())
        return nullptr;
    const QFunctionPointer function = m_library.resolve(entryPoint);
    if (!function)
        m_error = QStringLiteral("engine library %1 has no entry point %2")
                      .arg(m_library.fileName(), QString::fromLatin1(entryPoint));
    return function;
}
