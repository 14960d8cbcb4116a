#pragma once

#include <maya/MIntArray.h>
#include <maya/MObject.h>
#include <maya/MString.h>

namespace host
{
struct Mesh;
}

/// Walks the polygons of a mesh.
class MItMeshPolygon
{
public:
    MItMeshPolygon(const MObject& mesh, MStatus* status = nullptr);

    bool isDone(MStatus* status = nullptr);
    MStatus next();
    /// One for each corner; -1 for a corner without a colour.
    MStatus getColorIndices(MIntArray& indices, const MString* set = nullptr);

private:
    MObject m_shape; ///< keeps the mesh alive
    const host::Mesh* m_mesh = nullptr;
    std::size_t m_polygon = 0;
};
