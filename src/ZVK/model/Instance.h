#pragma once

#include <ZVK/model/Base.h>

namespace ZVK
{

class ZBone;
class ZMaterial;
class ZShape;

/// The faces of an instance that have one material.
struct ZMaterialGroup
{
    /// The least that one takes in a binary file: the material and the count of faces.
    static constexpr u32 kLeastBytes = 8;

    u32 materialId = 0;
    ZArray<u32> faces;

    void Fields(ZFieldIO& io);
};

/// Which uv set of an instance's geometry a texture uses. Only the text form carries it.
struct ZUvSetBinding
{
    /// A texture's id and a line that may be empty.
    static constexpr u32 kLeastBytes = 4;
    static constexpr u32 kLeastTokens = 1;

    u32 textureId = 0;
    std::string uvSet;

    void Fields(ZFieldIO& io);
};

/// Places a shape under a bone, with one material or with one for each group of faces. Groups win over the one.
/// `ZModel::CreateInstance` makes them.
class ZInstance
{
public:
    /// The least that one takes in a binary file: the name, the geometry, and one material or no groups.
    static constexpr u32 kLeastBytes = 11;

    explicit ZInstance(ZModel* model) : m_model(model) {}
    /// Takes the geometry's name.
    ZInstance(ZModel* model, const ZBase* geometry, const ZBase* transform);

    /// Instances are numbered apart from nodes.
    u32 GetId() const { return m_id; }
    const std::string& GetName() const { return m_name; }
    void SetName(const std::string& name) { m_name = name; }

    ZShape* GetGeometry() const;
    ZBone* GetTransform() const;

    /// With groups, that of the first group.
    ZMaterial* GetMaterial() const { return GetGroupMaterial(0); }
    /// These refuse a node of another model.
    bool SetMaterial(const ZBase* material);
    /// That of each group that has one, or without groups the single material.
    ZArray<ZMaterial*> GetMaterials() const;

    bool HasMaterialGroups() const { return !m_groups.Empty(); }
    u32 GetNumMaterialGroups() const { return m_groups.Size(); }
    const ZArray<ZMaterialGroup>& GetMaterialGroups() const { return m_groups; }
    /// Past the last group, the single material.
    ZMaterial* GetGroupMaterial(u32 index) const;
    /// Past the last group, empty groups are added up to that one.
    bool SetGroupMaterial(const ZBase* material, u32 index);
    /// Sorts the faces, and takes them away from the other groups. False when there is no such group.
    bool SetFaces(u32 index, const ZArray<u32>& faces);
    /// As setting the material and the faces of one new group after the other.
    void AppendMaterialGroups(ZArray<ZMaterialGroup> groups);

    const ZArray<ZUvSetBinding>& GetUvSetBindings() const { return m_uvSetBindings; }
    /// False unless the model holds the texture and the geometry has the uv set.
    bool SetUvSetBinding(const ZBase* texture, const std::string& uvSet);

    /// The INSTANCE block. The bone reads it back.
    bool WriteChunk(ZTextWriter& out) const;
    bool DoData(ZFileIO& file);
    u32 GetDataSize() const;

private:
    friend class ZModel;

    bool SavesMaterials() const;

    u32 m_id = 0;
    u32 m_materialId = 0;
    ZArray<ZMaterialGroup> m_groups;
    u32 m_geometryId = 0;
    u32 m_transformId = 0;
    ZArray<ZUvSetBinding> m_uvSetBindings;
    ZModel* m_model = nullptr;
    std::string m_name;
};

} // namespace ZVK
