#include <ZVK/nodes/geometry/Mesh.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Model.h>
#include <ZVK/nodes/geometry/MeshVertexColours.h>
#include <ZVK/nodes/geometry/SetName.h>

namespace ZVK
{
namespace
{

using Polygon = ZArray<ZFaceVertex>;

/// Text has this many lines for a polygon even when it counts fewer.
constexpr u32 kLeastCorners = 3;

/// The point and the normal.
constexpr u32 kLeastCornerTokens = 2;

/// The least that a polygon takes: in binary its corner count, in text its "FACE" line and its corners.
constexpr u32 kLeastPolygonBytes = 2;
constexpr u32 kLeastPolygonTokens = 2 + kLeastCorners * kLeastCornerTokens;

/// The least that a uv set takes: in binary its coordinate count, in text the keyword, the name and the count.
constexpr u32 kLeastUvSetBytes = 4;
constexpr u32 kLeastUvSetTokens = 3;

/// In binary, a corner's point, normal and uv-index count.
constexpr u32 kLeastCornerBytes = 12;

/// The size of an array as the 16-bit count of the binary form, whose elements take at least so many bytes each.
template <class T>
void ShortSize(ZFieldIO& io, ZArray<T>& array, u32 bytesEach, const ZMesh& mesh, const char* items)
{
    auto count = static_cast<u16>(array.Size());
    if (io.IsWriting() && count != array.Size())
        io.Fail("Mesh \"" + std::string(mesh.GetName()) + "\" has " + NumberToString(array.Size()) + ' ' + items +
                ", which do not fit the binary form");
    io.Values(count);
    if (io.IsReading())
        io.SizeArray(array, io.CheckCount(count, bytesEach, 1) ? count : 0, bytesEach, 1);
}

void ReadFace(ZFieldIO& io, Polygon& polygon, u32 numUvSets)
{
    u32 count = 0;
    io.Field("face", Count{count, kLeastCornerBytes, kLeastCornerTokens + numUvSets});
    count = std::max(count, kLeastCorners);
    if (!io.CheckCount(count, 1, kLeastCornerTokens + numUvSets))
        return;

    io.SizeArray(polygon, count, kLeastCornerBytes, kLeastCornerTokens + numUvSets);
    for (ZFaceVertex& corner : io.Elements(polygon))
    {
        corner.uvIndices.Resize(numUvSets);
        io.Values(corner.point, corner.normal);
        io.Each("%", corner.uvIndices);
    }
}

/// A binary file can hold less than text needs: the last corner is then repeated, and a missing uv index is "none".
void WriteFace(ZTextWriter& out, const Polygon& polygon, u32 numUvSets)
{
    const ZFaceVertex noCorner;
    const u32 count = std::max(polygon.Size(), kLeastCorners);
    out << "\tFACE " << count << '\n';
    for (u32 i = 0; i < count; ++i)
    {
        const ZFaceVertex& corner = polygon.Empty() ? noCorner : polygon[std::min(i, polygon.Size() - 1)];
        out << "\t\t" << corner.point << ' ' << corner.normal;
        for (u32 set = 0; set < numUvSets; ++set)
            out << ' ' << static_cast<i32>(set < corner.uvIndices.Size() ? corner.uvIndices[set] : ZFaceVertex::kNone);
        out << '\n';
    }
}

} // namespace

ZMeshVertexColours* ZMesh::GetVertexColours() const
{
    for (ZMeshVertexColours* colours : GetModel()->ListNodes<ZMeshVertexColours>())
        if (colours->GetMesh() == this)
            return colours;
    return nullptr;
}

void ZMesh::CopyLinks(const ZBase& source)
{
    // A binary file may name more or fewer uv sets than it holds; a copy names those it has.
    m_uvSetNames.Resize(m_texCoords.Size());
    if (const ZMeshVertexColours* const colours = static_cast<const ZMesh&>(source).GetVertexColours())
        if (auto* const clone = NodeCast<ZMeshVertexColours>(colours->Clone()))
            clone->SetMesh(this);
    ZGeometry::CopyLinks(source);
}

void ZMesh::Fields(ZFieldIO& io)
{
    ZGeometry::Fields(io);
    io.IsText() ? TextFields(io) : BinaryFields(io);
}

void ZMesh::TextFields(ZFieldIO& io)
{
    io.Field("normal_count", SizeOf(m_normals));
    io.Field("num_uv_sets", SizeOf(m_texCoords, kLeastUvSetBytes, kLeastUvSetTokens));
    io.Field("face_count", SizeOf(m_polygons, kLeastPolygonBytes, kLeastPolygonTokens));

    // The exporter writes the keyword for a mesh without normals too.
    if (m_normals.Empty())
        io.TakeOptional("normals");
    else
        io.Field("normals");
    io.Each("\t\t%\n", m_normals);

    ZArray<std::string> names = m_uvSetNames;
    names.Resize(m_texCoords.Size());
    u32 set = 0;
    for (ZArray<ZVector2>& coords : io.Elements(m_texCoords))
    {
        names.Resize(std::max(names.Size(), set + 1));
        io.Field("tex_coords", SetName{names[set++]}, SizeOf(coords));
        io.Each("\t\t%\n", coords);
    }
    if (io.IsReading())
        m_uvSetNames = std::move(names);

    u64 numCorners = 0;
    u64 numHeld = m_polygons.Size();
    for (const Polygon& polygon : m_polygons)
    {
        numCorners += std::max(polygon.Size(), kLeastCorners);
        for (const ZFaceVertex& corner : polygon)
            numHeld += 1 + corner.uvIndices.Size();
    }
    if (!io.CheckSpeltOut(numCorners * m_texCoords.Size(), numHeld))
        return;

    for (Polygon& polygon : io.Elements(m_polygons))
        if (ZTextWriter* const out = io.GetWriter())
            WriteFace(*out, polygon, m_texCoords.Size());
        else
            ReadFace(io, polygon, m_texCoords.Size());
}

void ZMesh::BinaryFields(ZFieldIO& io)
{
    io.Array(m_normals);
    ShortSize(io, m_texCoords, kLeastUvSetBytes, *this, "uv sets");
    io.Array(m_uvSetNames);
    for (ZArray<ZVector2>& coordinates : io.Elements(m_texCoords))
        io.Array(coordinates);

    ShortSize(io, m_polygons, kLeastPolygonBytes, *this, "polygons");
    for (Polygon& polygon : io.Elements(m_polygons))
    {
        ShortSize(io, polygon, kLeastCornerBytes, *this, "corners in one polygon");
        for (ZFaceVertex& corner : io.Elements(polygon))
        {
            io.Values(corner.point, corner.normal);
            io.Array(corner.uvIndices);
        }
    }
}

} // namespace ZVK
