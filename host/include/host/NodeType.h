#pragma once

#include <host/Attribute.h>

#include <bitset>

namespace host
{

/// One row of a family's table of node types. A type follows its base.
struct NodeTypeDef
{
    const char* name = "";
    const char* base = "";
    MFn::Type kind = MFn::kInvalid;
    const char* kindName = "";
    std::vector<AttributeDef> attributes = {};
};

/// A node type with all that it inherits.
struct NodeType
{
    /// True for its own name and those of its bases.
    bool DerivesFrom(std::string_view typeName) const;

    std::string name;
    unsigned id = 0;
    std::shared_ptr<const NodeType> base;
    MFn::Type kind = MFn::kInvalid;
    const char* kindName = "";
    std::bitset<MFn::kLast> kinds;
    AttributeList attributes;
};

/// Null for a name that is neither built in nor defined in this scene.
std::shared_ptr<const NodeType> FindNodeType(const std::string& name);

/// Adds a type, of its base's kind, until the scene is reset. A plug-in's types derive from "pluginNode",
/// "pluginLocator", "pluginShape", "pluginTransform", "pluginDeformer" or "pluginHwShader".
void DefineNodeType(const std::string& name, const std::string& base, const std::vector<AttributeDef>& attributes = {});

} // namespace host
