/*
 * Represents one route through the DAG as the list of nodes from the world root down to the end.
 * push() and pop() change the end and keep count of how far the route follows first parents, which
 * Matrix() uses to start from a world matrix that is already right for it. Names are put together
 * from the same list.
 */
#include <host/Call.h>
#include <host/Scene.h>
#include <host/Transforms.h>

#include <algorithm>

using namespace host;

bool MDagPath::isValid(MStatus* status) const
{
    Report(status, MS::kSuccess);
    return !m_nodes.empty();
}

MObject MDagPath::node(MStatus* status) const
{
    Require(status, isValid());
    return End();
}

MStatus MDagPath::push(const MObject& child)
{
    if (!child.hasFn(MFn::kDagNode))
        return MS::kInvalidParameter;
    const std::vector<Node*>& parents = NodeOf(child)->Parents();
    // A valid path takes only children of its end. An empty path takes only a node without
    // parents, so the list starts at a root.
    if (isValid() ? std::ranges::find(parents, NodeOf(m_nodes.back())) == parents.end() : !parents.empty())
        return MS::kInvalidParameter;
    // The test for no parents comes first because an empty path has no back() to compare with.
    Append(child, parents.empty() || parents.front() == NodeOf(m_nodes.back()));
    return MS::kSuccess;
}

void MDagPath::Append(const MObject& child, bool isFirstParent)
{
    // Counts the unbroken run of first parents from the root. Once a node is reached through
    // another parent the count lags behind the size, and nodes below it no longer raise it.
    if (isFirstParent && m_alongFirstParents == m_nodes.size())
        ++m_alongFirstParents;
    m_nodes.push_back(child);
}

MStatus MDagPath::pop()
{
    // The root can't be popped, so a valid path stays valid.
    if (m_nodes.size() < 2)
        return MS::kInvalidParameter;
    m_nodes.pop_back();
    m_alongFirstParents = std::min(m_alongFirstParents, m_nodes.size());
    return MS::kSuccess;
}

MStatus MDagPath::extendToShape()
{
    MStatus status;
    // A path that already ends in a shape succeeds unchanged.
    if (!Begin("MDagPath::extendToShape", End(), &status, isValid()) || hasFn(MFn::kShape))
        return status;

    std::vector<Node*> shapes = NodeOf(End())->Children();
    // Intermediate objects don't count, so a transform with one such shape and one ordinary shape
    // still has a single answer.
    std::erase_if(shapes,
                  [](Node* child) { return !child->Is(MFn::kShape) || child->Number("intermediateObject") != 0.0; });
    return shapes.size() == 1 ? push(*shapes.front()) : MStatus(MS::kInvalidParameter);
}

std::string MDagPath::FullName() const
{
    std::string name;
    // Starts at 1 to leave out the root, so a path to the root alone has an empty name.
    for (std::size_t depth = 1; depth < m_nodes.size(); ++depth)
        name.append("|").append(NodeOf(m_nodes[depth])->Name());
    return name;
}

MString MDagPath::fullPathName(MStatus* status) const
{
    return Begin("MDagPath::fullPathName", End(), status, isValid()) ? ToMString(FullName()) : MString();
}

MString MDagPath::partialPathName(MStatus* status) const
{
    if (!Begin("MDagPath::partialPathName", End(), status, isValid()))
        return {};
    // A name of its own needs no full path, which costs the depth.
    const Node& end = *NodeOf(End());
    return ToMString(CurrentScene().IsNamedAlone(end) ? end.Name() : CurrentScene().ShortestName(FullName()));
}

MMatrix MDagPath::Matrix() const
{
    // As far as the path follows first parents, the nodes keep their world matrix.
    std::size_t depth = m_alongFirstParents;
    MMatrix matrix = WorldMatrix(*NodeOf(m_nodes[depth - 1]));
    // Each remaining node is placed below the matrix of this route, because its own world matrix
    // would follow its first parent instead.
    for (; depth < m_nodes.size(); ++depth)
        matrix = WorldMatrixBelow(matrix, *NodeOf(m_nodes[depth]));
    return matrix;
}

MMatrix MDagPath::inclusiveMatrix(MStatus* status) const
{
    return Begin("MDagPath::inclusiveMatrix", End(), status, isValid()) ? Matrix() : MMatrix();
}

MMatrix MDagPath::inclusiveMatrixInverse(MStatus* status) const
{
    return Begin("MDagPath::inclusiveMatrixInverse", End(), status, isValid()) ? Matrix().inverse() : MMatrix();
}
