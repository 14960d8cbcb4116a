/*
 * Reads a Maya mesh into flat lists whose indices run corner by corner, in the order of the
 * polygons. ReadPolygons has to run first, because its sizes and point indices give the other
 * readers their layout. Normals, UVs and colours come as ids per polygon and are spread over that
 * layout; tangent frames are merged through FrameTable, so that equal corners share one entry. A
 * reader returns false when a Maya call that it checks fails, and its output may then be partly
 * filled.
 */
#include "scene/MeshData.h"

#include "support/Messages.h"

#include <ZVK/support/Number.h>

#include <maya/MDagPath.h>
#include <maya/MFnMesh.h>
#include <maya/MItMeshPolygon.h>
#include <maya/MObjectArray.h>
#include <maya/MStringArray.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <unordered_map>

namespace ZVK
{
namespace
{

/// Maya lists so many ids for each polygon, and none for one that it has not mapped.
MIntArray SpreadOverCorners(const MeshPolygons& polygons, const MIntArray& counts, const MIntArray& ids)
{
    // Every corner starts unmapped, so those that get no id need no further handling.
    MIntArray indices(polygons.pointIndices.length(), kNoIndex);
    unsigned polygon = 0;
    unsigned listed = 0;
    polygons.ForEach([&](unsigned first, unsigned end) {
        // With polygons of 4, 3 and 4 corners and counts 4, 0 and 4, corners 0 to 3 take ids 0 to
        // 3, corners 4 to 6 stay kNoIndex, and corners 7 to 10 take ids 4 to 7. Polygons beyond
        // the end of counts are treated as unmapped.
        const unsigned count = polygon < counts.length() ? static_cast<unsigned>(counts[polygon++]) : 0;
        // The smaller number keeps a count that exceeds the polygon's size from writing into the
        // next polygon's corners.
        for (unsigned i = 0; i < std::min(count, end - first); ++i)
            indices[first + i] = ids[listed + i];
        // Advances by the full count, even if fewer ids were used, to stay in step with Maya's
        // list.
        listed += count;
    });
    return indices;
}

/// What one corner sees of its point's surroundings.
struct Frame
{
    bool operator==(const Frame& other) const = default;

    int point = 0;
    MFloatVector normal;
    MFloatVector tangent;
    MFloatVector bitangent;
};

struct FrameHash
{
    std::size_t operator()(const Frame& frame) const
    {
        // Multiplying and rotating before each value makes its position matter, so that the same
        // numbers on other axes hash differently.
        constexpr u64 kMixer = 0x9E3779B97F4A7C15;
        constexpr int kRotation = 29;
        u64 hash = static_cast<u32>(frame.point);
        for (const MFloatVector& axis : {frame.normal, frame.tangent, frame.bitangent})
        {
            // Adding 0 turns -0, which is equal to 0, into 0.
            for (const float value : {axis.x, axis.y, axis.z})
                hash = std::rotl(hash * kMixer, kRotation) ^ std::bit_cast<u32>(value + 0.0F);
        }
        // One more round, because the last value has only been XORed in.
        return static_cast<std::size_t>(std::rotl(hash * kMixer, kRotation));
    }
};

MFloatVector FiniteOr(const MFloatVector& vector, const MFloatVector& fallback)
{
    return HasNonFiniteFloat3(vector) ? fallback : vector;
}

/// Gathers the different frames. Most points have only a few, which are chained to the point; the rest are hashed.
class FrameTable
{
public:
    // The arrays must be empty here: a frame's index is counted by m_next and has to equal its
    // position in them.
    explicit FrameTable(MeshNormals& frames) : m_frames(frames) {}

    /// A frame that is not finite equals no other, and is stored with the axes in place of its bad vectors.
    int FindOrAdd(const Frame& frame)
    {
        constexpr int kLongestChain = 8;
        // Points at the slot that holds the next index, first the point's own and then one in
        // m_next, so a new frame can be hooked in wherever the chain ends.
        int* link = &FirstOf(frame.point);
        for (int length = 0; length < kLongestChain; ++length)
        {
            if (*link == kNoIndex)
            {
                *link = static_cast<int>(m_next.size());
                // The index is written through link before this call, because Add grows m_next and
                // may move the slot that link points into.
                return Add(frame);
            }
            // Stored vectors are already repaired and thus finite, so a frame with a bad vector
            // matches none of them and is added anew each time.
            if (frame == At(frame.point, *link))
                return *link;
            link = &m_next[static_cast<std::size_t>(*link)];
        }

        // Reached only when a point already has eight chained frames, none of them equal to this
        // one.
        if (const auto found = m_unchained.find(frame); found != m_unchained.end())
            return found->second;
        const int index = Add(frame);
        // The key is the frame as stored, not as given: a NaN in a key would make it impossible to
        // find.
        m_unchained.try_emplace(At(frame.point, index), index);
        return index;
    }

private:
    int Add(const Frame& frame)
    {
        m_frames.normals.append(FiniteOr(frame.normal, {0, 1, 0}));
        m_frames.tangents.append(FiniteOr(frame.tangent, {1, 0, 0}));
        m_frames.bitangents.append(FiniteOr(frame.bitangent, {0, 0, 1}));
        // Hashed frames get a slot too, although no chain uses it, so that the size of m_next
        // stays the number of frames.
        m_next.push_back(kNoIndex);
        return static_cast<int>(m_next.size()) - 1;
    }

    int& FirstOf(int point)
    {
        const auto slot = static_cast<std::size_t>(point);
        // Grows as points turn up, so a reference returned earlier may no longer hold after the
        // next call.
        if (slot >= m_firstByPoint.size())
            m_firstByPoint.resize(slot + 1, kNoIndex);
        return m_firstByPoint[slot];
    }

    Frame At(int point, int index) const
    {
        const auto slot = static_cast<unsigned>(index);
        return {point, m_frames.normals[slot], m_frames.tangents[slot], m_frames.bitangents[slot]};
    }

    MeshNormals& m_frames;
    std::vector<int> m_firstByPoint;
    std::vector<int> m_next; ///< by frame: the next in its point's chain
    std::unordered_map<Frame, int, FrameHash> m_unchained;
};

MFloatVector VectorAt(const MFloatVectorArray& vectors, unsigned index)
{
    return index < vectors.length() ? vectors[index] : MFloatVector();
}

bool ReadColourIndices(const MObject& shape, const MeshPolygons& polygons, MeshColourSet& set)
{
    MIntArray counts;
    MIntArray ids;
    MIntArray corners;
    MStatus status;
    for (MItMeshPolygon polygon(shape, &status); status && !polygon.isDone(); status = polygon.next())
    {
        // A polygon without colours still adds a count of 0, since SpreadOverCorners matches
        // counts to polygons by position. Clearing drops what the previous polygon left.
        if (!polygon.getColorIndices(corners, &set.name))
            corners.clear();
        counts.append(static_cast<int>(corners.length()));
        for (unsigned i = 0; i < corners.length(); ++i)
            ids.append(corners[i]);
    }
    set.indices = SpreadOverCorners(polygons, counts, ids);
    return Check(status);
}

} // namespace

bool ReadPolygons(const MFnMesh& mesh, MeshPolygons& polygons)
{
    return Check(mesh.getVertices(polygons.sizes, polygons.pointIndices));
}

bool ReadNormals(const MFnMesh& mesh, const MeshPolygons& polygons, MeshNormals& result)
{
    MIntArray counts;
    MIntArray ids;
    if (!Check(mesh.getNormalIds(counts, ids)) || !Check(mesh.getNormals(result.normals, MSpace::kObject)))
        return false;
    result.indices = SpreadOverCorners(polygons, counts, ids);
    return true;
}

bool ReadTangentFrames(const MFnMesh& mesh, const MeshPolygons& polygons, MeshNormals& result)
{
    // Kept apart from the result, which receives only the merged frames and whose normals are
    // therefore numbered differently.
    MeshNormals plain;
    if (!ReadNormals(mesh, polygons, plain))
        return false;

    FrameTable table(result);
    MFloatVectorArray tangents;
    MFloatVectorArray bitangents;
    for (unsigned polygon = 0, corner = 0; polygon < polygons.sizes.length(); ++polygon)
    {
        if (!Check(mesh.getFaceVertexTangents(static_cast<int>(polygon), tangents, MSpace::kObject)) ||
            !Check(mesh.getFaceVertexBinormals(static_cast<int>(polygon), bitangents, MSpace::kObject)))
            return false;
        // Maya lists tangents per polygon, so i restarts at 0, while corner runs on through the
        // whole mesh.
        for (unsigned i = 0; i < static_cast<unsigned>(polygons.sizes[polygon]); ++i, ++corner)
        {
            const MFloatVector normal = VectorAt(plain.normals, static_cast<unsigned>(plain.indices[corner]));
            // Two corners share an index only if point, normal, tangent and bitangent all agree; a
            // point on a hard edge gets one frame for each side.
            result.indices.append(table.FindOrAdd(
                {polygons.pointIndices[corner], normal, VectorAt(tangents, i), VectorAt(bitangents, i)}));
        }
    }
    return true;
}

bool ReadUvSets(const MFnMesh& mesh, const MeshPolygons& polygons, std::vector<MeshUvSet>& sets)
{
    MStringArray names;
    if (!Check(mesh.getUVSetNames(names)))
        return false;
    for (unsigned i = 0; i < names.length(); ++i)
    {
        // Empty sets are skipped, so positions in the result can differ from Maya's. If the second
        // of three sets is empty, the third lands at position 1, while FindUvSetTextures numbers
        // it 2.
        if (mesh.numUVs(names[i]) == 0)
            continue;
        MeshUvSet& set = sets.emplace_back();
        set.name = names[i];
        if (!Check(mesh.getUVs(set.u, set.v, &set.name)))
            return false;

        MIntArray counts;
        MIntArray ids;
        // A failure here means no mapping rather than an error. Clearing the counts is enough, as
        // no id is read without one.
        if (!mesh.getAssignedUVs(counts, ids, &set.name))
            counts.clear();
        set.indices = SpreadOverCorners(polygons, counts, ids);
    }
    return true;
}

bool ReadColourSets(MFnMesh& mesh, const MeshPolygons& polygons, std::vector<MeshColourSet>& sets)
{
    MStatus status;
    MStringArray names;
    // If the count fails, names stays empty, the loop does nothing, and the status is reported at
    // the end.
    if (mesh.numColorSets(&status) > 0)
        mesh.getColorSetNames(names);
    for (unsigned i = 0; i < names.length(); ++i)
    {
        MeshColourSet& set = sets.emplace_back();
        set.name = names[i];
        // Unlike an empty UV set, an empty colour set keeps its place in the result, without
        // colours.
        if (mesh.numColors(set.name) > 0 && !Check(mesh.getColors(set.colours, &set.name)))
            return false;
        if (!ReadColourIndices(mesh.object(), polygons, set))
            return false;
    }
    return Check(status);
}

std::vector<UvSetTexture> FindUvSetTextures(const MObject& shape)
{
    MDagPath path;
    if (!Check(MFnDagNode(shape).getPath(path)))
        return {};
    MFnMesh mesh(path);
    MStringArray names;
    if (!Check(mesh.getUVSetNames(names)))
        return {};

    std::vector<UvSetTexture> found;
    for (unsigned set = 0; set < names.length(); ++set)
    {
        MObjectArray textures;
        // A texture linked to several sets is listed once for each, and a set without textures
        // adds nothing.
        mesh.getAssociatedUVSetTextures(names[set], textures);
        for (unsigned i = 0; i < textures.length(); ++i)
            found.push_back({set, names[set], textures[i]});
    }
    return found;
}

bool HasNonFiniteFloat3(const MFloatVector& vector)
{
    return !std::isfinite(vector.x) || !std::isfinite(vector.y) || !std::isfinite(vector.z);
}

} // namespace ZVK
