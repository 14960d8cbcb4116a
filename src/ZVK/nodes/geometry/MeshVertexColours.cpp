#include <ZVK/nodes/geometry/MeshVertexColours.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/nodes/geometry/Mesh.h>
#include <ZVK/nodes/geometry/SetName.h>

namespace ZVK
{
namespace
{

void FaceLine(ZFieldIO& io, ZArray<u32>& indices)
{
    io.Format("\t\t% ", SizeOf(indices));
    for (u32& index : indices)
        io.Format("% ", Signed{index});
    io.Format("\n");
}

} // namespace

void ZColourSet::Fields(ZFieldIO& io)
{
    io.Field("colour_set", SetName{name}, SizeOf(colours));
    io.Each("\t\t%\n", colours);
    io.Field("faces", SizeOf(faces));
    for (ZArray<u32>& indices : faces)
        io.GetWriter() ? FaceLine(io, indices) : io.Array(indices);
}

ZMesh* ZMeshVertexColours::GetMesh() const
{
    return Resolve<ZMesh>(m_mesh);
}

void ZMeshVertexColours::SetMesh(const ZBase* mesh)
{
    m_mesh = IdOf(NodeCast<ZMesh>(mesh));
}

void ZMeshVertexColours::Fields(ZFieldIO& io)
{
    ZBase::Fields(io);
    io.Field("mesh_id", m_mesh);
    io.Field("num_colour_sets", SizeOf(m_colourSets));
    io.Each("%", m_colourSets);
}

} // namespace ZVK
