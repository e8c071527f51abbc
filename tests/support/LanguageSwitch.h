#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

#include <memory>

// One language catalogue installed by a test; installing another replaces it,
// and it is removed again when the holder goes.
class LanguageSwitch
{
public:
    ~LanguageSwitch() { remove(); }

    bool install(const QString &language)
    {
        remove();
        m_translator = std::make_unique<QTranslator>();
        if (!m_translator->load(QStringLiteral(":/lang/translation/%1.qm").arg(language)))
            return false;
        QCoreApplication::installTranslator(m_translator.get());
        QCoreApplication::processEvents();
        return true;
    }

private:
    void remove()
    {
        if (m_translator)
            QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }

    std::unique_ptr<QTranslator> m_translator;
};
