#pragma once

#include <ZVK/model/Base.h>

namespace ZVK
{

enum ZNewNodeBaseType : u32
{
    kNewNodeNone = 0,
    kNewNodeMaterial = 1,
    kNewNodeObject = 2,
    kNewNodeLight = 3,
    kNewNodeTransform = 4,
    kNewNodeEmitter = 5,
    kNewNodeField = 6,
    kNewNodeDeformer = 8,
    kNewNodeAnim = 9,
    kNewNodeHwShader = 10,
};

/// A NEW_NODE declaration: a chunk keyword for nodes that the library keeps as custom nodes.
class ZNewNode
{
public:
    using Creator = std::unique_ptr<ZBase> (*)(ZModel* model, const ZNewNode* declaration);

    /// A `ZNewNodeBaseType`.
    u32 GetBaseType() const { return m_baseType; }
    /// The type's name in the application that wrote the file.
    const std::string& GetTypeName() const { return m_typeName; }
    const char* GetHeader() const { return m_header.c_str(); }

    /// Has `CreateNode` make its nodes through the function.
    void SetCreator(Creator creator) { m_creator = creator; }
    /// Null for a base type that has no class. The model does not hold the node yet.
    std::unique_ptr<ZBase> CreateNode(ZModel* model) const;
    /// The type id of the nodes, or 0 for a base type that has no class.
    u32 GetNodeType() const;

    /// Reads on from after the opening brace.
    bool ReadChunk(ZTextReader& in);
    bool WriteChunk(ZTextWriter& out) const;
    bool DoChunkHeader(ZFileIO& file);
    bool DoData(ZFileIO& file);
    void Fields(ZFieldIO& io);

private:
    u32 m_baseType = kNewNodeNone;
    std::string m_typeName;
    std::string m_header;
    Creator m_creator = nullptr;
};

} // namespace ZVK
