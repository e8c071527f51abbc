#pragma once
// Helpers of the two Wi-Fi page tests: what a simulated printer was sent,
// and message boxes closed as they open.

#include "SimulatedPrinter.h"

#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QMessageBox>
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
