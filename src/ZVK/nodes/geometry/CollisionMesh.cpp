/*
 * Streams a collision mesh in two layouts after the fields of its base: binary as two bare arrays,
 * text as two counts followed by two keyword-led lists.
 */
#include <ZVK/nodes/geometry/CollisionMesh.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>

namespace ZVK
{
namespace
{

// Handles one keyword and its lines, one value to a line. A failed read is reported with the
// description, so the message tells which list broke.
template <class T>
void TextList(ZFieldIO& io, const ZExpected& keyword, ZArray<T>& values, const std::string& description)
{
    io.Field(keyword);
    io.Each("\t\t%\n", values);
    if (io.IsReading() && !io.IsGood())
        io.Fail("ZVK::ZCollisionMesh::ReadChunk >> unexpected File-IO error whilst reading " + description);
}

} // namespace

void ZCollisionMesh::Fields(ZFieldIO& io)
{
    ZCollisionObject::Fields(io);
    if (io.IsBinary())
    {
        io.Array(m_points);
        io.Array(m_indices);
        return;
    }

    // Both counts precede both lists, because a text list carries no count of its own.
    io.Field("num_points", SizeOf(m_points));
    io.Field("num_indices", SizeOf(m_indices));
    TextList(io, "points", m_points, "vertex data");
    TextList(io, "indices", m_indices, "indices");
}

// clang-format off
const ZPropertyAccessor ZCollisionMeshPropertyAccessor{ZCollisionMesh::kType, ZCollisionObjectPropertyAccessor, {
    Property<&ZCollisionMesh::GetPoints, &ZCollisionMesh::SetPoints>(3, "points", kList),
    Property<&ZCollisionMesh::GetIndices, &ZCollisionMesh::SetIndices>(4, "indices", kList),
}};
// clang-format on

} // namespace ZVK
