#pragma once

#include <maya/MObjectArray.h>

#include <vector>

/// Walks the nodes upstream of a root, breadth first, the root included and each once. No other walk is supported.
class MItDependencyGraph
{
public:
    enum Direction
    {
        kDownstream,
        kUpstream
    };

    enum Traversal
    {
        kDepthFirst,
        kBreadthFirst
    };

    enum Level
    {
        kNodeLevel,
        kPlugLevel
    };

    MItDependencyGraph(MObject& root, MFn::Type filter, Direction direction, Traversal traversal, Level level,
                       MStatus* status = nullptr);

    bool isDone(MStatus* status = nullptr) const;
    MStatus next();
    MObject thisNode(MStatus* status = nullptr) const;
    /// The way by which the walk came: the current node first, the root last.
    MStatus getNodePath(MObjectArray& path) const;

private:
    struct Visit
    {
        MObject node;
        std::size_t from = 0;
    };

    void SkipOtherKinds();

    MFn::Type m_filter = MFn::kInvalid;
    std::vector<Visit> m_visits;
    std::size_t m_position = 0;
};
