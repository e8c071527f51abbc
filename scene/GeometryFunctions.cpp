/*
 * Moves, measures, projects and intersects points without keeping any state. Box search and point
 * shifting are split into chunks that write only to their own slots or ranges, and centring is the
 * one followed by the other. Projection and its inverse turn Qt matrices into column-major double
 * arrays first, and the small matrix helpers all rely on that layout.
 */
#include "GeometryFunctions.h"

#include "ParallelChunks.h"

#include <cmath>

QVector3D transformPoint(const QVector3D &p, const QMatrix4x4 &m)
{
    // Dividing by w lets projective matrices work too; for an affine matrix w stays 1.
    const QVector4D v = m * QVector4D(p, 1.0f);
    return QVector3D(v.x() / v.w(), v.y() / v.w(), v.z() / v.w());
}

std::vector<QVector3D> transformPoints(const QMatrix4x4 &m, std::vector<QVector3D> points)
{
    for (QVector3D &p : points)
        p = transformPoint(p, m);
    return points;
}

QVector3D transformNormal(const QVector3D &n, const QMatrix4x4 &m)
{
    // With w = 0 the translation drops out; toVector3D discards w instead of dividing by it.
    return (m * QVector4D(n, 0.0f)).toVector3D().normalized();
}

std::vector<QVector3D> transformNormals(const QMatrix4x4 &m, std::vector<QVector3D> normals)
{
    for (QVector3D &n : normals)
        n = transformNormal(n, m);
    return normals;
}

std::vector<QVector3D> centerPoints(std::vector<QVector3D> points, QVector3D &min, QVector3D &max)
{
    // The box is measured before any point moves, so min and max come back in the old coordinates
    // and a caller wanting the centred box must shift them itself.
    subtractFromPoints(points, boxCentre(points, min, max));
    return points;
}

void subtractFromPoints(std::vector<QVector3D> &points, const QVector3D &offset)
{
    // The offset is captured by copy, so it holds still even if the caller passed a reference to
    // one of the points being moved.
    QVector3D *p = points.data();
    voz::forEachChunk(points.size(), [p, offset](std::size_t, std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i)
            p[i] -= offset;
    });
}

QVector3D boxCentre(const std::vector<QVector3D> &points, QVector3D &min, QVector3D &max)
{
    return boxCentre(points.data(), points.size(), min, max);
}

QVector3D boxCentre(const QVector3D *data, std::size_t count, QVector3D &min, QVector3D &max)
{
    // Returns early because the chunk code below reads data[0] and lows[0].
    if (count == 0) {
        min = max = QVector3D();
        return QVector3D();
    }
    // Each chunk finds its own box; the boxes are then joined in order.
    // Minimum and maximum are exact, so the box is the one a single pass finds.
    const std::size_t chunks = voz::parallelChunkCount(count);
    // One slot per chunk, so no two chunks write to the same element.
    std::vector<QVector3D> lows(chunks), highs(chunks);
    voz::forEachChunk(count, chunks, [&](std::size_t k, std::size_t begin, std::size_t end) {
        // An empty chunk starts from point 0, a real point, and so cannot widen the joined box.
        QVector3D mn = data[begin < end ? begin : 0], mx = mn;
        for (std::size_t i = begin; i < end; ++i) {
            const QVector3D &p = data[i];
            for (int a = 0; a < 3; ++a) {
                if (p[a] < mn[a])
                    mn[a] = p[a];
                if (p[a] > mx[a])
                    mx[a] = p[a];
            }
        }
        lows[k] = mn;
        highs[k] = mx;
    });
    QVector3D mn = lows[0], mx = highs[0];
    for (std::size_t k = 1; k < chunks; ++k) {
        for (int a = 0; a < 3; ++a) {
            if (lows[k][a] < mn[a])
                mn[a] = lows[k][a];
            if (highs[k][a] > mx[a])
                mx[a] = highs[k][a];
        }
    }
    min = mn;
    max = mx;
    return (mn + mx) * 0.5f;
}

QVector3D midpoint(const QVector3D &a, const QVector3D &b)
{
    return (a + b) / 2.0f;
}

std::vector<QVector3D> reverseTriangles(std::vector<QVector3D> points)
{
    // Swapping the first and third corner turns the winding round. Leftover points stay put: of 7
    // points, two triangles are swapped and the last is untouched. Adding 2 to i, not subtracting
    // it from the unsigned size, keeps short lists from wrapping.
    for (std::size_t i = 0; i + 2 < points.size(); i += 3)
        std::swap(points[i], points[i + 2]);
    return points;
}

QVector4D planeFromPoints(const QVector3D &p0, const QVector3D &p1, const QVector3D &p2)
{
    // The result (n, d) satisfies n·p + d = 0 on the plane. Points (0,0,2), (1,0,2), (0,1,2) give
    // (0,0,1,-2).
    const QVector3D u = p1 - p0, v = p2 - p0;
    QVector3D n(u.y() * v.z() - v.y() * u.z(), u.z() * v.x() - v.z() * u.x(), u.x() * v.y() - v.x() * u.y());
    const float len = n.length();
    // Points on one line have no normal; the plane then comes out as all zeros instead of NaN.
    n = len > 0 ? n / len : QVector3D();
    return QVector4D(n, -QVector3D::dotProduct(n, p0));
}

QMatrix4x4 shadowProjectionMatrix(const QVector4D &plane, const QVector4D &light)
{
    const float d = QVector4D::dotProduct(plane, light);
    QMatrix4x4 m;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            m(r, c) = (r == c ? d : 0.0f) - plane[r] * light[c];
    return m;
}

std::array<double, 16> matrixToGlDoubles(const QMatrix4x4 &m)
{
    std::array<double, 16> out{};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            out[4 * col + row] = double(m(row, col));
    return out;
}

namespace {

// Column-major 4x4 helpers in double, as GLU works.
void multiplyVector(const std::array<double, 16> &m, const double in[4], double out[4])
{
    // in and out must be different arrays, since each row reads all of in after earlier rows have
    // been written.
    for (int r = 0; r < 4; ++r)
        out[r] = m[r] * in[0] + m[4 + r] * in[1] + m[8 + r] * in[2] + m[12 + r] * in[3];
}

// The product a × b applies b first, then a.
std::array<double, 16> multiplyMatrices(const std::array<double, 16> &a, const std::array<double, 16> &b)
{
    std::array<double, 16> r{};
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            double s = 0;
            for (int k = 0; k < 4; ++k)
                s += a[4 * k + row] * b[4 * c + k];
            r[4 * c + row] = s;
        }
    return r;
}

// Returns false on a zero pivot and leaves inv as it was. The test is for exactly zero, so a
// nearly singular matrix is still inverted.
bool invertMatrix(const std::array<double, 16> &src, std::array<double, 16> &inv)
{
    // Gauss-Jordan with partial pivoting on a row-major working copy.
    double m[4][8];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            m[r][c] = src[4 * c + r];
            // The right half starts as identity and ends as the inverse once the left half has
            // been reduced to identity.
            m[r][c + 4] = r == c ? 1.0 : 0.0;
        }
    for (int col = 0; col < 4; ++col) {
        // The largest remaining value in the column becomes the pivot, which limits rounding
        // errors and avoids a zero while another row can serve.
        int pivot = col;
        for (int r = col + 1; r < 4; ++r)
            if (std::fabs(m[r][col]) > std::fabs(m[pivot][col]))
                pivot = r;
        if (m[pivot][col] == 0.0)
            return false;
        if (pivot != col)
            for (int c = 0; c < 8; ++c)
                std::swap(m[pivot][c], m[col][c]);
        // Copied first, because the loop overwrites this element with 1 before the later columns
        // are divided.
        const double d = m[col][col];
        for (int c = 0; c < 8; ++c)
            m[col][c] /= d;
        for (int r = 0; r < 4; ++r) {
            if (r == col)
                continue;
            // Also copied first: the loop clears m[r][col] while later columns still need the
            // factor.
            const double f = m[r][col];
            for (int c = 0; c < 8; ++c)
                m[r][c] -= f * m[col][c];
        }
    }
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            inv[4 * c + r] = m[r][c + 4];
    return true;
}

}  // namespace

QVector3D projectToScreen(const QVector3D &p, const QMatrix4x4 &projection, const QMatrix4x4 &modelView,
                          const QRect &viewport, bool *ok)
{
    const auto mv = matrixToGlDoubles(modelView);
    const auto pr = matrixToGlDoubles(projection);
    const double in[4] = {double(p.x()), double(p.y()), double(p.z()), 1.0};
    double eye[4], clip[4];
    multiplyVector(mv, in, eye);
    multiplyVector(pr, eye, clip);
    if (clip[3] == 0.0) {
        if (ok)
            *ok = false;
        return QVector3D();
    }
    // Maps -1..1 to 0..1, then to the viewport: 0.5 becomes 0.75, which is x = 600 in a viewport
    // 800 wide starting at 0.
    double x = clip[0] / clip[3] * 0.5 + 0.5;
    double y = clip[1] / clip[3] * 0.5 + 0.5;
    const double z = clip[2] / clip[3] * 0.5 + 0.5;
    x = x * viewport.width() + viewport.x();
    y = y * viewport.height() + viewport.y();
    if (ok)
        *ok = true;
    return QVector3D(float(x), float(y), float(z));
}

QVector3D unprojectFromScreen(const QVector3D &w, const QMatrix4x4 &projection, const QMatrix4x4 &modelView,
                              const QRect &viewport, bool *ok)
{
    std::array<double, 16> inv{};
    const auto full = multiplyMatrices(matrixToGlDoubles(projection), matrixToGlDoubles(modelView));
    // An empty viewport is refused as well, since its width and height are divisors below.
    if (!invertMatrix(full, inv) || viewport.width() == 0 || viewport.height() == 0) {
        if (ok)
            *ok = false;
        return QVector3D();
    }
    // Undoes the viewport step of projectToScreen: x = 600 of 800 gives 0.75, then 0.5.
    const double in[4] = {(double(w.x()) - viewport.x()) / viewport.width() * 2.0 - 1.0,
                          (double(w.y()) - viewport.y()) / viewport.height() * 2.0 - 1.0,
                          double(w.z()) * 2.0 - 1.0, 1.0};
    double out[4];
    multiplyVector(inv, in, out);
    if (out[3] == 0.0) {
        if (ok)
            *ok = false;
        return QVector3D();
    }
    if (ok)
        *ok = true;
    return QVector3D(float(out[0] / out[3]), float(out[1] / out[3]), float(out[2] / out[3]));
}

QVector3D intersectRayTrianglePlane(const QVector3D &p0, const QVector3D &p1, const QVector3D &p2,
                                    const QVector3D &origin, const QVector3D &direction)
{
    // The normal is left unnormalised because its length cancels out in t.
    const QVector3D n = QVector3D::crossProduct(p1 - p0, p2 - p0);
    const float denom = QVector3D::dotProduct(n, direction);
    // Also taken for a triangle without area, whose normal is zero.
    if (denom == 0.0f)
        return origin;
    // t counts lengths of direction, which need not be a unit vector. From z = 5 along (0,0,-2) to
    // the plane z = 0, t is 2.5.
    const float t = -QVector3D::dotProduct(n, origin - p0) / denom;
    // Written this way round so that a NaN t also gives the origin.
    if (!(t >= 0.0f))
        return origin;
    return origin + t * direction;
}
