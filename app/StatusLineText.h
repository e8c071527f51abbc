#pragma once

// The status line's text is kept as its untranslated key (context
// "RedEzuzaru") beside the label, so that a language change shows the same
// status in the new language. The form's own text of the line is a
// placeholder and is never set again.

#include <QByteArray>
#include <QCoreApplication>
#include <QLabel>
#include <QVariant>

inline void showStatusLine(QLabel *line, const char *key)
{
    const QByteArray kept(key);
    if (line->property("statusKey").toByteArray() != kept)
        line->setProperty("statusKey", kept);
    line->setText(QCoreApplication::translate("RedEzuzaru", key));
}

inline void retranslateStatusLine(QLabel *line)
{
    const QByteArray key = line->property("statusKey").toByteArray();
    if (!key.isEmpty())
        line->setText(QCoreApplication::translate("RedEzuzaru", key.constData()));
}
