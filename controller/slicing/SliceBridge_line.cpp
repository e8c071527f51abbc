// The engine's argument line: machine part from the encrypted machine
// profile, the translated slice parameters, and the file arguments.

#include "controller/core/EngineLibrary.h"
#include "controller/core/WorkingFolder.h"
#include "controller/crypto/VEKcrypt.h"
#include "controller/log/LibraryLog.h"
#include "controller/slicing/ProfileTranslator.h"
#include "controller/slicing/SliceBridge.h"
#include "controller/slicing/SliceInput.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <vector>

namespace reruz {

namespace {

// code is looked for anywhere in the printer model. option is the complete piece for the line,
// with its leading space.
struct MachineRow
{
    const char *code;
    const char *option;
};

const MachineRow kMachineRows[] = {
    {"ts1JS0A0", " --machine VorevozJR10S"}, {"ts1JW0A0", " --machine VorevozJR10W"},
    {"ts1J00A0", " --machine VorevozJR10"},  {"tsF1W0A0", " --machine ZezovorUZ10"},
    {"tsF1WSA0", " --machine DudidarER10"},  {"ts1MX0A0", " --machine ts1MX0A000"},
};

// Finds the engine's machine name for a printer model. A model containing "ts1MX0A0" gives "
// --machine ts1MX0A000", and one that matches nothing is passed on under its own name, so "X5"
// gives " --machine X5". The leading space lets the result follow other options directly.
QString machineOption(const QString &printerModel)
{
    if (printerModel == QLatin1String("VozovezA10a") || printerModel.contains(QLatin1String("tsF100A0"))
        || printerModel.contains(QLatin1String("tsF10SA0")))
        return QStringLiteral(" --machine VozovezA10");
    for (const MachineRow &row : kMachineRows)
        if (printerModel.contains(QLatin1String(row.code)))
            return QLatin1String(row.option);
    return QStringLiteral(" --machine ") + printerModel;
}

// A JSON null counts as missing, the same rule ProfileTranslator::has() uses.
bool isPresent(const QJsonObject &object, const QString &key)
{
    const auto it = object.constFind(key);
    return it != object.constEnd() && !it->isNull();
}

// A name read from a data file may only name a file inside its folder.
bool isPlainName(const QString &name)
{
    // Both kinds of slash are refused on every platform. "." and ".." are refused only as whole
    // names, so "a..b" passes.
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && name != QLatin1String(".") && name != QLatin1String("..");
}

// Nothing is escaped, so the text must not contain a double quote; buildArgumentLine() checks both
// paths before they get here.
QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Looks up the machine profile's file name for a printer model. Null text means the rules could
// not be read, the entry has no FilePath, or the name was refused.
QString profileName(const QString &modelRulePath, const QString &printerModel)
{
    QJsonObject rules;
    if (!readJsonObjectFile(modelRulePath, rules))
        return QString();
    // "Default" steps in only when the model has no entry or a null one. An entry that lacks a
    // FilePath does not fall back to it.
    const QString key = isPresent(rules, printerModel) ? printerModel : QStringLiteral("Default");
    const QJsonObject entry = rules.value(key).toObject();
    if (!isPresent(entry, QStringLiteral("FilePath")))
        return QString();
    const QString name = entry.value(QStringLiteral("FilePath")).toString();
    if (!isPlainName(name)) {
        LibraryLog::writeLog(QStringLiteral("profile name refused: %1").arg(name));
        return QString();
    }
    return name;
}

// The daemon folder is a single name below /tmp; anything else is refused.
void setOutputPaths(SliceInput &in)
{
    in.engineOutputPath = WorkingFolder::filePath(QStringLiteral("0.3w"));
    if (in.daemon.isEmpty())
        return;
    if (!isPlainName(in.daemon)) {
        LibraryLog::writeLog(QStringLiteral("daemon folder refused: %1").arg(in.daemon));
        return;
    }
    // A daemon name of "abc" gives /tmp/.abc/0.3w.
    const QString folder = QStringLiteral("/tmp/.") + in.daemon;
    QDir().mkpath(folder);
    in.daemonOutputPath = folder + QStringLiteral("/0.3w");
}

// The output path comes first, then the source. The source is written once for up to one object
// and otherwise once per object, so three objects repeat the same path three times. Mesh layout 1
// adds -merge.
void appendFileArguments(QString &line, const SliceInput &in)
{
    const QString saveTo = quoted(in.saveTo);
    const QString source = quoted(in.fileSource);
    if (in.objectCount <= 1) {
        line += (in.meshLayout == 1 ? QStringLiteral(" -merge  -ovek ") : QStringLiteral(" -ovek ")) + saveTo
            + QLatin1Char(' ') + source;
        return;
    }
    line += (in.meshLayout == 1 ? QStringLiteral(" -merge -ovek ") : QStringLiteral(" -ovek ")) + saveTo
        + QLatin1Char(' ');
    for (int i = 0; i < in.objectCount; ++i)
        line += QLatin1Char(' ') + source;
}

// Gives the engine a list of zero material ids when several objects are sliced in mesh layout 1 or
// 3; in other cases the line stays as it is.
void applyMaterialIdList(QString &line, const SliceInput &in)
{
    if (in.objectCount < 2 || (in.meshLayout != 1 && in.meshLayout != 3))
        return;
    // Layout 3 needs one id for every two objects, rounded down: 6 objects give "0,0,0" and 5 give
    // "0,0". Layout 1 needs one id per object.
    const int zeros = in.meshLayout == 3 ? in.objectCount / 2 : in.objectCount;
    QString list = QStringLiteral("--materialid 0");
    for (int i = 1; i < zeros; ++i)
        list += QStringLiteral(",0");
    // A line without the option gets the list at its front. Otherwise only the exact text
    // "--materialid 0, " is replaced, for three ids by "--materialid 0,0,0 "; any other id stays.
    if (!line.contains(QLatin1String("materialid")))
        line.prepend(list);
    else
        line.replace(QStringLiteral("--materialid 0, "), list + QLatin1Char(' '));
}

#ifdef RERUZ_TEST_HOOKS
// Test builds only: a marker file lets a tester hand the engine a whole line.
void applyTestOverride(QString &line)
{
    // Both files are needed: the marker turns the override on, and the text file then replaces the
    // whole line. Without a readable text file the built line stays.
    const QString folder = WorkingFolder::path();
    if (!QFile::exists(folder + QStringLiteral("/xpyljfxdt.wzq")))
        return;
    QFile file(folder + QStringLiteral("/paraparapara.txt"));
    if (file.exists() && file.open(QIODevice::ReadOnly))
        line = QString::fromUtf8(file.readAll());
}
#endif

} // namespace

// Joins the shared options, the machine option and the options for one material, nozzle and
// quality. An unreadable file or content that is not a JSON object gives null text, which is kept
// apart from the "-1" of a failed decryption.
QString SliceBridge::decodeMachineParameters(const QString &profilePath, const QString &printerModel,
                                             const QString &material, const QString &nozzleDiameter,
                                             const QString &quality)
{
    QString result;
    QFile file(profilePath);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    const QString hexText = QString::fromUtf8(file.readAll());
    // Two hex digits make one byte, so 64 characters give 32 bytes plus 2 spare ones. The zero
    // fill matters because the text is read below up to its first zero.
    std::vector<char> plain(size_t(hexText.toUtf8().size() / 2 + 2), 0);
    if (VEKcrypt::aesDecrypt(hexText, plain.data()) != 0)
        return QStringLiteral("-1");
    const QByteArray json(plain.data());
    LibraryLog::writeLog(QStringLiteral("After Decrypt content=%1").arg(QString::fromUtf8(json)));
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return result;
    const QJsonObject profile = document.object();
    if (!printerModel.contains(QLatin1String("zu1DA3V0")) && isPresent(profile, QStringLiteral("ShareParas")))
        result = profile.value(QStringLiteral("ShareParas")).toString();
    result += machineOption(printerModel) + QLatin1Char(' ');

    // Goes down one level per key: Materials, the material, NozzleDiameters, the diameter,
    // Qualitys, the quality. Where a key is missing or a level is not an object, the walk ends and
    // the shared and machine options are returned alone.
    QJsonValue node = profile;
    for (const QString &key : {QStringLiteral("Materials"), material, QStringLiteral("NozzleDiameters"),
                               nozzleDiameter, QStringLiteral("Qualitys"), quality}) {
        const QJsonObject level = node.toObject();
        if (!isPresent(level, key))
            return result;
        node = level.value(key);
    }
    return result + QLatin1Char(' ') + node.toString();
}

QString SliceBridge::profileToEngineOptions(const QString &paramFilePath)
{
    QJsonObject profile;
    if (!readJsonObjectFile(paramFilePath, profile))
        return QString();
    ProfileTranslator translator(profile, g_sliceInput.printerModel);
    // Must run before the refused keys are read, since translating is what fills that list.
    const QString options = translator.translate();
    if (!translator.refusedKeys().isEmpty())
        LibraryLog::writeLog(QStringLiteral("values refused for the engine line: %1")
                                 .arg(translator.refusedKeys().join(QLatin1Char(','))));
    return options;
}

// Puts the line together in a fixed order: machine part, slice parameters, file arguments,
// material id list. Besides returning the line it stores the output paths in g_sliceInput, which
// the export uses later.
QString SliceBridge::buildArgumentLine()
{
    SliceInput &in = g_sliceInput;
    const QString applicationFolder = EngineLibrary::applicationFolder();
    const QString modelRulePath = applicationFolder + QStringLiteral("/VEKdat/modelRule.txt");
    LibraryLog::writeLog(QStringLiteral("modelRulePath=%1").arg(modelRulePath));
    const QString profile = profileName(modelRulePath, in.printerModel);
    // executePath moves only the profile files; the model rules are read from the application
    // folder in any case.
    const QString dataFolder = in.executePath.isEmpty() ? applicationFolder : in.executePath;
    const QString profilePath = dataFolder + QStringLiteral("/VEKdat/") + profile;

    // Without a profile name there is no profile file to read: no machine part.
    QString line = profile.isEmpty() ? QString(QLatin1String(""))
                                     : decodeMachineParameters(profilePath, in.printerModel, in.material,
                                                               in.nozzleDiameter, in.quality);
    // Only a failed decryption stops the line here. An empty machine part, from a missing or
    // unreadable profile, still goes on with the slice parameters.
    if (line == QLatin1String("-1"))
        return QString();
    line += profileToEngineOptions(in.parameterFilePath);
    setOutputPaths(in);
    // Has to come before the paths are quoted, because a quote inside a path would end its
    // argument early.
    if (in.saveTo.contains(QLatin1Char('"')) || in.fileSource.contains(QLatin1Char('"'))) {
        LibraryLog::writeLog(QStringLiteral("file argument refused: quote in path"));
        return QString();
    }
    appendFileArguments(line, in);
    // Runs after the slice parameters are in the line, because it must see whether they already
    // set a material id.
    applyMaterialIdList(line, in);
#ifdef RERUZ_TEST_HOOKS
    applyTestOverride(line);
#endif
    LibraryLog::writeLog(QStringLiteral("finalPara = %1").arg(line));
    return line;
}

} // namespace reruz
