/*
 * Carries the colour sets of one mesh through a file, with one field list for both reading and
 * writing. The node gives its mesh id and the number of sets, then each set gives its name, its
 * colours and a row of corner indices for each polygon.
 */
#include <ZVK/nodes/geometry/MeshVertexColours.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/nodes/geometry/Mesh.h>
#include <ZVK/nodes/geometry/SetName.h>

namespace ZVK
{
namespace
{

/// The indices have a sign, so that "none" is -1.
void WriteFace(ZTextWriter& out, const ZArray<u32>& indices)
{
    out << "\t\t" << indices.Size() << ' ';
    for (const u32 index : indices)
        out << static_cast<i32>(index) << ' ';
    out << '\n';
}

} // namespace

void ZColourSet::Fields(ZFieldIO& io)
{
    io.Field("colour_set", SetName{name}, SizeOf(colours));
    io.Each("\t\t%\n", colours);
    io.Field("faces", SizeOf(faces, sizeof(u32), 1));
    // A text writer takes the signed row, so a corner without colour comes out as -1. The other
    // modes go through `Array`.
    for (ZArray<u32>& indices : io.Elements(faces))
        io.GetWriter() ? WriteFace(*io.GetWriter(), indices) : io.Array(indices);
}

ZMesh* ZMeshVertexColours::GetMesh() const
{
    return Resolve<ZMesh>(m_mesh);
}

bool ZMeshVertexColours::SetMesh(const ZBase* mesh)
{
    if (mesh && !IsValidNode(mesh))
        return false;
    m_mesh = IdOf(NodeCast<ZMesh>(mesh));
    return true;
}

void ZMeshVertexColours::Fields(ZFieldIO& io)
{
    ZBase::Fields(io);
    io.Field("mesh_id", m_mesh);
    io.Field("num_colour_sets", SizeOf(m_colourSets, ZColourSet::kLeastBytes, ZColourSet::kLeastTokens));
    io.Each("%", m_colourSets);
}

} // namespace ZVK
