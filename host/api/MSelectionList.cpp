/*
 * Keeps an ordered list of nodes, paths and components without duplicates. The add overloads end
 * in one private step that also records where each node's items stand, and the getters check the
 * index before touching an item.
 */
#include <host/Call.h>
#include <host/Scene.h>

#include <algorithm>

using namespace host;

unsigned MSelectionList::length(MStatus* status) const
{
    Report(status, MS::kSuccess);
    return static_cast<unsigned>(m_items.size());
}

MStatus MSelectionList::clear()
{
    *this = {};
    // Assigning an empty list resets the items and their recorded positions together; stale
    // positions would point past the end.
    return MS::kSuccess;
}

MStatus MSelectionList::Add(const Item& item)
{
    const Node* node = NodeOf(item.node);
    if (!node)
        return MS::kInvalidParameter;

    // Comparing just the items of the same node avoids a scan of the whole list. A duplicate is
    // skipped and still counts as success.
    const auto [first, last] = m_positions.equal_range(node);
    if (std::none_of(first, last, [&](const auto& entry) { return m_items[entry.second] == item; }))
    {
        // The size is the new item's index only until the push, so the position is recorded first.
        m_positions.emplace(node, m_items.size());
        m_items.push_back(item);
    }
    return MS::kSuccess;
}

MStatus MSelectionList::add(const MObject& node)
{
    // A DAG node is stored by path, so that adding it as an object or by that path gives one item.
    return node.hasFn(MFn::kDagNode) ? add(NodeOf(node)->Path()) : Add({node, {}, {}});
}

MStatus MSelectionList::add(const MDagPath& path, const MObject& component)
{
    return Add({path.node(), path, component});
}

MStatus MSelectionList::add(const MString& name)
{
    const std::vector<MDagPath> paths = CurrentScene().FindPaths(name.asChar());
    // A name that matches several paths adds them all; the search for a plain node runs only when
    // no path matches.
    for (const MDagPath& path : paths)
        add(path);
    if (!paths.empty())
        return MS::kSuccess;

    const Node* node = CurrentScene().Find(name.asChar());
    return node ? add(*node) : MStatus(MS::kInvalidParameter);
}

MStatus MSelectionList::getDependNode(unsigned index, MObject& node) const
{
    MStatus status;
    if (Require(&status, index < length()) && Begin("MSelectionList::getDependNode", m_items[index].node, &status))
        node = m_items[index].node;
    return status;
}

MStatus MSelectionList::getDagPath(unsigned index, MDagPath& path) const
{
    MObject component;
    return getDagPath(index, path, component);
}

MStatus MSelectionList::getDagPath(unsigned index, MDagPath& path, MObject& component) const
{
    MStatus status;
    // The bound is tested first because the next operand indexes the list. Items stored without a
    // path fail here.
    if (Require(&status, index < length()) &&
        Begin("MSelectionList::getDagPath", m_items[index].node, &status, m_items[index].path.isValid()))
    {
        path = m_items[index].path;
        component = m_items[index].component;
    }
    return status;
}
