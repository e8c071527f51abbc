#include "ThreeMFBuild.h"

#include <QStringList>
#include <cmath>

namespace {

// Component objects nest; a package that makes them refer to each other in
// a circle must not recurse for ever.
constexpr int MaximumNesting = 32;

}  // namespace

void ThreeMFBuild::addItem(std::uint32_t object, const QMatrix4x4 &transform)
{
    m_items.append({object, transform});
}

void ThreeMFBuild::addComponent(std::uint32_t parent, std::uint32_t object, const QMatrix4x4 &transform)
{
    m_components[parent].append({object, transform});
}

QHash<std::uint32_t, QMatrix4x4> ThreeMFBuild::placements() const
{
    QHash<std::uint32_t, QMatrix4x4> out;
    for (const Placement &item : m_items)
        place(item.object, item.transform, 0, out);
    return out;
}

void ThreeMFBuild::place(std::uint32_t object, const QMatrix4x4 &transform, int depth,
                         QHash<std::uint32_t, QMatrix4x4> &out) const
{
    if (depth > MaximumNesting)
        return;
    if (!out.contains(object))
        out.insert(object, transform);
    const auto parts = m_components.constFind(object);
    if (parts == m_components.constEnd())
        return;
    for (const Placement &part : *parts)
        place(part.object, transform * part.transform, depth + 1, out);
}

bool ThreeMFBuild::parseTransform(const QString &text, QMatrix4x4 &out)
{
    const QStringList parts = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 12)
        return false;
    float m[12];
    for (int i = 0; i < 12; ++i) {
        bool ok = false;
        m[i] = parts[i].toFloat(&ok);
        if (!ok || !std::isfinite(m[i]))
            return false;
    }
    // Row vector times the 4 x 3 matrix: column c of the result is
    // x * m[c] + y * m[3 + c] + z * m[6 + c] + m[9 + c].
    out = QMatrix4x4(m[0], m[3], m[6], m[9],
                     m[1], m[4], m[7], m[10],
                     m[2], m[5], m[8], m[11],
                     0, 0, 0, 1);
    return true;
}

QMatrix4x4 ThreeMFBuild::fromRows(const float fields[3][4])
{
    return QMatrix4x4(fields[0][0], fields[0][1], fields[0][2], fields[0][3],
                      fields[1][0], fields[1][1], fields[1][2], fields[1][3],
                      fields[2][0], fields[2][1], fields[2][2], fields[2][3],
                      0, 0, 0, 1);
}
