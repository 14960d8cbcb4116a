#include "types/Families.h"

#include <host/Scene.h>

#include <stdexcept>

namespace host
{
namespace
{

using TypesByName = std::unordered_map<std::string, std::shared_ptr<const NodeType>>;

struct DefinedTypes
{
    TypesByName byName;
};

std::shared_ptr<const NodeType> Lookup(const TypesByName& types, const std::string& name)
{
    const auto found = types.find(name);
    return found == types.end() ? nullptr : found->second;
}

std::shared_ptr<const NodeType> MakeType(const NodeTypeDef& def, const std::shared_ptr<const NodeType>& base)
{
    static unsigned lastId = 0;

    auto type = base ? std::make_shared<NodeType>(*base) : std::make_shared<NodeType>();
    type->name = def.name;
    type->id = ++lastId;
    type->base = base;
    type->kind = def.kind;
    type->kindName = def.kindName;
    type->kinds.set(MFn::kBase).set(def.kind);
    for (const AttributeDef& attribute : def.attributes)
        type->attributes.Add(attribute, false);
    return type;
}

TypesByName MakeBuiltInTypes()
{
    TypesByName types;
    for (const auto family :
         {CoreTypes, TransformTypes, GeometryTypes, ShadingTypes, LightTypes, DeformerTypes, DynamicsTypes, SetTypes})
        for (const NodeTypeDef& def : family())
            types.emplace(def.name, MakeType(def, types.empty() ? nullptr : types.at(def.base)));
    return types;
}

} // namespace

bool NodeType::DerivesFrom(std::string_view typeName) const
{
    return name == typeName || (base && base->DerivesFrom(typeName));
}

std::shared_ptr<const NodeType> FindNodeType(const std::string& name)
{
    static const TypesByName builtIn = MakeBuiltInTypes();

    const auto type = Lookup(builtIn, name);
    return type ? type : Lookup(CurrentScene().store.Get<DefinedTypes>().byName, name);
}

void DefineNodeType(const std::string& name, const std::string& base, const std::vector<AttributeDef>& attributes)
{
    const auto baseType = FindNodeType(base);
    if (!baseType || FindNodeType(name))
        throw std::invalid_argument("cannot derive the node type " + name + " from " + base);

    const NodeTypeDef def = {name.c_str(), base.c_str(), baseType->kind, baseType->kindName, attributes};
    CurrentScene().store.Get<DefinedTypes>().byName.emplace(name, MakeType(def, baseType));
}

} // namespace host
