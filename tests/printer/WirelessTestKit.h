#pragma once
// Helpers of the two Wi-Fi page tests: what a simulated printer was sent,
// the rows of a list, message boxes closed as they open, and pictures the
// pages ask for in vain.

#include "SimulatedPrinter.h"

#include <QApplication>
#include <QByteArray>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QListWidget>
#include <QMessageBox>
#include <QMovie>
#include <QRegularExpression>
#include <QStringList>
#include <QTimer>

// The commands of a kind the printer received from its from-th command on.
inline QList<QByteArray> sentOf(const SimulatedPrinter &printer, const QByteArray &kind, int from)
{
    QList<QByteArray> out;
    for (const QByteArray &command : printer.commandsSeen().mid(from)) {
        const int at = command.indexOf(kind);
        if (at >= 0)
            out << command.mid(at);
    }
    return out;
}

// The texts of a list's rows, in order.
inline QStringList itemsOf(const QListWidget *list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

// Closes every message box that opens while it lives and keeps its text.
class MessageCatcher : public QObject
{
public:
    MessageCatcher()
    {
        auto *timer = new QTimer(this);
        QObject::connect(timer, &QTimer::timeout, this, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                texts << box->text();
                box->accept();
            }
        });
        timer->start(20);
    }
    QStringList texts;
};

// Pictures a page asks for that do not load: labels given a picture or an
// animation that came out empty, and style-sheet images (url(...)) of any
// widget under root. Each as "object: what".
inline QStringList missingPictures(const QWidget *root)
{
    QStringList missing;
    QList<const QWidget *> widgets {root};
    for (const QWidget *w : root->findChildren<QWidget *>())
        widgets << w;
    static const QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
    for (const QWidget *w : widgets) {
        if (const auto *label = qobject_cast<const QLabel *>(w)) {
            // Only the pointer form tells a label given a picture that failed from one given none.
            QT_WARNING_PUSH
            QT_WARNING_DISABLE_DEPRECATED
            if (label->pixmap() && label->pixmap()->isNull())
                missing << label->objectName() + QStringLiteral(": picture");
            QT_WARNING_POP
            if (label->movie() && !label->movie()->isValid())
                missing << label->objectName() + QStringLiteral(": animation ") + label->movie()->fileName();
        }
        auto it = url.globalMatch(w->styleSheet());
        while (it.hasNext()) {
            const QString path = it.next().captured(1).trimmed();
            if (QImage(path).isNull())
                missing << w->objectName() + QStringLiteral(": ") + path;
        }
    }
    missing.removeDuplicates();
    return missing;
}
