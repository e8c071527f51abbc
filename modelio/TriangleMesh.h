#pragma once
// Double-precision triangle list read from an STL file.
#include <array>
#include <string>
#include <vector>

using Point3d = std::array<double, 3>;

class Triangle
{
public:
    // Throws std::runtime_error on a fourth vertex.
    void add_vertex(const Point3d &p);
    // Throws std::runtime_error unless the triangle has three vertices.
    Point3d calculate_facet_normal() const;
    void set_normal(const Point3d &n);
    void clear_vertices() { m_count = 0; }
    // Three vertices, and a stored normal that agrees with the winding
    // (a disagreeing one is replaced).
    bool check_triangle();

    int vertexCount() const { return m_count; }
    const Point3d &vertex(int i) const { return m_vertices[std::size_t(i)]; }
    const Point3d &normal() const { return m_normal; }

private:
    std::array<Point3d, 3> m_vertices{};
    int m_count = 0;
    Point3d m_normal{{0, 0, 0}};
};

class TriangleMesh
{
public:
    // Throws std::runtime_error when the triangle fails its check.
    void add_triangle(Triangle t);
    int triangleCount() const { return m_count; }
    void set_name(const std::string &name) { m_name = name; }
    const std::string &name() const { return m_name; }
    void recalculate_normals();
    void reserve(std::size_t n) { m_triangles.reserve(n); }

    const std::vector<Triangle> &triangles() const { return m_triangles; }
    Point3d maxCorner() const { return m_max; }
    Point3d minCorner() const { return m_min; }

private:
    void update_bounds(const Triangle &t);

    std::vector<Triangle> m_triangles;
    int m_count = 0;
    std::string m_name;
    Point3d m_max{{-999999.0, -999999.0, -999999.0}};
    Point3d m_min{{999999.0, 999999.0, 999999.0}};
};
