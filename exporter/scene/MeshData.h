#pragma once

// What the mesh writers read of a Maya mesh, a whole list at a time. A reader that answers false has shown why.
// Corners are numbered through all polygons, and each list of indices has one entry per corner.

#include <maya/MColorArray.h>
#include <maya/MFloatArray.h>
#include <maya/MFloatVector.h>
#include <maya/MFloatVectorArray.h>
#include <maya/MIntArray.h>
#include <maya/MObject.h>
#include <maya/MString.h>

#include <vector>

class MFnMesh;

namespace ZVK
{

/// The index of a corner for which Maya has no value.
inline constexpr int kNoIndex = -1;

struct MeshPolygons
{
    /// Calls `visit(first, end)` with the corners of each polygon.
    template <class Visit>
    void ForEach(Visit visit) const
    {
        for (unsigned polygon = 0, first = 0; polygon < sizes.length(); ++polygon)
        {
            const unsigned end = first + static_cast<unsigned>(sizes[polygon]);
            visit(first, end);
            first = end;
        }
    }

    MIntArray sizes;
    MIntArray pointIndices;
};

/// In object space. Where there are tangents and bitangents, they share the indices of the normals.
struct MeshNormals
{
    MFloatVectorArray normals;
    MFloatVectorArray tangents;
    MFloatVectorArray bitangents;
    MIntArray indices;
};

struct MeshUvSet
{
    MString name;
    MFloatArray u;
    MFloatArray v;
    MIntArray indices;
};

struct MeshColourSet
{
    MString name;
    MColorArray colours;
    MIntArray indices;
};

/// A texture and the uv set that it reads.
struct UvSetTexture
{
    unsigned setIndex = 0; ///< among all the mesh's sets, the empty ones included
    MString setName;
    MObject texture;
};

bool ReadPolygons(const MFnMesh& mesh, MeshPolygons& polygons);

/// Numbered as Maya numbers them.
bool ReadNormals(const MFnMesh& mesh, const MeshPolygons& polygons, MeshNormals& result);
/// One entry for each different normal, tangent and bitangent that a point has, in the order of their first corners.
bool ReadTangentFrames(const MFnMesh& mesh, const MeshPolygons& polygons, MeshNormals& result);

/// Only the sets that hold uvs.
bool ReadUvSets(const MFnMesh& mesh, const MeshPolygons& polygons, std::vector<MeshUvSet>& sets);
/// All of them, also those without colours.
bool ReadColourSets(MFnMesh& mesh, const MeshPolygons& polygons, std::vector<MeshColourSet>& sets);

/// By set, and within a set in Maya's order.
std::vector<UvSetTexture> FindUvSetTextures(const MObject& shape);

bool HasNonFiniteFloat3(const MFloatVector& vector);

} // namespace ZVK
