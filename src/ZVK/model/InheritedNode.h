#pragma once

#include <ZVK/model/Base.h>

namespace ZVK
{

/// An INHERITED_NODE declaration: a second chunk keyword for a built-in node type.
class ZInheritedNode
{
public:
    /// Type ids have room for this many declarations.
    static constexpr u32 kMaxDeclarations = 0x1000;

    /// `index` is the declaration's place in the model's list.
    explicit ZInheritedNode(u16 index) : m_index(index) {}

    const std::string& GetHeader() const { return m_header; }
    u32 GetBaseType() const { return m_baseType; }
    /// The type id of its nodes' binary chunks.
    u32 GetApiType() const { return TypeId::kFirstInherited + m_index; }

    /// A node of the base type; the caller attaches the declaration.
    std::unique_ptr<ZBase> CreateNode(ZModel* model) const;

    /// False for a header or a base type that only a binary file can state. Text then has the built-in keyword.
    bool HasTextForm() const;

    /// Reads on from after the opening brace.
    bool ReadChunk(ZTextReader& in);
    bool WriteChunk(ZTextWriter& out) const;
    bool DoChunkHeader(ZFileIO& file);
    bool DoData(ZFileIO& file);
    void Fields(ZFieldIO& io);

private:
    u16 m_index = 0;
    std::string m_header;
    u32 m_baseType = 0;
};

/// A node for the type id of a binary chunk, be it registered or inherited; null when there is none.
std::unique_ptr<ZBase> CreateNodeForTypeId(ZModel* model, u32 id);

} // namespace ZVK
