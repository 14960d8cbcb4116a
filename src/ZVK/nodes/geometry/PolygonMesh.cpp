/*
 * Keeps a mesh as polygon sizes plus named sets: vertex sets hold the values and name the index
 * set that addresses them, and index sets hold a value's index for each corner. The corner total,
 * derived from the polygon sizes, ties these together, as it sets the length of a new index set
 * and of an index set read from text. Reading therefore takes the sizes first, then the index
 * sets, then the vertex sets, and resolves the point index set by name once the index sets are
 * there.
 */
#include <ZVK/nodes/geometry/PolygonMesh.h>

#include <ZVK/io/FieldIO.h>

#include <numeric>
#include <optional>

namespace ZVK
{
namespace
{

constexpr u32 kLeastCorners = 3;

// The least that one set takes in a file: its name and counts in binary, its keywords and values in text.
constexpr u32 kLeastIndexSetBytes = 2 + 4;
constexpr u32 kLeastIndexSetTokens = 4;
constexpr u32 kLeastVertexSetBytes = 2 + 3 * 4 + 2 + 4;
constexpr u32 kLeastVertexSetTokens = 13;

// Two words share the code `kUsageBiNormal`, so the code alone does not tell which of them a file
// had.
constexpr ZCodeWord kUsageWords[] = {
    {kUsageNone, "kNone"},         {kUsageVertex, "kVertex"},      {kUsageFogCoord, "kFogCoord"},
    {kUsageTexCoord, "kTexCoord"}, {kUsageColour, "kColour"},      {kUsageNormal, "kNormal"},
    {kUsageBiNormal, "kBiNormal"}, {kUsageBiNormal, "kBiTangent"}, {kUsageTangent, "kTangent"},
    {kUsageTBN, "kTBN"},
};

bool AreAllPolygons(const ZArray<u32>& counts)
{
    // An empty list passes, which lets `Clear` set the counts to nothing.
    return std::ranges::all_of(counts, [](u32 count) { return count >= kLeastCorners; });
}

/// A count that no array could hold stays one.
u32 Saturated(u64 count)
{
    return static_cast<u32>(std::min<u64>(count, std::numeric_limits<u32>::max()));
}

/// The corners of all the polygons, or none when they are more than a `u32` counts.
std::optional<u32> CornersOf(const ZArray<u32>& counts)
{
    // The `u64` start value makes the whole sum 64 bits wide, so it cannot wrap before it is
    // compared.
    const u64 total = std::accumulate(counts.begin(), counts.end(), u64{0});
    return total <= std::numeric_limits<u32>::max() ? std::optional(static_cast<u32>(total)) : std::nullopt;
}

} // namespace

ZVertexSet::ZVertexSet(std::string name, u32 numElements, u32 elementSize, u32 usage)
    : m_name(std::move(name)), m_usage(usage), m_elementSize(elementSize), m_numElements(numElements)
{
    // Multiplied in 64 bits, since 65536 elements of 65536 floats would wrap to 0 in a `u32` and
    // leave large counts over an empty array.
    m_elements.Resize(Saturated(u64{numElements} * elementSize));
}

void ZVertexSet::Fields(ZFieldIO& io)
{
    io.Format("\tVERTEX_SET %\n\t{\n", Quoted{m_name});
    io.Format("\t\tnum_elements %\n", m_numElements);
    io.Format("\t\telement_size %\n", m_elementSize);
    io.Format("\t\tusage %\n", Worded{m_usage, kUsageWords});
    io.Format("\t\tindex_set %\n", Quoted{m_indexSet});
    io.Format("\t\telements\n");
    // Text gives no length of its own for the elements, so the two counts above must come first.
    io.IsText() ? TextElements(io) : BinaryElements(io);
    io.Format("\t}\n");

    // A read that broke off must not leave counts that lead a later save beyond the elements.
    if (io.IsReading() && !HoldsWhatItCounts())
    {
        m_numElements = 0;
        m_elements.Clear();
    }
}

void ZVertexSet::TextElements(ZFieldIO& io)
{
    if (!io.CheckSpeltOut(m_numElements, m_elements.Size()))
        return;
    if (ZTextWriter* out = io.GetWriter())
    {
        // Each element is a run of `m_elementSize` floats: at size 3, element 2 covers floats 6 to
        // 8.
        for (u32 element = 0; element < m_numElements; ++element)
            out->WriteRow<float, float>(3, GetElements().subspan(element * m_elementSize, m_elementSize));
    }
    else if (io.CheckCount(u64{m_numElements} * std::max(m_elementSize, 1u), sizeof(float), 1))
    {
        m_elements.Resize(m_numElements * m_elementSize);
        io.Each("%", m_elements);
    }
}

void ZVertexSet::BinaryElements(ZFieldIO& io)
{
    // The binary array has its own length, which may disagree with the counts before it: 4
    // elements of 3 floats need exactly 12.
    io.Array(m_elements);
    if (!HoldsWhatItCounts())
        io.Fail("Vertex set \"" + m_name + "\" does not hold the elements that it counts");
}

bool ZPolygonMesh::SetPolyCounts(const ZArray<u32>& counts)
{
    // Both checks come before the first assignment, so a refused list leaves the old counts and
    // total in place. Index sets that exist already keep their length.
    const std::optional<u32> corners = CornersOf(counts);
    if (!AreAllPolygons(counts) || !corners)
        return false;
    m_polyCounts = counts;
    m_totalCorners = *corners;
    return true;
}

ZIndexSet* ZPolygonMesh::FindIndexSet(const std::string& name)
{
    for (auto& set : m_indexSets)
        if (set->name == name)
            return &*set;
    return nullptr;
}

ZIndexSet* ZPolygonMesh::GetOrCreateIndexSet(const std::string& name)
{
    // An existing set comes back untouched, whatever its length. Only a new one is sized to the
    // corner total, so the polygon counts have to be set before it is made.
    if (ZIndexSet* const existing = FindIndexSet(name))
        return existing;
    ZIndexSet set{name, {}};
    set.indices.Resize(m_totalCorners);
    return &*m_indexSets.Append(std::move(set));
}

bool ZPolygonMesh::SetPointIndexSet(const std::string& name)
{
    // Reset first, so that a failed search leaves none. The loop then stops at the first set of
    // that name.
    m_pointIndexSet.reset();
    for (u32 i = 0; i < m_indexSets.Size() && !m_pointIndexSet; ++i)
        if (m_indexSets[i]->name == name)
            m_pointIndexSet = i;
    return m_pointIndexSet.has_value();
}

ZVertexSet* ZPolygonMesh::FindVertexSet(const std::string& name)
{
    for (auto& set : m_vertexSets)
        if (set->GetName() == name)
            return &*set;
    return nullptr;
}

bool ZPolygonMesh::AcceptsUvSet(const std::string& name) const
{
    return std::ranges::any_of(m_vertexSets, [&name](const auto& set) { return set->GetName() == name; });
}

ZVertexSet* ZPolygonMesh::CreateVertexSet(const std::string& name, u32 numElements, u32 elementSize, u32 usage)
{
    // Appends even when the name is taken. `FindVertexSet` goes on returning the earlier set, so
    // the new one is reached through this pointer.
    return &*m_vertexSets.Append(ZVertexSet(name, numElements, elementSize, usage));
}

void ZPolygonMesh::Clear()
{
    m_indexSets.Clear();
    m_vertexSets.Clear();
    // The position would otherwise point beyond the emptied array, and `GetPointIndexSet` does not
    // check it.
    m_pointIndexSet.reset();
    SetPoints({});
    // This also brings the corner total back to 0.
    SetPolyCounts({});
}

void ZPolygonMesh::Fields(ZFieldIO& io)
{
    ZGeometry::Fields(io);

    const char* const none = io.IsText() ? "none" : "";
    // A file names the point index set before it lists the index sets, so a name that is read
    // waits in this local until they exist.
    std::string pointIndexSet = m_pointIndexSet ? GetPointIndexSet()->name : none;
    io.Field("point_index_set", Quoted{pointIndexSet});
    PolyCountFields(io);
    IndexSetFields(io);
    // This takes the first match, and the loop below moves on to the last for text. With sets
    // named a, b and a, the name a gives position 0 in binary and 2 in text.
    if (io.IsReading())
        SetPointIndexSet(pointIndexSet);

    // Of index sets that share the name, text means the last.
    for (u32 i = 0; io.GetReader() && i < m_indexSets.Size(); ++i)
        if (m_indexSets[i]->name == pointIndexSet)
            m_pointIndexSet = i;

    io.Field("num_vertex_sets", SizeOf(m_vertexSets, kLeastVertexSetBytes, kLeastVertexSetTokens));
    for (auto& set : io.Elements(m_vertexSets))
        io.Values(*set);
}

void ZPolygonMesh::PolyCountFields(ZFieldIO& io)
{
    io.Format("\tPOLY_COUNTS %\n\t{\n", SizeOf(m_polyCounts));
    io.Each("\t\t%\n", m_polyCounts);
    if (io.IsReading())
    {
        const std::optional<u32> corners = CornersOf(m_polyCounts);
        // The file does not hold the total, so it is worked out again after each read. It is 0
        // when the sum does not fit.
        m_totalCorners = corners.value_or(0);
        if (!AreAllPolygons(m_polyCounts))
        {
            io.Fail("Poly count data contains a poly with less than 3 sides!");
        }
        else if (!corners)
        {
            // The writers go by the total, so the counts go too.
            m_polyCounts.Clear();
            io.Fail("Poly count data holds more than 4294967295 corners in all");
        }
    }
    io.Format("\t}\n");
}

void ZPolygonMesh::IndexSetFields(ZFieldIO& io)
{
    // Text rows follow the corner total and not the length of each set, so they can spell out more
    // than memory holds. With 24 corners and 2 sets, 48 indices are weighed against the counts and
    // indices held.
    u64 numHeld = m_polyCounts.Size();
    for (const auto& set : m_indexSets)
        numHeld += set->indices.Size();
    if (!io.CheckSpeltOut(u64{m_totalCorners} * m_indexSets.Size(), numHeld))
        return;

    io.Field("num_index_sets", SizeOf(m_indexSets, kLeastIndexSetBytes, kLeastIndexSetTokens));
    for (auto& set : io.Elements(m_indexSets))
    {
        io.Format("\tINDEX_SET %\n\t{\n", Quoted{set->name});
        io.IsText() ? TextIndices(io, set->indices) : io.Array(set->indices);
        io.Format("\t}\n");
    }
}

void ZPolygonMesh::TextIndices(ZFieldIO& io, ZArray<u32>& indices) const
{
    if (ZTextWriter* out = io.GetWriter())
    {
        ZArray<u32> filledUp;
        // A set shorter than the total is extended in a copy, so the rows below do not run past
        // its end and the mesh itself stays as it is.
        if (indices.Size() < m_totalCorners)
            (filledUp = indices).Resize(m_totalCorners);
        const u32* corners = filledUp.Empty() ? indices.begin() : filledUp.begin();
        // The exchange hands over the start of this polygon and moves on to the next: counts 4 and
        // 3 give corners 0 to 3, then 4 to 6. Writing as `i32` turns `kNone` into -1.
        for (const u32 count : m_polyCounts)
            out->WriteRow<i32, u32>(2, {std::exchange(corners, corners + count), count});
    }
    else if (io.CheckCount(m_totalCorners, sizeof(u32), 1))
    {
        indices.Resize(m_totalCorners);
        io.Each("%", indices);
    }
}

} // namespace ZVK
