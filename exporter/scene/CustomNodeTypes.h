#pragma once

// The node types that a studio declares in its option file, through NewNode, InheritedNode and ExtendedNode.

#include "support/Current.h"

#include <ZVK/support/Number.h>

#include <maya/MObject.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct lua_State;

namespace ZVK
{

/// The type of an extra attribute. The vector types follow the single ones, in the same order: see `VectorOf`.
enum class AttrType : u32
{
    kBool,
    kInt,
    kInt2,
    kInt3,
    kInt4,
    kFloat,
    kFloat2,
    kFloat3,
    kFloat4,
    kString,
    kColour,
    kMatrix,
    kMessage,
    kFirstVector,
    kNone = 2 * kFirstVector,
};

constexpr bool IsVector(AttrType type)
{
    return type >= AttrType::kFirstVector && type < AttrType::kNone;
}

/// "vector<int>" for "int". A vector type, and none, stay as they are.
constexpr AttrType VectorOf(AttrType type)
{
    return type < AttrType::kFirstVector ? AttrType{u32(type) + u32(AttrType::kFirstVector)} : type;
}

constexpr AttrType ElementOf(AttrType type)
{
    return IsVector(type) ? AttrType{u32(type) - u32(AttrType::kFirstVector)} : type;
}

/// The type that a word such as "vector<float3>" names, or none.
AttrType AttributeTypeIndex(std::string_view word);
std::string_view AttributeTypeName(AttrType type);

/// One extra attribute of a definition.
struct AttrDef
{
    std::string name;
    AttrType type = AttrType::kNone;
};

/// The category of a new node type, which decides the stage that writes its nodes.
enum class NodeBase : u32
{
    kNone,
    kAnim,
    kMap,
    kDeformer,
    kEmitter,
    kField,
    kLight,
    kMaterial,
    kShape,
    kTransform,
    kShader,
};

/// What the three kinds of definition share.
struct NodeTypeDef
{
    std::string type;                ///< a Maya type name ("mesh") or API type string ("kMesh")
    bool anim = false;               ///< whether the animation curves of its nodes are listed
    std::vector<AttrDef> attributes; ///< in name order
};

/// A built-in type whose chunks gain extra attributes.
struct ExtendedNodeDef : NodeTypeDef
{
};

/// A built-in type whose nodes, if they have all the attributes, are written under another keyword.
struct InheritedNodeDef : NodeTypeDef
{
    std::string header;
};

/// A Maya type that is exported as a chunk type of its own.
struct NewNodeDef : NodeTypeDef
{
    std::string header;
    std::string dataFunc; ///< a MEL procedure that gives body lines
    NodeBase base = NodeBase::kNone;
};

/// The definitions of one session and the Lua state that makes them. While it lives it is what the finders search.
class CustomNodeTypes
{
public:
    CustomNodeTypes();

    /// Runs a chunk in which the three functions, and no library, are defined. Gives Lua's message when it does not
    /// compile or raises an error; the definitions made before that stay.
    std::optional<std::string> RunLua(const std::string& chunk);

    // In the order of the calls.
    const std::deque<ExtendedNodeDef>& GetExtendedNodeDefs() const { return m_extended; }
    const std::deque<InheritedNodeDef>& GetInheritedNodeDefs() const { return m_inherited; }
    const std::deque<NewNodeDef>& GetNewNodeDefs() const { return m_new; }

private:
    struct LuaCloser
    {
        void operator()(lua_State* state) const;
    };

    void RegisterLuaNodeFunctions();
    static int NewNode(lua_State* state);
    static int InheritedNode(lua_State* state);
    static int ExtendedNode(lua_State* state);

    std::deque<ExtendedNodeDef> m_extended;
    std::deque<InheritedNodeDef> m_inherited;
    std::deque<NewNodeDef> m_new;
    /// The table being read. It lives here because a Lua error leaves a function without running its destructors.
    NewNodeDef m_draft;
    std::unique_ptr<lua_State, LuaCloser> m_state;
    Current<CustomNodeTypes> m_current{*this};
};

/// Null outside a session.
const CustomNodeTypes* GetCustomNodeTypes();

// Each gives the first definition of its kind that applies to the node, or null.
const ExtendedNodeDef* FindExtendedNodeDef(const MObject& node);
const InheritedNodeDef* FindInheritedNodeDef(const MObject& node);
const NewNodeDef* FindNewNodeDef(const MObject& node);
/// Null as well when that first definition is of another category.
const NewNodeDef* FindNewNodeDef(const MObject& node, NodeBase base);

/// The word after "base_type" in the declaration.
std::string_view NodeBaseName(const NewNodeDef& def);

} // namespace ZVK
