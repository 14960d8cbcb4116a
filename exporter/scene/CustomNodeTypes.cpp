/*
 * Runs Lua text that declares node types, and finds the definition that applies to a Maya node.
 * RunLua makes its object the current one, which is how the static Lua callbacks reach it. A
 * callback has TableReader check the table and fill the shared draft, then copies the draft into
 * the list of its kind. The finders go through such a list in declaration order and compare a
 * definition's type with the node's API type string and its type name. Lua errors jump past
 * destructors, so the code that can raise them keeps owned memory in the draft.
 */
#include "scene/CustomNodeTypes.h"

#include "support/Graph.h"

#include <maya/MFnDependencyNode.h>
#include <maya/MString.h>

#include <lua.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace ZVK
{

namespace
{

/// In the order of `AttrType`.
constexpr std::string_view kAttributeTypeNames[] = {
    "bool",           "int",
    "int2",           "int3",
    "int4",           "float",
    "float2",         "float3",
    "float4",         "string",
    "colour",         "matrix",
    "message",        "vector<bool>",
    "vector<int>",    "vector<int2>",
    "vector<int3>",   "vector<int4>",
    "vector<float>",  "vector<float2>",
    "vector<float3>", "vector<float4>",
    "vector<string>", "vector<colour>",
    "vector<matrix>", "vector<message>",
};
// There are 13 single types and 13 vector types, so kNone is 26 and the table needs 26 names. This
// catches a missing name, but not two that are swapped.
static_assert(std::size(kAttributeTypeNames) == std::size_t(AttrType::kNone));

/// In the order of `NodeBase`.
constexpr std::string_view kNodeBaseNames[] = {
    "none", "anim", "map", "deformer", "emitter", "field", "light", "material", "object", "transform", "shader",
};

// A word for "_base" is not always the name that NodeBaseName gives back: "shape" is accepted
// here, and its name there is "object".
struct BaseWord
{
    std::string_view word;
    NodeBase base = NodeBase::kNone;
};

/// What "_base" accepts.
constexpr BaseWord kBaseWords[] = {
    {"anim", NodeBase::kAnim},     {"deformer", NodeBase::kDeformer}, {"material", NodeBase::kMaterial},
    {"shader", NodeBase::kShader}, {"shape", NodeBase::kShape},       {"transform", NodeBase::kTransform},
    {"none", NodeBase::kNone},
};

/// Reads the table that one of the three Lua functions was called with.
///
/// A Lua error is a `longjmp`, and `lua_next` and `lua_tolstring` can raise one too. So nothing here, and nothing
/// in a caller, has a destructor: all that owns memory is in the draft.
class TableReader
{
public:
    // Used as an index into the names in Fail, so the two orders must agree.
    enum Function
    {
        kExtendedNode,
        kInheritedNode,
        kNewNode,
    };

    TableReader(lua_State* state, Function function, NewNodeDef& draft)
        : m_state(state), m_function(function), m_draft(draft)
    {
    }

    /// Does not return when the table is at fault.
    void Read()
    {
        // The draft still holds the previous table, or part of one that failed. Without the reset,
        // its attributes would carry over into this definition.
        m_draft = {};
        if (lua_gettop(m_state) != 1 || lua_type(m_state, 1) != LUA_TTABLE)
            FailAloud("Incorrect arguments for %s");

        // The stack is table and key when lua_next runs, so index -2 is the table there.
        // Afterwards it is table, key and value, and -2 is the key. Setting the top to -2 drops
        // the value and leaves the key that the next step needs.
        for (lua_pushnil(m_state); lua_next(m_state, kKey); lua_settop(m_state, kKey))
        {
            // For a key that is not a string, such as a boolean, NewNode skips the entry and the
            // other two functions raise an error.
            if (lua_isstring(m_state, kKey))
                ReadEntry(lua_tolstring(m_state, kKey, nullptr));
            else if (m_function != kNewNode)
                FailAloud("table parse error");
        }
        // Lua visits the keys in no defined order.
        std::ranges::sort(m_draft.attributes, {}, &AttrDef::name);
    }

private:
    // These two hold only while an entry's key and value are on top of the stack, so the readers
    // below must leave the stack as they found it.
    static constexpr int kKey = -2;
    static constexpr int kValue = -1;

    // A reserved word counts only for the functions that support it, and otherwise falls through
    // to the attributes. In InheritedNode, "_base" with the value "shape" is taken as an attribute
    // of type "shape", which is no type, so it is an error.
    void ReadEntry(std::string_view key)
    {
        if (key == "_type")
            m_draft.type = ReadText("Incorrect data type for %s, type param");
        else if (key == "_anim")
            m_draft.anim = ReadFlag("Incorrect data type for %s, anim param");
        else if (key == "_header" && m_function != kExtendedNode)
            m_draft.header = ReadText("Incorrect data type for %s, header param");
        else if (key == "_data_func" && m_function == kNewNode)
            m_draft.dataFunc = ReadText("Incorrect data type for %s, data_func param");
        else if (key == "_base" && m_function == kNewNode)
            m_draft.base = ReadBase();
        else
            ReadAttribute(key);
    }

    // The text belongs to Lua and lasts while the value is on the stack, so the caller copies it
    // into the draft at once. Lua counts a number as a string here, so 5 is read as "5".
    const char* ReadText(const char* complaint)
    {
        if (!lua_isstring(m_state, kValue))
            Fail(complaint);
        return lua_tolstring(m_state, kValue, nullptr);
    }

    // The type is checked first because lua_toboolean takes any value but nil and false as true; 1
    // or "false" would otherwise switch the flag on.
    bool ReadFlag(const char* complaint)
    {
        if (lua_type(m_state, kValue) != LUA_TBOOLEAN)
            Fail(complaint);
        return lua_toboolean(m_state, kValue) != 0;
    }

    // Accepts fewer words than there are categories: "light" is an error, although NodeBase has
    // kLight. Without the key the base stays kNone from the reset.
    NodeBase ReadBase()
    {
        const std::string_view word = ReadText("Incorrect data type for %s, base param");
        const auto* found = std::ranges::find(kBaseWords, word, &BaseWord::word);
        if (found == std::end(kBaseWords))
            Fail("Incorrect argument for %s, base param");
        return found->base;
    }

    void ReadAttribute(std::string_view name)
    {
        if (!lua_isstring(m_state, kValue))
            FailAloud("Incorrect data type for %s");
        const AttrType type = AttributeTypeIndex(lua_tolstring(m_state, kValue, nullptr));
        if (type == AttrType::kNone)
        {
            Fail(m_function == kExtendedNode ? "Incorrect data type for %s, type param"
                                             : "Unsupported/incorrect data type for attribute");
        }
        // The name is copied because the key's text belongs to Lua. The temporaries are gone
        // before the next Lua call, so no error can jump over them.
        m_draft.attributes.push_back({std::string(name), type});
    }

    /// ExtendedNode also prints these complaints.
    [[noreturn]] void FailAloud(const char* complaint) { Fail(complaint, m_function == kExtendedNode); }

    /// "%s" in the complaint stands for the function's name.
    [[noreturn]] void Fail(const char* complaint, bool print = false)
    {
        constexpr const char* kNames[] = {"ExtendedNode", "InheritedNode", "NewNode"};
        char text[128] = "[ERROR] ";
        // The prefix takes 8 of the 128 characters. snprintf cuts a longer text short and still
        // terminates it, and it ignores the name when the complaint has no "%s".
        const std::size_t prefix = std::string_view(text).size();
        std::snprintf(text + prefix, sizeof text - prefix, complaint, kNames[m_function]);
        if (print)
        {
            std::puts(text);
            std::fflush(stdout);
        }
        // Lua makes its own copy, so the local buffer may vanish with the jump.
        lua_pushstring(m_state, text);
        lua_error(m_state);
        // Not reached, as lua_error does not return. Its declaration does not say so, and this
        // function promises not to return.
        std::abort();
    }

    lua_State* m_state = nullptr;
    Function m_function = kNewNode;
    NewNodeDef& m_draft;
};
// The readers are temporaries in the callbacks, and an error jumps over them. A member with a real
// destructor would break that, and this stops it from compiling.
static_assert(std::is_trivially_destructible_v<TableReader>);

// Needs a current object, which RunLua ensures for as long as a chunk runs.
CustomNodeTypes& CurrentTypes()
{
    return *Current<CustomNodeTypes>::Get();
}

bool MatchesType(const NodeTypeDef& def, std::string_view type, const MObject& /*node*/)
{
    return def.type == type;
}

bool FindPlugByName(const AttrDef& attribute, const MObject& node)
{
    return !FindPlug(node, attribute.name.c_str()).isNull();
}

// The type is compared first, so plugs are looked up only on nodes of the right type. A definition
// without attributes matches on its type alone.
bool MatchesInheritedNode(const NodeTypeDef& def, std::string_view type, const MObject& node)
{
    return def.type == type && std::ranges::all_of(def.attributes, [&](const AttrDef& attribute) {
               return FindPlugByName(attribute, node);
           });
}

// Both spellings, such as "kMesh" and "mesh", are tried on one definition before the next, so
// declaration order decides and not the spelling. The result points into a deque, whose elements
// stay in place when more are appended.
template <class Def>
const Def* FindFirst(const std::deque<Def>& (CustomNodeTypes::*registry)() const, const MObject& node,
                     decltype(&MatchesType) matches = MatchesType)
{
    const CustomNodeTypes* types = GetCustomNodeTypes();
    if (!types || (types->*registry)().empty())
        return nullptr;

    const MString typeName = MFnDependencyNode(node).typeName();
    for (const Def& def : (types->*registry)())
    {
        if (matches(def, node.apiTypeStr(), node) || matches(def, typeName.asChar(), node))
            return &def;
    }
    return nullptr;
}

} // namespace

// A word that is not found gives the distance to the end, 26, which is kNone; "int2" gives 2.
AttrType AttributeTypeIndex(std::string_view word)
{
    return static_cast<AttrType>(std::ranges::find(kAttributeTypeNames, word) - std::begin(kAttributeTypeNames));
}

std::string_view AttributeTypeName(AttrType type)
{
    return type < AttrType::kNone ? kAttributeTypeNames[u32(type)] : "";
}

std::string_view NodeBaseName(const NewNodeDef& def)
{
    return kNodeBaseNames[def.base <= NodeBase::kShader ? u32(def.base) : 0];
}

void CustomNodeTypes::LuaCloser::operator()(lua_State* state) const
{
    lua_close(state);
}

CustomNodeTypes::CustomNodeTypes() : m_state(luaL_newstate())
{
    if (!m_state)
        throw std::bad_alloc();
    RegisterLuaNodeFunctions();
}

void CustomNodeTypes::RegisterLuaNodeFunctions()
{
    lua_register(m_state.get(), "NewNode", NewNode);
    lua_register(m_state.get(), "InheritedNode", InheritedNode);
    lua_register(m_state.get(), "ExtendedNode", ExtendedNode);
}

// The Lua state outlives the call, so globals that one chunk sets are there for the next.
std::optional<std::string> CustomNodeTypes::RunLua(const std::string& chunk)
{
    const Current<CustomNodeTypes> receiver(*this);
    lua_State* const state = m_state.get();
    if (luaL_loadstring(state, chunk.c_str()) == 0 && lua_pcall(state, 0, 0, 0) == 0)
        return std::nullopt;

    // An error value need not be a string. The message is copied before the stack is cleared,
    // because Lua may free its text after that.
    std::string message = lua_type(state, -1) == LUA_TSTRING ? lua_tolstring(state, -1, nullptr) : "unknown error";
    lua_settop(state, 0);
    return message;
}

// A table at fault jumps out of Read, so the list is reached only with a complete draft. The 0
// tells Lua that there are no results.
int CustomNodeTypes::NewNode(lua_State* state)
{
    CustomNodeTypes& types = CurrentTypes();
    TableReader(state, TableReader::kNewNode, types.m_draft).Read();
    types.m_new.push_back(types.m_draft);
    return 0;
}

int CustomNodeTypes::InheritedNode(lua_State* state)
{
    CustomNodeTypes& types = CurrentTypes();
    TableReader(state, TableReader::kInheritedNode, types.m_draft).Read();
    // Takes the shared part and the header; the draft's other fields belong to NewNode alone.
    types.m_inherited.push_back({static_cast<const NodeTypeDef&>(types.m_draft), types.m_draft.header});
    return 0;
}

int CustomNodeTypes::ExtendedNode(lua_State* state)
{
    CustomNodeTypes& types = CurrentTypes();
    TableReader(state, TableReader::kExtendedNode, types.m_draft).Read();
    types.m_extended.push_back({static_cast<const NodeTypeDef&>(types.m_draft)});
    return 0;
}

const CustomNodeTypes* GetCustomNodeTypes()
{
    return Current<CustomNodeTypes>::Get();
}

const ExtendedNodeDef* FindExtendedNodeDef(const MObject& node)
{
    return FindFirst(&CustomNodeTypes::GetExtendedNodeDefs, node);
}

const InheritedNodeDef* FindInheritedNodeDef(const MObject& node)
{
    return FindFirst(&CustomNodeTypes::GetInheritedNodeDefs, node, MatchesInheritedNode);
}

// Manipulators are turned away before the search, so declaring such a type has no effect.
const NewNodeDef* FindNewNodeDef(const MObject& node)
{
    if (HasAnyFn(node, {MFn::kManipulator3D, MFn::kManipulator2D, MFn::kManipulator, MFn::kManipContainer,
                        MFn::kManip2DContainer}))
        return nullptr;
    return FindFirst(&CustomNodeTypes::GetNewNodeDefs, node);
}

const NewNodeDef* FindNewNodeDef(const MObject& node, NodeBase base)
{
    const NewNodeDef* def = FindNewNodeDef(node);
    return def && def->base == base ? def : nullptr;
}

} // namespace ZVK
