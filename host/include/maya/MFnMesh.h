#pragma once

#include <maya/MColorArray.h>
#include <maya/MFloatArray.h>
#include <maya/MFloatVectorArray.h>
#include <maya/MFnDagNode.h>
#include <maya/MIntArray.h>
#include <maya/MObjectArray.h>
#include <maya/MStringArray.h>

/// A polygon mesh, in object space only. It does not attach to a mesh that was never given points. A set that is not
/// named is the first.
class MFnMesh : public MFnDagNode
{
public:
    MFnMesh() { Serve("MFnMesh", Accepts); }
    MFnMesh(const MObject& object, MStatus* status = nullptr) : MFnMesh() { Attach(object, status); }
    MFnMesh(const MDagPath& path, MStatus* status = nullptr) : MFnMesh() { Attach(path, status); }

    /// The number of corners of each polygon, and the point of each corner.
    MStatus getVertices(MIntArray& counts, MIntArray& points) const;

    MStatus getNormals(MFloatVectorArray& normals, MSpace::Space space = MSpace::kObject) const;
    MStatus getNormalIds(MIntArray& counts, MIntArray& ids) const;
    /// Of length 1 and square to the corner's normal, in the direction in which u grows on the polygon, or v for the
    /// binormal. Where the set does not map the polygon, or its uvs span no area, the tangent runs along the first
    /// edge and the binormal is the normal times the tangent. They follow the points as built, as the normals do.
    MStatus getFaceVertexTangents(int face, MFloatVectorArray& tangents, MSpace::Space space = MSpace::kObject,
                                  const MString* uvSet = nullptr) const;
    MStatus getFaceVertexBinormals(int face, MFloatVectorArray& binormals, MSpace::Space space = MSpace::kObject,
                                   const MString* uvSet = nullptr) const;

    MStatus getUVSetNames(MStringArray& names) const;
    int numUVs(const MString& set, MStatus* status = nullptr) const;
    MStatus getUVs(MFloatArray& u, MFloatArray& v, const MString* set = nullptr) const;
    /// A polygon that is not mapped has the count 0, and no ids.
    MStatus getAssignedUVs(MIntArray& counts, MIntArray& ids, const MString* set = nullptr) const;
    MStatus getAssociatedUVSetTextures(const MString& set, MObjectArray& textures);

    int numColorSets(MStatus* status = nullptr) const;
    MStatus getColorSetNames(MStringArray& names) const;
    int numColors(const MString& set, MStatus* status = nullptr) const;
    MStatus getColors(MColorArray& colours, const MString* set = nullptr);

    /// The instance's shading groups, and for each polygon the index of its group, or -1.
    MStatus getConnectedShaders(unsigned instance, MObjectArray& groups, MIntArray& indices) const;

private:
    static bool Accepts(const MObject& object);
};
