/*
 * Reads and writes declarations that give a node type another chunk keyword, and creates nodes
 * from type ids. Text names the base type by its keyword and binary by its id, and `Fields`
 * handles both. `CreateNodeForTypeId` follows a chain of declarations down to a type that the
 * registry can build.
 */
#include <ZVK/model/InheritedNode.h>

#include <ZVK/model/ChunkHeader.h>
#include <ZVK/model/Model.h>
#include <ZVK/model/TypeRegistry.h>

namespace ZVK
{

std::unique_ptr<ZBase> ZInheritedNode::CreateNode(ZModel* model) const
{
    return CreateNodeForTypeId(model, m_baseType);
}

bool ZInheritedNode::HasTextForm() const
{
    // The base type's keyword must lead back to a type, or a reader could not resolve the
    // declaration.
    return IsFreeChunkKeyword(m_header) && GetTypeIdFromChunkName(GetChunkName(m_baseType).c_str()) != 0;
}

void ZInheritedNode::Fields(ZFieldIO& io)
{
    if (io.IsBinary())
        return io.Values(m_baseType, m_header);

    // A writer turns the id into a keyword here, and a reader overwrites that with the file's.
    // Converting back afterwards suits both.
    std::string baseKeyword = GetChunkName(m_baseType);
    io.Field("base_type", baseKeyword);
    m_baseType = GetTypeIdFromChunkName(baseKeyword.c_str());
    if (m_baseType == 0)
        io.Fail();
    io.Field("header", m_header);
    if (GetTypeIdFromChunkName(m_header.c_str()) != 0)
        io.Fail("The inherited node type cannot use a reserved chunk name");
    io.Format("}\n");
}

bool ZInheritedNode::ReadChunk(ZTextReader& in)
{
    return Transfer({in, kFormatVersion}, *this);
}

bool ZInheritedNode::WriteChunk(ZTextWriter& out) const
{
    // The test comes first, so that a declaration without a text form leaves the stream untouched.
    return HasTextForm() && Transfer(ZFieldIO(out << "INHERITED_NODE\n{\n"), *this);
}

bool ZInheritedNode::DoChunkHeader(ZFileIO& file)
{
    return DoRecordHeader(file, TypeId::kInheritedNodeDeclaration, *this);
}

bool ZInheritedNode::DoData(ZFileIO& file)
{
    return Transfer({file, kFormatVersion}, *this);
}

std::unique_ptr<ZBase> CreateNodeForTypeId(ZModel* model, u32 id)
{
    // A declaration's base may be another declaration. More steps than there are declarations mean a loop.
    const auto& declarations = model->GetInheritedDeclarations();
    const ZInheritedNode* outermost = nullptr;
    for (u32 steps = 0; id >= TypeId::kFirstInherited; ++steps)
    {
        const u32 index = id % ZInheritedNode::kMaxDeclarations;
        // Two declarations that name each other are visited in steps 0 and 1, and step 2 gives up.
        if (index >= declarations.Size() || steps == declarations.Size())
            return nullptr;
        if (!outermost)
            outermost = declarations[index].get();
        id = declarations[index]->GetBaseType();
    }

    std::unique_ptr<ZBase> node = CreateNodeOfType(id, model);
    // The node gets the declaration that its id named, not the last of the chain; for a built-in
    // id this is null.
    if (node)
        node->SetInheritedType(outermost);
    return node;
}

} // namespace ZVK
