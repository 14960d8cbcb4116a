#pragma once

// Short questions about Maya's dependency graph. None shows a message: what Maya refuses is simply not in the answer.

#include <maya/MDagPath.h>
#include <maya/MFn.h>
#include <maya/MObject.h>
#include <maya/MPlug.h>

#include "support/Current.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class MFnDependencyNode;
class MObjectArray;

namespace ZVK
{

/// Which end of a connection the other node is at.
enum class Side
{
    kSource,
    kDestination,
    kEither,
};

struct NodeHash
{
    std::size_t operator()(const MObject& node) const;
};
using NodeSet = std::unordered_set<MObject, NodeHash>;

/// Whether the node is of one of the kinds, or of a kind derived from one.
bool HasAnyFn(const MObject& node, std::initializer_list<MFn::Type> kinds);

std::string NodeName(const MObject& node);
/// The two paths are empty for a node outside the DAG. Both are those of `PathOf`.
std::string FullPathName(const MObject& node);
std::string PartialPathName(const MObject& node);

/// While it lives, a DAG node that stands under several parents is the instance of one path: its path names, its id
/// and the placement of its points are that instance's, and not those of its first path.
class ScopedInstancePath
{
public:
    explicit ScopedInstancePath(const MDagPath& path) : m_path(path) {}

    const MDagPath& GetPath() const { return m_path; }

private:
    MDagPath m_path;
    Current<ScopedInstancePath> m_current{*this};
};

/// That of the live `ScopedInstancePath` of the node, else the node's first path; invalid outside the DAG.
MDagPath PathOf(const MObject& node);
/// Null unless a live `ScopedInstancePath` is one of the node's.
const MDagPath* InstancePathOf(const MObject& node);

/// While it lives, a DAG node's full and partial path names are worked out once, for its first path, as a deep node's
/// names cost its depth. It serves a stretch of work in which nothing renames, reparents, adds or removes a node.
class ScopedPathNames
{
public:
    ScopedPathNames() = default;

    /// After a script that may have renamed or moved nodes: the live scope, if any, works the names out again.
    static void ForgetCurrent();

private:
    friend std::string FullPathName(const MObject& node);
    friend std::string PartialPathName(const MObject& node);

    struct Names
    {
        std::optional<std::string> full;
        std::optional<std::string> partial;
    };
    using PathName = MString (MDagPath::*)(MStatus*) const;

    /// A name that cannot be had now is asked again next time.
    static std::string Find(const MObject& node, std::optional<std::string> Names::*kept, PathName name);

    std::unordered_map<MObject, Names, NodeHash> m_names;
    Current<ScopedPathNames> m_current{*this};
};
/// One for each parent, in their order: the node below the parent's own path.
std::vector<MDagPath> InstancePaths(const MObject& node);

/// The scene's nodes of a kind and of those derived from it, in Maya's order; all nodes for `MFn::kInvalid`.
std::vector<MObject> SceneNodes(MFn::Type kind = MFn::kInvalid, MStatus* status = nullptr);
std::vector<MObject> Parents(const MObject& node);
std::vector<MObject> ToVector(const MObjectArray& nodes);

/// A null plug when the node has no such attribute.
MPlug FindPlug(const MObject& node, const char* attribute);
MPlug FindPlug(const MFnDependencyNode& node, const char* attribute);

/// The elements of an array plug that exist, in physical order. Their logical indices may have gaps.
std::vector<MPlug> Elements(const MPlug& array, MStatus* status = nullptr);
/// Only those that are connected, themselves or through a child.
std::vector<MPlug> ConnectedElements(const MPlug& array, MStatus* status = nullptr);

/// The child with this short name ("tw") of an element of a constraint's "target" array; else a null plug.
MPlug FindTargetChild(const MPlug& target, const char* shortName, MStatus* status = nullptr);

std::vector<MPlug> ConnectedPlugs(const MPlug& plug, Side side, MStatus* status = nullptr);

/// One entry per connection, so a node may be listed more than once.
std::vector<MObject> ConnectedNodes(const MPlug& plug, Side side, MStatus* status = nullptr);
std::vector<MObject> ConnectedNodes(const MObject& node, Side side, MStatus* status = nullptr);

/// The first node of the kind (any, for `MFn::kInvalid`) on that side of the plug; else a null object.
MObject FirstConnectedNode(const MPlug& plug, Side side, MFn::Type kind = MFn::kInvalid);

/// The first node of the kind that feeds the plug or attribute; else a null object.
MObject FirstSourceNode(const MPlug& plug, MFn::Type kind = MFn::kInvalid);
MObject FirstSourceNode(const MObject& node, const char* attribute, MFn::Type kind = MFn::kInvalid);

} // namespace ZVK
