#pragma once
// A 3MF package that lib3mf refuses as a whole (a relationship naming a part
// the package lacks, a thumbnail it can't open, triangles it rejects) still
// holds a model part that can be read: it is taken straight out of the zip
// and read with the XML model reader.
#include "ModelDataRecord.h"
#include "ProgressCounter.h"

#include <QStringList>

// 0 with the merged record appended to models, -1 when the package holds no
// readable model part with triangles. lost names, in the user's language,
// what of the model could not be carried over (empty: nothing). progress
// (when given) runs from 0 to 100.
int readThreeMfModelPart(const QString &package, ModelDataList &models, QStringList &lost,
                         ProgressCounter *progress = nullptr);

// The notice for a package read from its model part that lost something:
// why lib3mf refused it (its error text) and what was lost.
QString threeMfModelPartNote(const QString &libraryError, const QStringList &lost);
