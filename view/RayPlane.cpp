/*
 * Finds where a ray's line meets a plane by dividing two dot products, so neither direction nor
 * normal needs unit length.
 */
#include "view/RayPlane.h"

bool intersectRayPlane(const Plane &plane, const Ray3D &ray, QVector3D &hit)
{
    const float num = QVector3D::dotProduct(plane.normal, plane.point - ray.origin);
    const float den = QVector3D::dotProduct(plane.normal, ray.direction);
    if (den == 0.0f) {
        hit = QVector3D(0, 0, 0);
        return false;
    }
    hit = ray.origin + (num / den) * ray.direction;
    return true;
}
