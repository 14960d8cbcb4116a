/*
 * Makes nodes from NEW_NODE declarations and passes over custom body text. One table ties a base
 * type to a type id and a creating function; both lookups on a declaration go through it, but a
 * creator set on the declaration itself comes first. A base type that the table lacks gives type
 * id 0 and, without such a creator, a null node.
 */
#include <ZVK/file/CustomNode.h>

#include <ZVK/nodes/deformer/Deformer.h>
#include <ZVK/nodes/dynamics/Emitter.h>
#include <ZVK/nodes/dynamics/Field.h>
#include <ZVK/nodes/geometry/Shape.h>
#include <ZVK/nodes/light/Light.h>
#include <ZVK/nodes/shading/HwShader.h>
#include <ZVK/nodes/shading/Material.h>
#include <ZVK/nodes/transform/Bone.h>

namespace ZVK
{
namespace
{

struct CustomClass
{
    u32 baseType = 0;
    u32 nodeType = 0;
    ZNewNode::Creator create = nullptr;
};

template <class Base, u32 Type>
constexpr CustomClass Row(ZNewNodeBaseType baseType)
{
    return {baseType, Type, [](ZModel* model, const ZNewNode* declaration) -> std::unique_ptr<ZBase> {
                return std::make_unique<ZTypedCustomNode<Base, Type>>(model, declaration);
            }};
}

// ZBase stands here twice, for kNewNodeNone and kNewNodeAnim; the type id alone tells those nodes
// apart.
constexpr CustomClass kCustomClasses[] = {
    Row<ZBase, TypeId::kCustomNode>(kNewNodeNone),           Row<ZMaterial, TypeId::kCustomMaterial>(kNewNodeMaterial),
    Row<ZShape, TypeId::kCustomObject>(kNewNodeObject),      Row<ZLight, TypeId::kCustomLight>(kNewNodeLight),
    Row<ZBone, TypeId::kCustomTransform>(kNewNodeTransform), Row<ZEmitter, TypeId::kCustomEmitter>(kNewNodeEmitter),
    Row<ZField, TypeId::kCustomField>(kNewNodeField),        Row<ZDeformer, TypeId::kCustomDeformer>(kNewNodeDeformer),
    Row<ZBase, TypeId::kCustomAnim>(kNewNodeAnim),           Row<ZHwShader, TypeId::kCustomHwShader>(kNewNodeHwShader),
};

CustomClass FindClass(u32 baseType)
{
    const CustomClass* const found = std::ranges::find(kCustomClasses, baseType, &CustomClass::baseType);
    return found != std::end(kCustomClasses) ? *found : CustomClass();
}

} // namespace

std::unique_ptr<ZBase> ZNewNode::CreateNode(ZModel* model) const
{
    const Creator create = m_creator ? m_creator : FindClass(m_baseType).create;
    return create ? create(model, this) : nullptr;
}

u32 ZNewNode::GetNodeType() const
{
    return FindClass(m_baseType).nodeType;
}

bool SkipCustomBody(ZTextReader& in)
{
    for (std::ptrdiff_t depth = 0; in.IsGood(); in.ReadToken())
    {
        const std::string_view token = in.PeekToken();
        // Counts braces within a token too, as they may be joined to other text. For "{ 1 } }" the
        // depth runs 1, 1, 0, -1; the last brace closes the chunk and is left unread, because the
        // loop has only peeked at it.
        depth += std::ranges::count(token, '{') - std::ranges::count(token, '}');
        if (depth < 0 || token == "EXTRA_ATTRIBUTES")
            return true;
    }
    return false;
}

} // namespace ZVK
