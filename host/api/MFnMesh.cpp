/*
 * Answers mesh queries from the mesh data attached to a shape node, and steps through its
 * polygons. Data per corner lies in flat lists that firstCorners cuts into polygons, and
 * CornersOf() and ListIndices() turn these into Maya's arrays of counts and indices. Queries on UV
 * and colour sets go through WithSet(), which picks the set and reports a missing one. Tangents
 * and binormals are computed on request from points, UVs and normals, and shader assignments come
 * from the node's connections.
 */
#include <host/Call.h>
#include <host/Geometry.h>
#include <maya/MFnMesh.h>
#include <maya/MItMeshPolygon.h>

#include <algorithm>
#include <array>
#include <span>

using namespace host;

namespace
{

/// A shape that has points alone has no polygons.
const Mesh& MeshOf(const Node& shape)
{
    // Static because a reference to it is returned and has to outlive the call.
    static const Mesh kEmpty;
    const Mesh* mesh = shape.Find<Mesh>();
    return mesh ? *mesh : kEmpty;
}

/// The polygon's part of a list with one item per corner; empty when the list ends before it.
template <class T>
std::span<const T> CornersOf(const Mesh& mesh, std::size_t polygon, const std::vector<T>& list)
{
    // firstCorners has one entry more than there are polygons. For a quad and a triangle it is 0,
    // 4, 7, so polygon 1 has the corners 4 to 6; a list of five items ends before 7 and yields an
    // empty span.
    const std::size_t first = mesh.firstCorners[polygon];
    const std::size_t end = mesh.firstCorners[polygon + 1];
    return end <= list.size() ? std::span(list).subspan(first, end - first) : std::span<const T>();
}

/// Leaves out the polygons that are not mapped.
void ListIndices(const Mesh& mesh, const std::vector<int>& list, MIntArray& counts, MIntArray& indices)
{
    counts.clear();
    indices.clear();
    for (std::size_t polygon = 0; polygon < mesh.PolygonCount(); ++polygon)
    {
        std::span<const int> corners = CornersOf(mesh, polygon, list);
        // One unmapped corner drops the whole polygon, but its count of 0 is still written, so
        // counts keeps one entry per polygon. A mapped quad followed by a partly mapped triangle
        // gives the counts 4, 0 and four indices.
        if (std::ranges::count(corners, kUnmapped) != 0)
            corners = {};
        counts.append(static_cast<int>(corners.size()));
        for (const int index : corners)
            indices.append(index);
    }
}

template <class Set>
void ListNames(const std::vector<Set>& sets, MStringArray& names)
{
    names.clear();
    for (const Set& set : sets)
        names.append(ToMString(set.name));
}

/// Calls `use` with the named set, and fails when there is none.
template <class Set, class Use>
MStatus WithSet(const std::vector<Set>& sets, const MString* name, Use use)
{
    // A null name means the first set. With no sets at all, begin() equals end(), so that case
    // fails in the same test as an unknown name.
    const auto found = name ? std::ranges::find(sets, name->asChar(), &Set::name) : sets.begin();
    if (found == sets.end())
        return MS::kInvalidParameter;
    use(*found);
    return MS::kSuccess;
}

/// How the polygon's points move as u grows (axis 0) or as v grows (axis 1): the sum over the triangles of its fan,
/// each weighted by its area in uv. Zero where the set does not map the polygon or its uvs span no area.
MVector UvDirection(const Mesh& mesh, const Points& points, std::size_t polygon, const UvSet& set, std::size_t axis)
{
    const std::span<const int> pointIndices = CornersOf(mesh, polygon, mesh.pointIndices);
    const std::span<const int> uvIndices = CornersOf(mesh, polygon, set.indices);
    MVector direction;
    if (uvIndices.empty() || std::ranges::count(uvIndices, kUnmapped) != 0)
        return direction;

    // Edges and UV steps are both measured from corner 0, the point that the triangles of the fan
    // share.
    const auto edge = [&](std::size_t corner) {
        return points[static_cast<std::size_t>(pointIndices[corner])] -
               points[static_cast<std::size_t>(pointIndices[0])];
    };
    const auto uvStep = [&](std::size_t corner) {
        const Uv& from = set.uvs[static_cast<std::size_t>(uvIndices[0])];
        const Uv& to = set.uvs[static_cast<std::size_t>(uvIndices[corner])];
        return std::array{static_cast<double>(to[0]) - from[0], static_cast<double>(to[1]) - from[1]};
    };
    // Solving for the direction of u needs the steps in v, and the other way round.
    const std::size_t other = 1 - axis;
    // Starts at 2 because each triangle is made of corner 0, the previous corner and this one.
    for (std::size_t corner = 2; corner < pointIndices.size(); ++corner)
    {
        const auto first = uvStep(corner - 1);
        const auto second = uvStep(corner);
        // Solving the triangle's uvs for its edges gives the direction over the area; times its size, it weighs by it.
        const double area = first[0] * second[1] - second[0] * first[1];
        // Dividing by the signed area and multiplying by its size leaves just the sign, so
        // mirrored UVs still give the direction of growth and a triangle without UV area adds
        // nothing. For the triangle (0,0), (1,0), (1,1) with UVs equal to its points, axis 0 gives
        // (1,0) and axis 1 gives (0,1).
        const double sign = (area > 0 ? 1.0 : area < 0 ? -1.0 : 0.0) * (axis == 0 ? 1.0 : -1.0);
        direction = direction + (edge(corner - 1) * second[other] - edge(corner) * first[other]) * sign;
    }
    return direction;
}

/// The corners' tangents (axis 0) or binormals (axis 1) in the set.
MStatus ListTangentFrames(const Node& node, int face, MSpace::Space space, const MString* set, std::size_t axis,
                          MFloatVectorArray& directions)
{
    const Mesh& mesh = MeshOf(node);
    const auto polygon = static_cast<std::size_t>(face);
    // A negative face becomes a huge number in the cast, so this one comparison rejects it too.
    if (polygon >= mesh.PolygonCount() || space != MSpace::kObject)
        return MS::kInvalidParameter;
    return WithSet(mesh.uvSets, set, [&](const UvSet& found) {
        // Needs a node that has points, which is what MFnMesh::Accepts() asks for.
        const Points& points = *node.Find<Points>();
        const MVector along = UvDirection(mesh, points, polygon, found, axis);
        // Stands in where the UVs give no direction: the polygon's first edge serves as the
        // tangent, and the normal crossed with it as the binormal.
        const auto alongEdge = [&](const MVector& normal) {
            const std::span<const int> corners = CornersOf(mesh, polygon, mesh.pointIndices);
            const MVector edge =
                points[static_cast<std::size_t>(corners[1])] - points[static_cast<std::size_t>(corners[0])];
            return axis == 0 ? edge.normal() : normal ^ edge.normal();
        };
        directions.clear();
        // No real normal has this index, so the first corner's direction is always computed before
        // it is appended.
        int previous = kUnmapped;
        MFloatVector direction;
        for (const int normalIndex : CornersOf(mesh, polygon, mesh.normalIndices))
        {
            // The corners of a polygon mostly share their normal.
            if (normalIndex != previous)
            {
                const MFloatVector& stored = mesh.normals[static_cast<std::size_t>(normalIndex)];
                const MVector normal(stored.x, stored.y, stored.z);
                // Takes away the part of the direction that runs along the normal, leaving it at
                // right angles. Dividing by the normal's squared length means the stored normal
                // needn't have unit length: (1,0,1) with the normal (0,0,2) loses (0,0,1) and
                // becomes (1,0,0).
                const MVector square = along - normal * ((normal * along) / (normal * normal));
                direction = along == MVector() ? alongEdge(normal.normal()) : square.normal();
                previous = normalIndex;
            }
            directions.append(direction);
        }
    });
}

/// The position in `groups` of the shading group that the plug is a member of, or -1.
int NoteShadingGroup(const Plug& member, MObjectArray& groups)
{
    // The first destination that is a shading engine decides; other connections are passed over.
    for (const Plug* input : member.Destinations())
    {
        const MObject group = input->GetNode();
        if (!group.hasFn(MFn::kShadingEngine))
            continue;
        unsigned position = 0;
        // Looks for the group among those already listed, so a group shared by several parts
        // appears once and they all get the same position.
        while (position < groups.length() && groups[position] != group)
            ++position;
        if (position == groups.length())
            groups.append(group);
        return static_cast<int>(position);
    }
    return kUnmapped;
}

} // namespace

bool MFnMesh::Accepts(const MObject& object)
{
    return object.hasFn(MFn::kMesh) && NodeOf(object)->Find<Points>() != nullptr;
}

MStatus MFnMesh::getVertices(MIntArray& counts, MIntArray& points) const
{
    return Perform("MFnMesh::getVertices", *this,
                   [&](Node& node) { ListIndices(MeshOf(node), MeshOf(node).pointIndices, counts, points); });
}

MStatus MFnMesh::getNormals(MFloatVectorArray& normals, MSpace::Space space) const
{
    return Perform("MFnMesh::getNormals", *this, [&](Node& node) {
        // The array is filled before the space is checked, so a request for another space returns
        // kInvalidParameter along with the object space normals.
        Assign(normals, MeshOf(node).normals);
        return space == MSpace::kObject ? MS::kSuccess : MS::kInvalidParameter;
    });
}

MStatus MFnMesh::getNormalIds(MIntArray& counts, MIntArray& ids) const
{
    // The ids are positions in the list that getNormals() returns. A polygon with a count of 0 has
    // no ids, so a reader has to advance by the counts.
    return Perform("MFnMesh::getNormalIds", *this,
                   [&](Node& node) { ListIndices(MeshOf(node), MeshOf(node).normalIndices, counts, ids); });
}

MStatus MFnMesh::getFaceVertexTangents(int face, MFloatVectorArray& tangents, MSpace::Space space,
                                       const MString* uvSet) const
{
    // Axis 0 asks for tangents; getFaceVertexBinormals() takes the same route with axis 1.
    return Perform("MFnMesh::getFaceVertexTangents", *this,
                   [&](Node& node) { return ListTangentFrames(node, face, space, uvSet, 0, tangents); });
}

MStatus MFnMesh::getFaceVertexBinormals(int face, MFloatVectorArray& binormals, MSpace::Space space,
                                        const MString* uvSet) const
{
    return Perform("MFnMesh::getFaceVertexBinormals", *this,
                   [&](Node& node) { return ListTangentFrames(node, face, space, uvSet, 1, binormals); });
}

MStatus MFnMesh::getUVSetNames(MStringArray& names) const
{
    return Perform("MFnMesh::getUVSetNames", *this, [&](Node& node) { ListNames(MeshOf(node).uvSets, names); });
}

int MFnMesh::numUVs(const MString& set, MStatus* status) const
{
    return Query("MFnMesh::numUVs", *this, status, [&](Node& node) {
        std::size_t count = 0;
        // WithSet() calls the lambda only for a set it finds, so count stays 0 when the name is
        // unknown and the status tells that apart from an empty set.
        Report(status, WithSet(MeshOf(node).uvSets, &set, [&](const UvSet& found) { count = found.uvs.size(); }));
        return static_cast<int>(count);
    });
}

MStatus MFnMesh::getUVs(MFloatArray& u, MFloatArray& v, const MString* set) const
{
    // Emptied before the set is looked up, so an unknown set leaves both arrays empty.
    u.clear();
    v.clear();
    return Perform("MFnMesh::getUVs", *this, [&](Node& node) {
        return WithSet(MeshOf(node).uvSets, set, [&](const UvSet& found) {
            for (const Uv& uv : found.uvs)
            {
                u.append(uv[0]);
                v.append(uv[1]);
            }
        });
    });
}

MStatus MFnMesh::getAssignedUVs(MIntArray& counts, MIntArray& ids, const MString* set) const
{
    return Perform("MFnMesh::getAssignedUVs", *this, [&](Node& node) {
        const Mesh& mesh = MeshOf(node);
        // The ids point into the lists from getUVs() for the same set. For an unknown set
        // ListIndices() isn't reached, and the caller's arrays keep what they held.
        return WithSet(mesh.uvSets, set, [&](const UvSet& found) { ListIndices(mesh, found.indices, counts, ids); });
    });
}

MStatus MFnMesh::getAssociatedUVSetTextures(const MString& set, MObjectArray& textures)
{
    return Perform("MFnMesh::getAssociatedUVSetTextures", *this, [&](Node& node) {
        return WithSet(MeshOf(node).uvSets, &set, [&](const UvSet& found) { Assign(textures, found.textures); });
    });
}

int MFnMesh::numColorSets(MStatus* status) const
{
    return Query("MFnMesh::numColorSets", *this, status,
                 [](Node& node) { return static_cast<int>(MeshOf(node).colourSets.size()); });
}

MStatus MFnMesh::getColorSetNames(MStringArray& names) const
{
    return Perform("MFnMesh::getColorSetNames", *this, [&](Node& node) { ListNames(MeshOf(node).colourSets, names); });
}

int MFnMesh::numColors(const MString& set, MStatus* status) const
{
    return Query("MFnMesh::numColors", *this, status, [&](Node& node) {
        std::size_t count = 0;
        Report(status,
               WithSet(MeshOf(node).colourSets, &set, [&](const ColourSet& found) { count = found.colours.size(); }));
        return static_cast<int>(count);
    });
}

MStatus MFnMesh::getColors(MColorArray& colours, const MString* set)
{
    return Perform("MFnMesh::getColors", *this, [&](Node& node) {
        return WithSet(MeshOf(node).colourSets, set, [&](const ColourSet& found) { Assign(colours, found.colours); });
    });
}

MStatus MFnMesh::getConnectedShaders(unsigned instance, MObjectArray& groups, MIntArray& indices) const
{
    groups.clear();
    return Perform("MFnMesh::getConnectedShaders", *this, [&](Node& node) {
        Plug& whole = node["instObjGroups"].Element(static_cast<int>(instance));
        // First gives all polygons the group of the whole instance, or -1 when it has none; the
        // parts below then overwrite their own faces. With four polygons, no group for the whole,
        // and a part that assigns faces 1 and 2 to the first group, the result is -1, 0, 0, -1.
        indices = MIntArray(static_cast<unsigned>(MeshOf(node).PolygonCount()), NoteShadingGroup(whole, groups));
        for (Plug* part : whole["objectGroups"].ConnectedElements())
        {
            const int group = NoteShadingGroup(*part, groups);
            // Kept in a named object for the length of the loop, because `faces` points to data
            // obtained from it.
            const MObject data = (*part)["objectGrpCompList"].Get().data;
            // A part without a face list or without a shading group changes nothing in indices.
            // The unsigned comparison below also skips negative faces.
            if (const auto* faces = DataOf<Component>(data); faces && group != kUnmapped)
                for (const int face : *faces)
                    if (static_cast<unsigned>(face) < indices.length())
                        indices[static_cast<unsigned>(face)] = group;
        }
    });
}

MItMeshPolygon::MItMeshPolygon(const MObject& mesh, MStatus* status) : m_shape(mesh)
{
    // Keeps a pointer to the node's mesh data and not a copy, so that data has to outlive the
    // iterator. isDone() treats a null pointer as the end.
    if (Begin("MItMeshPolygon", mesh, status, mesh.hasFn(MFn::kMesh)))
        m_mesh = &MeshOf(*NodeOf(mesh));
}

bool MItMeshPolygon::isDone(MStatus* status)
{
    Report(status, MS::kSuccess);
    return !m_mesh || m_polygon >= m_mesh->PolygonCount();
}

MStatus MItMeshPolygon::next()
{
    MStatus status;
    // isDone() is part of the condition, so stepping past the last polygon fails and leaves the
    // position where it is.
    if (Begin("MItMeshPolygon::next", m_shape, &status, !isDone()))
        ++m_polygon;
    return status;
}

MStatus MItMeshPolygon::getColorIndices(MIntArray& indices, const MString* set)
{
    MStatus status;
    indices.clear();
    if (!Begin("MItMeshPolygon::getColorIndices", m_shape, &status, !isDone()))
        return status;
    return WithSet(m_mesh->colourSets, set, [&](const ColourSet& found) {
        // Appends one index per corner, with kUnmapped where the set's list is too short. Unlike
        // ListIndices(), it keeps the mapped corners of a partly mapped polygon.
        for (auto corner = m_mesh->firstCorners[m_polygon]; corner < m_mesh->firstCorners[m_polygon + 1]; ++corner)
            indices.append(corner < found.indices.size() ? found.indices[corner] : kUnmapped);
    });
}
