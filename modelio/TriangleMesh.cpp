/*
 * Collects triangles one by one while keeping their bounding box and count up to date. A triangle
 * is filled with three vertices and a normal, then handed to add_triangle, which checks it,
 * corrects its normal if needed, stores it and widens the bounds. Stored triangles therefore have
 * three vertices, which recalculate_normals relies on.
 */
#include "TriangleMesh.h"

#include <cmath>
#include <iostream>
#include <stdexcept>

namespace {

double length(const Point3d &v)
{
    return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

}  // namespace

void Triangle::add_vertex(const Point3d &p)
{
    if (m_count >= 3)
        throw std::runtime_error("Triangle::add_vertex: Tried to add fourth vertex of triangle.");
    m_vertices[std::size_t(m_count++)] = p;
}

Point3d Triangle::calculate_facet_normal() const
{
    if (m_count != 3)
        throw std::runtime_error(
            "Triangle::calculate_facet_normal(): Not enough vertices associated with triangle.");
    const Point3d &a = m_vertices[0], &b = m_vertices[1], &c = m_vertices[2];
    const Point3d u{{b[0] - a[0], b[1] - a[1], b[2] - a[2]}};
    const Point3d w{{c[0] - a[0], c[1] - a[1], c[2] - a[2]}};
    const Point3d n{{u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]}};
    // The cross product's length is twice the triangle's area. Perpendicular edges of 0.04 and
    // 0.02 give 0.0008, which is under the limit, so the normal falls back to +Z instead of being
    // divided by a tiny number.
    const double len = length(n);
    if (len < 0.001)
        return Point3d{{0, 0, 1}};
    return Point3d{{n[0] / len, n[1] / len, n[2] / len}};
}

void Triangle::set_normal(const Point3d &n)
{
    const double len = length(n);
    if (1.0 - len < 0.001)
        m_normal = n;
    else if (len < 0.001)
        m_normal = Point3d{{0, 0, 1}};
    else
        m_normal = Point3d{{n[0] / len, n[1] / len, n[2] / len}};
}

bool Triangle::check_triangle()
{
    if (m_count != 3) {
        std::cerr << "check_triangle(): Number of vertices is not equal to 3." << std::endl;
        return false;
    }
    const Point3d computed = calculate_facet_normal();
    bool agrees = true;
    for (int i = 0; i < 3; ++i)
        agrees = agrees && std::fabs(m_normal[std::size_t(i)] - computed[std::size_t(i)]) <= 0.001;
    if (!agrees)
        m_normal = computed;
    return true;
}

// Taken by value because the check may replace the normal; the caller's triangle stays as it was.
void TriangleMesh::add_triangle(Triangle t)
{
    if (!t.check_triangle())
        throw std::runtime_error(
            "Triangle::add_triagle: tried to add an invalid triangle (triangle check failed)");
    m_triangles.push_back(t);
    update_bounds(t);
    ++m_count;
}

void TriangleMesh::update_bounds(const Triangle &t)
{
    for (int v = 0; v < 3; ++v)
        for (std::size_t a = 0; a < 3; ++a) {
            const double c = t.vertex(v)[a];
            // Two separate tests, not an else: the bounds start inverted, so the first vertex has
            // to set both the maximum and the minimum.
            if (c > m_max[a])
                m_max[a] = c;
            if (c < m_min[a])
                m_min[a] = c;
        }
}

void TriangleMesh::recalculate_normals()
{
    for (Triangle &t : m_triangles)
        t.set_normal(t.calculate_facet_normal());
}
