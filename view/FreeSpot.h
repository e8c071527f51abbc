#pragma once
// Where a footprint can stand on the plate without touching the ones already
// there: the free place nearest to where it was wanted.
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>
#include <vector>

// The centre, nearest to `wanted`, at which a footprint of `size` lies
// inside `area` and keeps `gap` from every rectangle of `taken`; none when
// the area has no such place.
std::optional<QPointF> nearestFreeSpot(const QRectF &area, const QSizeF &size, const std::vector<QRectF> &taken,
                                       const QPointF &wanted, double gap);
