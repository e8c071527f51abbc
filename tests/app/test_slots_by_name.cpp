#include "app/SlotsByName.h"

#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {

// A sender whose signal has more arguments than the slot that names it.
class Mover : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void moved(int x, int y);
};

// A receiver with the kinds of named slots a form has: a signal with a
// default argument, names shared by two objects, a name that is a prefix of
// another, a non-widget child, the receiver's own signal, a signal found only
// by its leading arguments, and a slot no object serves.
class Receiver : public QWidget
{
    Q_OBJECT
public:
    QStringList log;
    QPushButton *button;
    QSpinBox *nestedSpin;
    QSpinBox *outerSpin;
    QPushButton *shortName;
    QPushButton *longName;
    QTimer *timer;
    Mover *mover;

    Receiver()
    {
        setObjectName(QStringLiteral("receiver"));
        auto *outer = new QWidget(this);
        auto *inner = new QWidget(outer);
        button = named(new QPushButton(inner), "button");
        // Found first in the walk: the first child's subtree comes before
        // the later children.
        nestedSpin = named(new QSpinBox(inner), "spin");
        outerSpin = named(new QSpinBox(this), "spin");
        shortName = named(new QPushButton(this), "btn");
        longName = named(new QPushButton(outer), "btn_ok");
        timer = named(new QTimer(inner), "timer");
        mover = named(new Mover(this), "mover");
    }

signals:
    void poked();

public slots:
    void on_button_clicked() { note("button clicked"); }
    void on_spin_valueChanged(int value) { note(QStringLiteral("spin %1").arg(value)); }
    void on_btn_ok_clicked() { note("btn_ok clicked"); }
    void on_btn_pressed() { note("btn pressed"); }
    void on_timer_timeout() { note("timer timeout"); }
    void on_receiver_poked() { note("receiver poked"); }
    void on_mover_moved(int x) { note(QStringLiteral("mover %1").arg(x)); }
    void on_missing_clicked() { note("missing clicked"); }

private:
    template <typename T>
    static T *named(T *object, const char *name)
    {
        object->setObjectName(QString::fromLatin1(name));
        return object;
    }

    void note(const QString &what)
    {
        log << what + QStringLiteral(" from ") + QString::number(senderIndex());
    }

    // Which of the fixture's objects sent the signal.
    int senderIndex() const
    {
        const QObject *all[] = {button, nestedSpin, outerSpin, shortName, longName, timer, mover, this};
        for (int i = 0; i < int(std::size(all)); ++i)
            if (sender() == all[i])
                return i;
        return -1;
    }
};

// Fires every signal the slots could be tied to, in a fixed order.
QStringList fireAll(Receiver &r)
{
    r.button->click();
    r.nestedSpin->setValue(3);
    r.outerSpin->setValue(4);
    r.shortName->click();
    r.longName->click();
    QMetaObject::invokeMethod(r.timer, "timeout", Qt::DirectConnection);
    emit r.poked();
    emit r.mover->moved(5, 6);
    return r.log;
}

} // namespace

class SlotsByNameTest : public QObject
{
    Q_OBJECT

private slots:
    void makesTheConnectionsQtWouldMakeEachOnce()
    {
        Receiver byQt;
        QMetaObject::connectSlotsByName(&byQt);
        Receiver byIndex;
        voz::connectSlotsByName(&byIndex);
        const QStringList expected = fireAll(byQt);
        // The reference itself: one call per signal, the first "spin" only,
        // "btn_ok" not taken for "btn", the receiver's own signal served.
        QCOMPARE(expected, QStringList({"button clicked from 0", "spin 3 from 1", "btn pressed from 3",
                                        "btn_ok clicked from 4", "timer timeout from 5",
                                        "receiver poked from 7", "mover 5 from 6"}));
        QCOMPARE(fireAll(byIndex), expected);
    }

    void queuedSignalsReachTheSlotAsAutoConnections()
    {
        // An automatic connection queues a signal sent from another thread.
        Receiver r;
        voz::connectSlotsByName(&r);
        std::unique_ptr<QThread> thread(QThread::create([&r] { emit r.mover->moved(7, 8); }));
        thread->start();
        thread->wait();
        QVERIFY(r.log.isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(r.log, QStringList({"mover 7 from 6"}));
    }
};

QTEST_MAIN(SlotsByNameTest)
#include "test_slots_by_name.moc"
