/*
 * Flattens the plate's records into the arrays the normal engine takes, and hashes them together
 * with the parameter bytes. ofRecords picks the usable records first, so geometry and counts are
 * built from one list in one order. key reads those arrays as raw memory, so a change of order,
 * count or coordinate bits gives another key.
 */
#include "slicing/run/NormalSliceInput.h"

#include "records/TexturedShapeData.h"

#include <QCryptographicHash>

NormalSliceInput NormalSliceInput::ofRecords(const QVector<TexturedShapeData *> &models, bool dualNozzle)
{
    QVector<const TexturedShapeData *> sliced;
    std::size_t corners = 0;
    for (const TexturedShapeData *record : models)
        if (record && record->positions.size() >= 3) {
            sliced.append(record);
            // Rounds down to whole triangles: 7 positions give 7 / 3 * 3 = 6 corners, and the
            // seventh is dropped.
            corners += record->positions.size() / 3 * 3;
        }

    NormalSliceInput input;
    input.geometry.reserve(corners * 3);
    for (const TexturedShapeData *record : sliced) {
        const std::size_t whole = record->positions.size() / 3 * 3;
        for (std::size_t i = 0; i < whole; ++i) {
            const QVector3D &p = record->positions[i];
            input.geometry.insert(input.geometry.end(), {double(p.x()), double(p.y()), double(p.z())});
        }
    }
    if (dualNozzle)
        input.kind = 2;
    if (sliced.size() == 1) {
        // For one object this equals its own triangle count, as 18 doubles are 2 triangles.
        input.counts.push_back(input.triangleCount());
    } else {
        for (const TexturedShapeData *record : sliced)
            input.counts.push_back(int(record->positions.size() / 3));
    }
    return input;
}

QByteArray NormalSliceInput::key(const QByteArray &parameters) const
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    // The number of counts is hashed ahead of them, so counts and coordinates cannot run into each
    // other unnoticed.
    const int header[2] = {kind, int(counts.size())};
    hash.addData(reinterpret_cast<const char *>(header), int(sizeof header));
    hash.addData(reinterpret_cast<const char *>(counts.data()), int(counts.size() * sizeof(int)));
    hash.addData(reinterpret_cast<const char *>(geometry.data()), int(geometry.size() * sizeof(double)));
    hash.addData(parameters);
    return hash.result();
}
