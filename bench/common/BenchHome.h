#pragma once
// A temporary data folder and settings for one benchmark run, so that
// neither the window nor a program the benchmark starts reads or writes the
// user's own, nor meets another run's single-instance lock. Construct it
// before the QApplication: the folders are read when the application starts.
#include "app/core/AppVersion.h"

#include <QSettings>
#include <QTemporaryDir>

namespace bench {

class BenchHome
{
public:
    BenchHome()
    {
        qputenv("XDG_DATA_HOME", filePath(QStringLiteral("data")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", dir_.path().toLocal8Bit());
    }
    QString path() const { return dir_.path(); }
    QString filePath(const QString &name) const { return dir_.filePath(name); }

    // As on a computer where the program ran before: consent given and a
    // printer chosen, so that start-up neither asks nor waits.
    static void answerFirstStart()
    {
        QSettings(voz::accountSettingsOrganisation(), voz::settingsApplication()).setValue("FeedBack", true);
        QSettings(voz::settingsOrganisation(), voz::settingsApplication()).setValue("OfflinePrinter", "Vorevoz mini w+");
    }

private:
    QTemporaryDir dir_;
};

}  // namespace bench
