/*
 * Keeps the materials of a placed shape and the faces that each material group covers, and saves
 * them as text or binary. A group that is given faces takes them from the others through
 * `ClaimedFaces`, which counts occurrences because a face may be listed more than once. Nodes are
 * held by id and looked up in the model. The model's save flags decide whether materials are
 * written.
 */
#include <ZVK/model/Instance.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/io/QuotedString.h>
#include <ZVK/model/Model.h>

#include <algorithm>

namespace ZVK
{
namespace
{

/// Faces that later groups have claimed, and how often.
class ClaimedFaces
{
public:
    void Add(const ZArray<u32>& faces)
    {
        for (const u32 face : faces)
            ++m_claims[face];
    }

    /// Removes one occurrence for each claim.
    void RemoveFrom(ZArray<u32>& faces) const
    {
        // Counted afresh in each call, so every group can lose the full number of claims. With one
        // claim on 4, the faces 4, 4, 7 become 4, 7.
        std::unordered_map<u32, u32> removed;
        faces.RemoveIf([&](u32 face) {
            const auto claim = m_claims.find(face);
            return claim != m_claims.end() && removed[face]++ < claim->second;
        });
    }

private:
    std::unordered_map<u32, u32> m_claims;
};

} // namespace

void ZMaterialGroup::Fields(ZFieldIO& io)
{
    io.Format("{\n\t\t\t\tmaterial_id %\n", materialId);
    io.Format("\t\t\t\tnum_face_indices %\n\t\t\t\t\t", SizeOf(faces));
    io.Each("% ", faces);
    io.Format("\n\t\t\t}\n");
}

void ZUvSetBinding::Fields(ZFieldIO& io)
{
    // The name is the rest of the line, so it may hold blanks. It is written as the set's own chunk writes it.
    io.Format("\t\t\t\t% ", textureId);
    if (ZTextReader* in = io.GetReader())
        uvSet = ReadNameEndingALine(*in);
    else
        *io.GetWriter() << NameEndingALine(uvSet) << '\n';
}

ZInstance::ZInstance(ZModel* model, const ZBase* geometry, const ZBase* transform)
    : m_geometryId(IdOf(geometry)), m_transformId(IdOf(transform)), m_model(model),
      m_name(geometry ? geometry->GetName() : "")
{
}

bool ZInstance::SetMaterial(const ZBase* material)
{
    // Null passes this test and clears the single material, even when there are groups.
    if (material && !m_model->ContainsNode(material))
        return false;
    (material && HasMaterialGroups() ? m_groups[0].materialId : m_materialId) = IdOf(material);
    return true;
}

bool ZInstance::SetGroupMaterial(const ZBase* material, u32 index)
{
    if (material && !m_model->ContainsNode(material))
        return false;
    // With one group and the index 3, three groups are appended, and the last of them gets the
    // material.
    while (m_groups.Size() <= index)
        m_groups.Append({});
    m_groups[index].materialId = IdOf(material);
    return true;
}

bool ZInstance::SetFaces(u32 index, const ZArray<u32>& faces)
{
    if (index >= m_groups.Size())
        return false;

    // Copied before any group changes, as `faces` may be the list of one of them. Giving 3, 4 to
    // the second of the groups 1, 2, 3 and 4, 5 leaves 1, 2 and 3, 4.
    ZArray<u32> sorted = faces;
    std::ranges::sort(sorted);
    ClaimedFaces claimed;
    claimed.Add(sorted);
    for (ZMaterialGroup& group : m_groups)
        claimed.RemoveFrom(group.faces);
    m_groups[index].faces = std::move(sorted);
    return true;
}

void ZInstance::AppendMaterialGroups(ZArray<ZMaterialGroup> groups)
{
    if (groups.Empty())
        return;
    const u32 firstNew = m_groups.Size();
    for (ZMaterialGroup& group : groups)
        std::ranges::sort(m_groups.Append(std::move(group)).faces);

    ClaimedFaces claimed;
    // Goes from the last group to the first, so that one pass collects the claims of all later
    // groups. Old groups claim nothing from each other.
    for (u32 index = m_groups.Size(); index-- > 0;)
    {
        // The claim is for the faces as given, before later groups took their share. An old group
        // with 1, 1 followed by two new groups with 1 thus loses both, just as if the new ones
        // were set in turn.
        const ZArray<u32> given = m_groups[index].faces;
        claimed.RemoveFrom(m_groups[index].faces);
        if (index >= firstNew && index > 0)
            claimed.Add(given);
    }
}

bool ZInstance::SavesMaterials() const
{
    return m_model->GetSaveFlags().Test(kSaveMaterials);
}

bool ZInstance::WriteChunk(ZTextWriter& out) const
{
    ZInstance& self = const_cast<ZInstance&>(*this);
    ZFieldIO io(out);
    io.Format("\t\tINSTANCE % {\n\t\t\tobject_id %\n", self.m_name, self.m_geometryId);
    io.Format("\t\t\tnum_uv_sets %\n", SizeOf(self.m_uvSetBindings));
    io.Each("%", self.m_uvSetBindings);

    // The reader refuses a "material" line that names a node of another class.
    const ZBase* const single = m_model->FindNode(m_materialId);
    // An id that the model does not know is still written; only a node known to be something else
    // is held back.
    const bool hasSingle = m_materialId != 0 && (!single || single->GetFn(TypeId::kMaterial));
    if (SavesMaterials() && HasMaterialGroups())
        io.Each("\t\t\tMATERIAL_GROUP %", self.m_groups);
    else if (SavesMaterials() && hasSingle)
        io.Format("\t\t\tmaterial %\n", self.m_materialId);
    io.Format("\t\t}\n");
    return io.IsGood();
}

bool ZInstance::DoData(ZFileIO& file)
{
    // The save flag matters to a writer only. Without it the file gets no groups and the material
    // id 0, which keeps the layout readable.
    const bool withMaterials = file.IsReading() || SavesMaterials();
    bool hasGroups = withMaterials && HasMaterialGroups();
    u32 noMaterial = 0;

    ZFieldIO io(file, kFormatVersion);
    // A reader replaces `hasGroups` here, and the branch below follows the file.
    io.Values(m_name, m_geometryId, hasGroups);
    if (hasGroups)
    {
        io.Values(SizeOf(m_groups, ZMaterialGroup::kLeastBytes, 1));
        io.Each("%", m_groups);
    }
    else
        io.Values(withMaterials ? m_materialId : noMaterial);
    return io.IsGood();
}

u32 ZInstance::GetDataSize() const
{
    // Runs the real writing code on a counter, so the size follows the save flag too.
    ZFileIO counter = ZFileIO::Counter();
    const_cast<ZInstance*>(this)->DoData(counter);
    return static_cast<u32>(counter.Tell());
}

} // namespace ZVK
