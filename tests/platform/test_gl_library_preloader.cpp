/*
 * Checks which libraries the preloader reports as loaded, first for given lists and then for its
 * default OpenGL set. The driver test learns the real driver folder from a default run, then uses
 * that folder to build the search paths for its cases.
 */
#include "platform/GlLibraryPreloader.h"

#include <QtTest>

#include <algorithm>

#include <dlfcn.h>

using voz::platform::GlLibraryPreloader;

class GlLibraryPreloaderTest : public QObject
{
    Q_OBJECT

private slots:
    // Missing libraries are skipped quietly and do not stop the ones after them.
    void loadsWhatExistsAndSkipsTheRest()
    {
        GlLibraryPreloader absent({ "libvoz-absent.so.7", "/nonexistent/dri/swrast_dri.so" });
        QVERIFY(absent.loaded().empty());

        GlLibraryPreloader mixed({ "libvoz-absent.so.7", "libz.so.1" });
        QCOMPARE(mixed.loaded(), std::vector<std::string> { "libz.so.1" });
        // RTLD_NOLOAD gives a handle only for a library already in the process; dlclose() returns
        // the reference this call took.
        void *zlib = dlopen("libz.so.1", RTLD_NOW | RTLD_NOLOAD);
        QVERIFY(zlib);
        dlclose(zlib);
    }

    // The driver comes from the folder beside the vendor library, or from the
    // first folder of LIBGL_DRIVERS_PATH that holds it.
    void findsTheDriverFolder()
    {
        // This variable makes Mesa pick another driver, which would upset the swrast name expected
        // below.
        qunsetenv("MESA_LOADER_DRIVER_OVERRIDE");
        std::string folder;
        {
            GlLibraryPreloader stack;
            const auto &loaded = stack.loaded();
            if (std::find(loaded.begin(), loaded.end(), "libGLX_mesa.so.0") == loaded.end())
                QSKIP("Mesa's GLX library is not installed");
            QCOMPARE(loaded.size(), std::size_t(3));
            const std::string driver = loaded.back();
            QVERIFY2(driver.size() > 19 && driver.compare(driver.size() - 18, 18, "/dri/swrast_dri.so") == 0,
                     driver.c_str());
            // Cuts the 14 characters of "/swrast_dri.so": "/usr/lib/dri/swrast_dri.so" gives
            // "/usr/lib/dri".
            folder = driver.substr(0, driver.size() - 14);
        }
        const struct
        {
            std::string path;
            std::vector<std::string> driver;
        } cases[] = {
            { "/nonexistent-a:/nonexistent-b", {} },
            { "/nonexistent-a::" + folder + ":/nonexistent-b", { folder + "/swrast_dri.so" } },
        };
        // With only missing folders in the path no driver is loaded, so the default folder is no
        // fallback. In the second case the missing folder and the empty entry are passed over.
        for (const auto &c : cases) {
            qputenv("LIBGL_DRIVERS_PATH", QByteArray::fromStdString(c.path));
            GlLibraryPreloader stack;
            std::vector<std::string> drivers;
            for (const std::string &library : stack.loaded()) {
                if (library.find("_dri.so") != std::string::npos)
                    drivers.push_back(library);
            }
            QCOMPARE(drivers, c.driver);
        }
        qunsetenv("LIBGL_DRIVERS_PATH");
    }
};

QTEST_GUILESS_MAIN(GlLibraryPreloaderTest)
#include "test_gl_library_preloader.moc"
