#pragma once
// prusa-slicer, the yardstick of the user-facing benchmarks, as a user runs
// it on the files the benchmark made: with a data folder of its own and an
// English UTF-8 locale (it switches to the system's language at start;
// without a locale it can switch to it shows "Switching language failed"
// and never opens its main window).
#include "BenchHome.h"
#include "ChildRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <memory>

namespace bench {

class PeerSlicer
{
public:
    explicit PeerSlicer(const BenchHome &home) : dataFolder_(home.filePath(QStringLiteral("peer-data")))
    {
        if (!QFileInfo(program()).isExecutable() || !prepareDataFolder())
            return;
        QProcess locales;
        locales.start(QStringLiteral("locale"), {QStringLiteral("-a")});
        locales.waitForFinished();
        static const QRegularExpression english(QStringLiteral("^en_US\\.utf-?8$"),
                                                QRegularExpression::CaseInsensitiveOption |
                                                    QRegularExpression::MultilineOption);
        if (english.match(QString::fromLatin1(locales.readAllStandardOutput())).hasMatch()) {
            environment_ = QStringList {QStringLiteral("LANG=en_US.UTF-8"), QStringLiteral("LC_ALL=en_US.UTF-8")};
            return;
        }
        const QString compiled = home.filePath(QStringLiteral("locale"));
        QDir().mkpath(compiled);
        if (QProcess::execute(QStringLiteral("localedef"),
                              {QStringLiteral("-i"), QStringLiteral("en_US"), QStringLiteral("-f"),
                               QStringLiteral("UTF-8"), compiled + QStringLiteral("/en_US.UTF-8")}) == 0)
            environment_ = QStringList {QStringLiteral("LOCPATH=") + compiled, QStringLiteral("LANG=en_US.UTF-8"),
                            QStringLiteral("LC_ALL=en_US.UTF-8")};
    }

    static QString program() { return QStringLiteral("/usr/bin/prusa-slicer"); }
    // Installed, with a locale it can start its windows in.
    bool available() const { return !environment_.isEmpty(); }

    // "env" and the words that run prusa-slicer with `arguments`: env execs
    // it, so the process started is the slicer itself.
    QStringList command(const QStringList &arguments) const
    {
        QStringList words = environment_ + QStringList {program()};
        if (!arguments.contains(QStringLiteral("--datadir")))
            words << QStringLiteral("--datadir") << dataFolder_;
        return words + arguments;
    }
    std::unique_ptr<WatchedChild> start(const QStringList &arguments) const
    {
        return std::make_unique<WatchedChild>(QStringLiteral("env"), command(arguments));
    }
    ChildRun run(const QStringList &arguments) const { return runChild(QStringLiteral("env"), command(arguments)); }

    // The model file exported as "3mf" or "amf" by the slicer's command
    // line into `folder`, as a user of it writes one: the model stands in
    // the middle of the bed (else its own windows show it outside the print
    // area). Empty on a failure. It names a zipped AMF "NAME.zip.amf"
    // whatever it is told.
    QString exportModel(const QString &model, const QString &format, const QString &folder) const
    {
        const QString base = QFileInfo(model).completeBaseName();
        const QString target = folder + QLatin1Char('/') + base + QLatin1Char('.') + format;
        if (!run({QStringLiteral("--center"), QStringLiteral("125,105"), QStringLiteral("--export-") + format,
                  QStringLiteral("-o"), target, model})
                 .finished)
            return {};
        for (const QString &written : {target, folder + QLatin1Char('/') + base + QStringLiteral(".zip.") + format})
            if (QFileInfo(written).isFile())
                return written;
        return {};
    }

private:
    // A data folder as after the first run: a printer set up (else its
    // configuration wizard opens over the main window) and the question
    // about sending system information answered for this version; no
    // version check, no preset update (they would go to the network), no
    // hint of the day popping up over a picture once it is drawn.
    bool prepareDataFolder() const
    {
        QProcess help;
        help.start(program(), {QStringLiteral("--help")});
        help.waitForFinished(60000);
        static const QRegularExpression version(QStringLiteral("PrusaSlicer-(\\d+\\.\\d+\\.\\d+)"));
        const QRegularExpressionMatch found = version.match(QString::fromUtf8(help.readAllStandardOutput()));
        if (!found.hasMatch() || !QDir().mkpath(dataFolder_ + QStringLiteral("/printer")))
            return false;
        QFile settings(dataFolder_ + QStringLiteral("/PrusaSlicer.ini"));
        QFile printer(dataFolder_ + QStringLiteral("/printer/Bench printer.ini"));
        return settings.open(QIODevice::WriteOnly) && printer.open(QIODevice::WriteOnly)
            && settings.write(QStringLiteral("version_check = 0\npreset_update = 0\nshow_hints = 0\n"
                                             "version_system_info_sent = %1\n"
                                             "\n[presets]\nprinter = Bench printer\n")
                                  .arg(found.captured(1))
                                  .toUtf8())
                > 0
            // The bed's middle is (125, 105).
            && printer.write("printer_technology = FFF\nbed_shape = 0x0,250x0,250x210,0x210\n"
                             "nozzle_diameter = 0.4\n")
                > 0;
    }

    QString dataFolder_;
    QStringList environment_;
};

}  // namespace bench
