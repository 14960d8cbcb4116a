/*
 * Turns the INSTANCE blocks of a bone's text into instances that tie the bone to shapes, with
 * their materials and UV set bindings. The list loop hands each block to `ReadInstance`, which
 * creates the instance and leaves the rest of the block to `ReadMaterials`. Ids are resolved
 * against the bone's model as they are read, so the nodes they name must be in the model by then.
 */
#include <ZVK/nodes/transform/InstanceList.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Instance.h>
#include <ZVK/model/Model.h>
#include <ZVK/nodes/geometry/Shape.h>
#include <ZVK/nodes/transform/Bone.h>

namespace ZVK
{
namespace
{

constexpr const char* kUnexpected = "Unexpected error when reading instance list";

// Groups collect until a material or the closing brace hands them to the instance, so a batch
// stands before its material in the text.
void ReadMaterials(ZFieldIO& io, ZInstance& instance, const ZModel& model)
{
    ZArray<ZMaterialGroup> groups;
    for (std::string token; io.IsGood() && (token = io.GetReader()->ReadToken()) != "}";)
    {
        if (token == "MATERIAL_GROUP")
        {
            ZMaterialGroup& group = groups.Append({});
            io.Values(group);
            const ZBase* const material = model.FindNode(group.materialId);
            group.materialId = material ? IdOf(material->GetFn(TypeId::kMaterial)) : 0;
        }
        else if (token == "material")
        {
            u32 id = 0;
            io.Values(id);
            // The exchange leaves the list empty, so the append after the loop adds only the
            // groups that follow the last material.
            instance.AppendMaterialGroups(std::exchange(groups, {}));
            // An id without a node is passed over, but a node that is no material fails the read.
            const ZBase* const material = model.FindNode(id);
            if (material && material->GetFn(TypeId::kMaterial))
                instance.SetMaterial(material);
            else if (material)
                io.Fail();
        }
        else
        {
            io.Fail(kUnexpected);
        }
    }
    instance.AppendMaterialGroups(std::move(groups));
}

void ReadInstance(ZFieldIO& io, ZBone& bone)
{
    std::string name;
    u32 shapeId = 0;
    ZArray<ZUvSetBinding> bindings;
    io.Values(name, std::string() /* the opening brace */);
    io.Field("object_id", shapeId);
    if (io.Since(4))
        io.Field("num_uv_sets", SizeOf(bindings));
    io.Each("%", bindings);
    if (!io.IsGood())
        return;

    ZModel& model = *bone.GetModel();
    ZBase* const node = model.FindNode(shapeId);
    ZInstance* const instance = model.CreateInstance(&bone, NodeCast<ZShape>(node));
    if (!instance)
    {
        // This does not fail the read: the rest of the block is skipped and the list goes on.
        GetLogger()->Logf(kLogWarning,
                          node ? "Shape ID %u : name %s is not a shape." : "Shape ID %u : name %s not found.", shapeId,
                          name.c_str());
        return io.GetReader()->SkipBlock();
    }

    instance->SetName(name);
    for (const ZUvSetBinding& binding : bindings)
    {
        const ZBase* const texture = model.FindNode(binding.textureId);
        if (texture && (texture->GetFn(TypeId::kTexture) || texture->GetFn(TypeId::kTexPlacement2D)))
            instance->SetUvSetBinding(texture, binding.uvSet);
    }
    ReadMaterials(io, *instance, model);
}

} // namespace

void ReadInstanceList(ZFieldIO& io, ZBone& bone)
{
    // The list's own opening brace is already read, hence 1. A further pair of braces takes the
    // depth to 2 and back.
    for (u32 depth = 1; depth > 0 && io.IsGood();)
    {
        const std::string token = io.GetReader()->ReadToken();
        if (token == "INSTANCE")
            ReadInstance(io, bone);
        else if (token == "{")
            ++depth;
        else if (token == "}")
            --depth;
        else
            io.Fail(kUnexpected);
    }
}

} // namespace ZVK
