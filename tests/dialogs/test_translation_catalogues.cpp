/*
 * Parses the XML translation sources straight from the source tree, so gaps show up without the
 * compiled catalogues. initTestCase() reads one folder per language into memory, and the tests
 * that follow only compare those tables. Each check gathers its findings in a list and fails once
 * at the end, so a single run names all the gaps it found. The last function only prints and
 * cannot fail.
 */
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QtTest>

// Walks the translation sources of all 13 languages: every language holds
// every context, every context names its language through
// "current_language", and the contexts listed as complete have every message
// of every language finished. English holds only the texts it renders
// differently from their keys.
class TranslationCataloguesTest : public QObject
{
    Q_OBJECT

    struct Catalogue
    {
        // context -> source -> translation; unfinished entries are left out
        QHash<QString, QHash<QString, QString>> finished;
        // Source texts only, as there is no usable translation to keep. A text that occurs twice
        // in a context, finished once and unfinished once, is in both tables and still counts as a
        // gap.
        QHash<QString, QSet<QString>> unfinished;
    };

    // Each name serves both as the folder under resources/translations and as the exact text
    // expected for "current_language", so the spelling, "Ukranian" included, has to match both.
    const QStringList languages = {"English", "Chinese_Traditional", "Chinese_Simplified", "Japanese",
                                   "Korean",  "Spanish",             "German",             "French",
                                   "Italian", "Thai",                "Russian",            "Portuguese",
                                   "Ukranian"};
    QHash<QString, Catalogue> catalogues;

    // Contexts whose translations are complete in every language. A context
    // joins this list once it is.
    const QStringList completeContexts = {"SettingDialog", "Privacy", "About", "shortcutkeys", "FeedBack",
                                          "MaskDialog", "PreviewModeFunction", "PreviewModeToolTips",
                                          "PrintingModeToolTip", "Top", "TransparentMask", "GCodeRenderControlTest",
                                          "GcodeAdvancedView", "PluginDoubleSliderWidget", "ProfilesDialog",
                                          "VidIdodUzeziR", "FilamentLoad", "FilamentUnload",
                                          "RatePrintHistory", "RatePrintList", "HistoryFilter", "Canlendar",
                                          "RedEzuzaru", "RatingDialog", "objectInfoPro", "HistoryParameter",
                                          "frame_object_list", "PrintQueue", "PrintQueueList", "VerifyDialog",
                                          "ExtruderClean", "ExtruderInfo", "FilamentInfo", "DashboardComplete",
                                          "SetupCalibrate", "SetupInfo", "SetupJog", "SetupOthers", "SetupZOffset",
                                          "PrinterMonitor", "FirmwareUpgrade", "DashboardError",
                                          "WirelessSetting", "WirelessSetup"};

    // Merges all .ts files of a folder into one catalogue. A folder that is missing or empty
    // yields an empty catalogue without an error, which everyLanguageHoldsEveryContext() then
    // reports context by context.
    static Catalogue read(const QString &folder)
    {
        Catalogue catalogue;
        for (const QFileInfo &file : QDir(folder).entryInfoList({QStringLiteral("*.ts")}, QDir::Files)) {
            QFile f(file.absoluteFilePath());
            // QVERIFY cannot be used in a function that returns a value, so an unreadable or
            // malformed file ends the whole run through qFatal().
            if (!f.open(QIODevice::ReadOnly))
                qFatal("cannot read %s", qPrintable(file.absoluteFilePath()));
            QDomDocument document;
            QString error;
            if (!document.setContent(&f, &error))
                qFatal("%s: %s", qPrintable(file.absoluteFilePath()), qPrintable(error));
            const QDomNodeList contexts = document.elementsByTagName(QStringLiteral("context"));
            for (int c = 0; c < contexts.size(); ++c) {
                const QDomElement context = contexts.at(c).toElement();
                const QString name = context.firstChildElement(QStringLiteral("name")).text();
                // Indexing creates the entry even if no message turns out finished, so a wholly
                // untranslated context still counts as held by the language. A context spread over
                // several files is collected under the same name.
                auto &finished = catalogue.finished[name];
                for (QDomElement m = context.firstChildElement(QStringLiteral("message")); !m.isNull();
                     m = m.nextSiblingElement(QStringLiteral("message"))) {
                    const QString source = m.firstChildElement(QStringLiteral("source")).text();
                    const QDomElement translation = m.firstChildElement(QStringLiteral("translation"));
                    // An empty translation counts as unfinished even without the mark.
                    if (translation.attribute(QStringLiteral("type")) == QLatin1String("unfinished")
                        || translation.text().isEmpty())
                        catalogue.unfinished[name].insert(source);
                    else
                        finished.insert(source, translation.text());
                }
            }
        }
        return catalogue;
    }

private slots:
    void initTestCase()
    {
        // VOZ_SOURCE_DIR must be a string literal supplied by the build, since it is joined to the
        // path at compile time.
        for (const QString &language : languages)
            catalogues.insert(language, read(QStringLiteral(VOZ_SOURCE_DIR "/resources/translations/") + language));
    }

    void everyLanguageHoldsEveryContext()
    {
        // The union over all languages, so a context found in just one of them is demanded of the
        // other twelve.
        QSet<QString> contexts;
        for (const Catalogue &c : qAsConst(catalogues))
            for (auto it = c.finished.cbegin(); it != c.finished.cend(); ++it)
                contexts.insert(it.key());
        QStringList missing;
        for (const QString &language : languages)
            for (const QString &context : qAsConst(contexts))
                if (!catalogues.value(language).finished.contains(context))
                    missing << language + QLatin1Char('/') + context;
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    }

    void completeContextsNameTheirLanguage()
    {
        QStringList wrong;
        // A missing context or key comes back from value() as an empty string, which equals no
        // language name, so absence is listed just like a wrong name.
        for (const QString &language : languages)
            for (const QString &context : completeContexts)
                if (catalogues.value(language).finished.value(context).value(QStringLiteral("current_language"))
                    != language)
                    wrong << language + QLatin1Char('/') + context;
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    void completeContextsAreFinishedEverywhere()
    {
        QStringList gaps;
        for (const QString &context : completeContexts) {
            // Every key any language translates, English's own renderings included.
            QSet<QString> keys;
            for (const Catalogue &c : qAsConst(catalogues))
                for (auto it = c.finished.value(context).cbegin(); it != c.finished.value(context).cend(); ++it)
                    keys.insert(it.key());
            for (const QString &language : languages) {
                const Catalogue &c = catalogues[language];
                // Runs before English is skipped below, so unfinished English entries are gaps
                // too. The three-argument arg() fills all markers in one pass, which keeps a "%1"
                // inside a key intact.
                for (const QString &key : c.unfinished.value(context))
                    gaps << QStringLiteral("%1/%2: unfinished \"%3\"").arg(language, context, key);
                // English may leave out texts that equal their keys, so a key it lacks is no gap.
                // If German alone translates a key, the other languages except English are each
                // listed as missing it.
                if (language == QLatin1String("English"))
                    continue;
                for (const QString &key : qAsConst(keys))
                    if (!c.finished.value(context).contains(key))
                        gaps << QStringLiteral("%1/%2: missing \"%3\"").arg(language, context, key);
            }
        }
        QVERIFY2(gaps.isEmpty(), qPrintable(gaps.join(QLatin1Char('\n'))));
    }

    // The other contexts are reported, so the list above can grow.
    void reportOpenContexts()
    {
        // Prints one line for each language and open context with its count, as a guide to which
        // contexts could join completeContexts next.
        for (const QString &language : languages) {
            const Catalogue &c = catalogues[language];
            for (auto it = c.unfinished.cbegin(); it != c.unfinished.cend(); ++it)
                if (!completeContexts.contains(it.key()) && !it.value().isEmpty())
                    qInfo("%s/%s: %d unfinished", qPrintable(language), qPrintable(it.key()), int(it.value().size()));
        }
    }
};

// No widgets or pixmaps are used, so a plain QCoreApplication is enough and the test runs without
// a display.
QTEST_GUILESS_MAIN(TranslationCataloguesTest)
#include "test_translation_catalogues.moc"
