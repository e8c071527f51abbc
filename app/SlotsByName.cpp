#include "app/SlotsByName.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMetaMethod>
#include <QObject>
#include <QVector>
#include <QtDebug>
#include <algorithm>
#include <cstring>

namespace voz {

namespace {

bool isClone(const QMetaObject *meta, int method)
{
    return meta->method(method).attributes() & QMetaMethod::Cloned;
}

// The method index of the signal `signature` names on `sender`, as
// connectSlotsByName finds it: an exact signature stands for the signal its
// default arguments were cut from; failing that, the first signal whose
// signature starts with the one given less its ")". -1 when there is none.
int signalFor(const QObject *sender, const char *signature)
{
    const QMetaObject *meta = sender->metaObject();
    int index = meta->indexOfSignal(signature);
    if (index >= 0) {
        while (index > 0 && isClone(meta, index))
            --index;
        return index;
    }
    const int prefixLength = int(std::strlen(signature)) - 1;
    QList<QByteArray> compatible;
    for (int method = 0; method < meta->methodCount(); ++method) {
        const QMetaMethod candidate = meta->method(method);
        if (candidate.methodType() != QMetaMethod::Signal)
            continue;
        const QByteArray candidateSignature = candidate.methodSignature();
        if (qstrncmp(candidateSignature.constData(), signature, uint(prefixLength)) == 0) {
            if (index < 0)
                index = method;
            compatible.append(candidateSignature);
        }
    }
    if (compatible.size() > 1)
        qWarning() << "connectSlotsByName: Connecting slot with the first of the following compatible signals:"
                   << compatible;
    return index;
}

} // namespace

void connectSlotsByName(QObject *receiver)
{
    QObjectList objects = receiver->findChildren<QObject *>(QString());
    objects.append(receiver);
    // Positions in the list by name: where several objects may serve a slot,
    // the earliest one in the list gets it.
    QHash<QByteArray, QVector<int>> positions;
    positions.reserve(objects.size());
    for (int i = 0; i < objects.size(); ++i) {
        const QByteArray name = objects.at(i)->objectName().toLatin1();
        if (!name.isEmpty())
            positions[name].append(i);
    }

    const QMetaObject *meta = receiver->metaObject();
    QVector<int> candidates;
    for (int method = 0; method < meta->methodCount(); ++method) {
        const QByteArray slot = meta->method(method).methodSignature();
        if (!slot.startsWith("on_"))
            continue;
        // Every "_" after the prefix may end an object's name.
        candidates.clear();
        for (int end = 4; end < slot.size(); ++end) {
            if (slot.at(end) != '_')
                continue;
            const auto found = positions.constFind(slot.mid(3, end - 3));
            if (found != positions.constEnd())
                candidates += *found;
        }
        std::sort(candidates.begin(), candidates.end());

        bool connected = false;
        for (int position : qAsConst(candidates)) {
            const QObject *sender = objects.at(position);
            const int nameLength = sender->objectName().toLatin1().size();
            const int signal = signalFor(sender, slot.constData() + 3 + nameLength + 1);
            if (signal < 0)
                continue;
            if (QMetaObject::connect(sender, signal, receiver, method)) {
                connected = true;
                break;
            }
        }
        if (connected) {
            // The overloads cut from the same slot are served by this one.
            while (method + 1 < meta->methodCount() && isClone(meta, method + 1))
                ++method;
        } else if (!isClone(meta, method)) {
            const int paren = slot.indexOf('(');
            if (slot.lastIndexOf('_', paren - 1) > 3)
                qWarning("connectSlotsByName: No matching signal for %s", slot.constData());
        }
    }
}

} // namespace voz
