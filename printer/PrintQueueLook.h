#pragma once

#include <QFont>
#include <QLabel>
#include <QString>

// A label of the print queue at a fixed place: Calibri, plain text (job names
// come from the printer).
inline QLabel *queueLabel(QWidget *parent, const char *name, int x, int y, int w, int h, int points, bool bold = false)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(x, y, w, h);
    l->setFont(QFont(QStringLiteral("Calibri"), points, bold ? QFont::Bold : QFont::Normal));
    l->setTextFormat(Qt::PlainText);
    return l;
}
