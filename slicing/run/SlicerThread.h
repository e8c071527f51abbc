#pragma once

// The worker of one slice. The slicing run gives it the plate's records and
// the parameter file, moves it to a thread of its own and starts run through
// the thread's started signal. run flattens the plate into the arrays the
// library's slicing exports take, slices, and leaves the G-code as lines in
// GcodeTemporary (and GcodeTemporary2 for the second head of synchronous
// printing). done is stored last, with release order, after every list write.

#include "preview/gcode/GcodeLineStore.h"
#include "records/TexturedShapeData.h"
#include "slicing/run/NormalSliceInput.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>

class SlicerThread : public QObject
{
    Q_OBJECT

public:
    explicit SlicerThread(QObject *parent = nullptr) : QObject(parent) {}

    // Keeps a copy of the pointer list (the records stay the caller's) and
    // both parameter-file paths.
    void setSliceData(const QVector<TexturedShapeData *> &models, const QString &parameterFile);

    QString parameterFile() const { return m_parameterFile; }
    QString secondParameterFile() const { return m_secondParameterFile; }
    const QVector<TexturedShapeData *> &models() const { return m_models; }

    // Whether this run would be a plain slice of the normal engine (no
    // colour, no synchronous heads, no smart infill): the one kind a slice
    // made ahead of PREPARE can stand for.
    static bool slicesPlainNormal();
    // The input of such a slice of models, and its key with that parameter
    // file.
    static NormalSliceInput plainNormalInput(const QVector<TexturedShapeData *> &models);
    static QByteArray plainNormalKey(const NormalSliceInput &input, const QString &parameterFile);

    std::atomic<bool> done {false};
    std::atomic<bool> stop {false};
    // Written by the library while the engine runs.
    std::atomic<int> slicingStatus {0};
    std::atomic<int> exportStatus {0};

signals:
    void update(bool finished);

public slots:
    void run();

private:
    enum class Route { Colour, Synchronous, Normal };
    static Route chooseRoute();
    bool stopRequested() const { return stop.load(std::memory_order_acquire); }
    void runColour();
    void runSynchronous();
    void runNormal();
    // Fetches the G-code of a successful slice into target, unless stopped.
    void collectGcode(int engineKind, GcodeLineStore &target);
    // Normal-engine slice of one geometry into target.
    void sliceNormal(const std::vector<double> &geometry, const std::vector<int> &counts, int kind,
                     const QString &parameterFile, GcodeLineStore &target);

    QString m_parameterFile;
    QString m_secondParameterFile;
    QVector<TexturedShapeData *> m_models;
};
