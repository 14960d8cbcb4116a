#pragma once

#include <maya/MMatrix.h>
#include <maya/MObject.h>
#include <maya/MString.h>

#include <vector>

namespace host
{
class Node;
}

/// One way from the world down to a DAG node. An instanced node has several.
class MDagPath
{
public:
    MDagPath() = default;

    bool operator==(const MDagPath& other) const = default;
    bool isValid(MStatus* status = nullptr) const;
    MObject node(MStatus* status = nullptr) const;
    bool hasFn(MFn::Type kind, MStatus* status = nullptr) const { return node(status).hasFn(kind); }

    MStatus push(const MObject& child);
    /// Fails at the world.
    MStatus pop();
    /// Steps from a transform to its one shape that is not intermediate; a path to a shape stays as it is.
    MStatus extendToShape();

    MString fullPathName(MStatus* status = nullptr) const;
    /// The shortest end of the full name that no other path has.
    MString partialPathName(MStatus* status = nullptr) const;

    /// As Maya, which keeps each node's world matrix until a value upstream, the hierarchy or the time changes, a deep
    /// path's matrix costs what a shallow one does.
    MMatrix inclusiveMatrix(MStatus* status = nullptr) const;
    MMatrix inclusiveMatrixInverse(MStatus* status = nullptr) const;

private:
    friend class host::Node;

    /// Takes a child that the caller knows to be one of the end's, or the world on an empty path.
    void Append(const MObject& child, bool isFirstParent);
    MObject End() const { return m_nodes.empty() ? MObject() : m_nodes.back(); }
    std::string FullName() const;
    MMatrix Matrix() const;

    std::vector<MObject> m_nodes; ///< from the world on; empty for an invalid path
    /// How many nodes from the world on each lead to the next as its first parent. A node's first parent never changes.
    std::size_t m_alongFirstParents = 0;
};
