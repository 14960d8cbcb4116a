/*
 * Walks points with a cursor: test isDone, read index and position, then call next. The points and
 * their indices sit in vectors that the iterator itself owns.
 */
#pragma once

#include <maya/MDagPath.h>
#include <maya/MPoint.h>
#include <maya/MTypes.h>

#include <vector>

/// Walks the points of a shape, or those of one of its components.
class MItGeometry
{
public:
    MItGeometry(MObject& shape, MStatus* status = nullptr);
    MItGeometry(const MDagPath& path, MStatus* status = nullptr);
    // The component is a non-const reference, so pass a named MObject; a temporary does not bind.
    MItGeometry(const MDagPath& path, MObject& component, MStatus* status = nullptr);

    int count(MStatus* status = nullptr) const;
    bool isDone(MStatus* status = nullptr) const;
    MStatus next();
    int index(MStatus* status = nullptr) const;
    /// Object space only.
    MPoint position(MSpace::Space space = MSpace::kObject, MStatus* status = nullptr) const;
    MObject component(MStatus* status = nullptr) const;

private:
    MStatus Start(const MObject& shape, const MObject& component);

    MObject m_shape;
    std::vector<MPoint> m_points;
    std::vector<int> m_indices;
    std::size_t m_position = 0;
};
