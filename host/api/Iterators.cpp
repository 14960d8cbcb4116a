/*
 * Steps through the nodes of the scene, the nodes upstream of a root, or the points of a shape.
 * The three iterators share one scheme: the constructor settles what to visit, isDone() compares a
 * position with the length of the list, and next() moves that position or fails at the end. The
 * scene iterator looks at the current scene's node list on each step, whereas the graph and
 * geometry iterators walk a list gathered at construction. A failed construction leaves nothing to
 * visit.
 */
#include <host/Call.h>
#include <host/Points.h>
#include <host/Scene.h>
#include <maya/MItDependencyGraph.h>
#include <maya/MItDependencyNodes.h>
#include <maya/MItGeometry.h>

#include <algorithm>
#include <limits>
#include <numeric>
#include <unordered_set>

using namespace host;

namespace
{

// Lies beyond the end of any list, so as a position it makes isDone() true, and as a link it marks
// the root, which was reached from nowhere.
constexpr std::size_t kNowhere = std::numeric_limits<std::size_t>::max();

bool Passes(const MObject& node, MFn::Type filter)
{
    // kInvalid stands for "no filter" and lets every node through.
    return filter == MFn::kInvalid || node.hasFn(filter);
}

} // namespace

MItDependencyNodes::MItDependencyNodes(MFn::Type filter, MStatus* status) : m_filter(filter)
{
    if (!Begin("MItDependencyNodes", {}, status))
        m_position = kNowhere;
    SkipOtherKinds();
}

void MItDependencyNodes::SkipOtherKinds()
{
    // isDone() has to be tested first, because it guards the index into the node list.
    while (!isDone() && !Passes(*CurrentScene().Nodes()[m_position], m_filter))
        ++m_position;
}

bool MItDependencyNodes::isDone(MStatus* status) const
{
    Report(status, MS::kSuccess);
    return m_position >= CurrentScene().Nodes().size();
}

MStatus MItDependencyNodes::next()
{
    if (isDone())
        return MS::kFailure;
    ++m_position;
    SkipOtherKinds();
    return MS::kSuccess;
}

MObject MItDependencyNodes::item(MStatus* status) const
{
    const MObject node = isDone() ? MObject() : MObject(*CurrentScene().Nodes()[m_position]);
    return Begin("MItDependencyNodes::item", node, status, !isDone()) ? node : MObject();
}

MItDependencyGraph::MItDependencyGraph(MObject& root, MFn::Type filter, Direction direction, Traversal traversal,
                                       Level level, MStatus* status)
    : m_filter(filter)
{
    // Any other direction, traversal or level fails, and m_visits then stays empty, so isDone() is
    // true at once.
    const bool isSupported = direction == kUpstream && traversal == kBreadthFirst && level == kNodeLevel;
    if (!Begin("MItDependencyGraph", root, status, NodeOf(root) && isSupported))
        return;

    // The root counts as met from the start, so a cycle leading back to it ends there, and a node
    // reached through several plugs is listed once.
    std::unordered_set<const Node*> met = {NodeOf(root)};
    m_visits.push_back({root, kNowhere});
    // m_visits is both queue and result. It grows inside the loop, so it is walked by index:
    // push_back may move the elements. With A fed by B and C, and B fed by D, the order is A, B,
    // C, D and the links are kNowhere, 0, 0, 1.
    for (std::size_t from = 0; from < m_visits.size(); ++from)
        for (const Plug* plug : NodeOf(m_visits[from].node)->ConnectedPlugs())
            if (const Node* source = plug->SourceNode(); source && met.insert(source).second)
                m_visits.push_back({*source, from});
    // The filter applies to stepping and not to gathering, so a node of another kind still leads
    // to the nodes behind it.
    SkipOtherKinds();
}

void MItDependencyGraph::SkipOtherKinds()
{
    while (!isDone() && !Passes(m_visits[m_position].node, m_filter))
        ++m_position;
}

bool MItDependencyGraph::isDone(MStatus* status) const
{
    Report(status, MS::kSuccess);
    return m_position >= m_visits.size();
}

MStatus MItDependencyGraph::next()
{
    if (isDone())
        return MS::kFailure;
    ++m_position;
    SkipOtherKinds();
    return MS::kSuccess;
}

MObject MItDependencyGraph::thisNode(MStatus* status) const
{
    const MObject node = isDone() ? MObject() : m_visits[m_position].node;
    return Begin("MItDependencyGraph::thisNode", node, status, !isDone()) ? node : MObject();
}

MStatus MItDependencyGraph::getNodePath(MObjectArray& path) const
{
    MStatus status;
    path.clear();
    // Follows the links back, so the path runs from the current node to the root: D, B, A in the
    // example of the constructor. Nodes that the filter skips are included.
    if (Require(&status, !isDone()) && Begin("MItDependencyGraph::getNodePath", m_visits[m_position].node, &status))
        for (std::size_t visit = m_position; visit != kNowhere; visit = m_visits[visit].from)
            path.append(m_visits[visit].node);
    return status;
}

MItGeometry::MItGeometry(MObject& shape, MStatus* status)
{
    Report(status, Start(shape, {}));
}

MItGeometry::MItGeometry(const MDagPath& path, MStatus* status)
{
    Report(status, Start(path.node(), {}));
}

MItGeometry::MItGeometry(const MDagPath& path, MObject& component, MStatus* status)
{
    Report(status, Start(path.node(), component));
}

MStatus MItGeometry::Start(const MObject& shape, const MObject& component)
{
    MStatus status;
    Node* node = NodeOf(shape);
    if (!Begin("MItGeometry", shape, &status, node && node->Find<Points>()))
        return status;

    m_shape = shape;
    m_points = PointsOf(*node);
    // A component limits the visit to its indices; without one, all points are visited in order.
    if (const auto* indices = DataOf<Component>(component))
    {
        m_indices = *indices;
        // A negative index turns into a huge number in the cast, so one test drops both ends: of
        // -1, 2 and 5 on a shape with five points, 2 remains.
        std::erase_if(m_indices, [this](int point) { return static_cast<std::size_t>(point) >= m_points.size(); });
        return status;
    }
    m_indices.resize(m_points.size());
    std::iota(m_indices.begin(), m_indices.end(), 0);
    return status;
}

int MItGeometry::count(MStatus* status) const
{
    // The total to visit, not what is left; next() doesn't change it.
    return Begin("MItGeometry::count", m_shape, status, !m_shape.isNull()) ? static_cast<int>(m_indices.size()) : 0;
}

bool MItGeometry::isDone(MStatus* status) const
{
    Report(status, MS::kSuccess);
    return m_position >= m_indices.size();
}

MStatus MItGeometry::next()
{
    if (isDone())
        return MS::kFailure;
    ++m_position;
    return MS::kSuccess;
}

int MItGeometry::index(MStatus* status) const
{
    return Begin("MItGeometry::index", m_shape, status, !isDone()) ? m_indices[m_position] : -1;
}

MPoint MItGeometry::position(MSpace::Space space, MStatus* status) const
{
    if (!Begin("MItGeometry::position", m_shape, status, !isDone() && space == MSpace::kObject))
        return {};
    return m_points[static_cast<std::size_t>(m_indices[m_position])];
}

MObject MItGeometry::component(MStatus* status) const
{
    if (!Begin("MItGeometry::component", m_shape, status, !isDone()))
        return {};
    return MakeData(MFn::kComponent, Component{m_indices[m_position]});
}
