/*
 * Carries a NEW_NODE declaration to and from both file forms, with `Fields` as the one place that
 * sets the order of the values for reading and writing alike.
 */
#include <ZVK/model/NewNode.h>

#include <ZVK/model/ChunkHeader.h>

namespace ZVK
{

constexpr ZCodeWord kBaseTypeWords[] = {
    {kNewNodeNone, "none"},          {kNewNodeMaterial, "material"},   {kNewNodeObject, "object"},
    {kNewNodeLight, "light"},        {kNewNodeTransform, "transform"}, {kNewNodeEmitter, "emitter"},
    {kNewNodeField, "field"},        {kNewNodeDeformer, "deformer"},   {kNewNodeAnim, "anim"},
    {kNewNodeHwShader, "hw_shader"},
};

// Binary puts the header first and the base type last as its number; text reverses the order and
// spells the base type as a word, so 3 becomes `light`.
void ZNewNode::Fields(ZFieldIO& io)
{
    if (io.IsBinary())
        return io.Values(m_header, m_typeName, m_baseType);

    io.Field("base_type", Worded{m_baseType, kBaseTypeWords});
    io.Field("type_name", m_typeName);
    io.Field("header", m_header);
    // Matches the brace that `WriteChunk` opens.
    io.Format("}\n");
}

bool ZNewNode::ReadChunk(ZTextReader& in)
{
    return Transfer({in, kFormatVersion}, *this);
}

bool ZNewNode::WriteChunk(ZTextWriter& out) const
{
    return Transfer(ZFieldIO(out << "NEW_NODE\n{\n"), *this);
}

bool ZNewNode::DoChunkHeader(ZFileIO& file)
{
    return DoRecordHeader(file, TypeId::kNewNodeDeclaration, *this);
}

bool ZNewNode::DoData(ZFileIO& file)
{
    return Transfer({file, kFormatVersion}, *this);
}

} // namespace ZVK
