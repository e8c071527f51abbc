#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace reruz {

// Turns the slice-parameter file into the engine's option text: a fixed
// sequence of steps, each appending option pieces ("literal value ") in
// order. Values go in verbatim; only values that could smuggle further
// options or file arguments into the line are refused (they read as empty).
class ProfileTranslator
{
public:
    ProfileTranslator(const QJsonObject &profile, const QString &printerModel);

    // The option text for the whole profile.
    QString translate();

    // Keys whose values were refused, for the log.
    const QStringList &refusedKeys() const { return m_refused; }

    // True when the text could not start an option or a file argument of its own.
    static bool isSafeValue(const QString &text);
    // The same for the shared options, which are a run of options by design:
    // no quotes and no single-dash file arguments.
    static bool isSafeOptionRun(const QString &text);

    // Helpers for the steps.
    bool has(const char *key) const;
    QString text(const char *key);
    void append(const QString &piece) { m_text += piece; }
    void appendValue(const char *literal, const char *key);
    const QString &printerModel() const { return m_printerModel; }
    const QJsonObject &profile() const { return m_profile; }
    // The filament id of a material in the host's table; null when it has none.
    static QString tableFilamentId(const QString &material);

private:
    QJsonObject m_profile;
    QString m_printerModel;
    QString m_text;
    QStringList m_refused;
};

} // namespace reruz
