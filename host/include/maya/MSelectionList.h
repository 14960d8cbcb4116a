#pragma once

#include <maya/MDagPath.h>

#include <unordered_map>
#include <vector>

/// An ordered list of nodes, DAG paths and components, each at most once.
class MSelectionList
{
public:
    unsigned length(MStatus* status = nullptr) const;
    MStatus clear();

    MStatus add(const MObject& node);
    MStatus add(const MDagPath& path, const MObject& component = MObject::kNullObj);
    /// Adds all that a node name or a full or partial path names; fails when that is nothing.
    MStatus add(const MString& name);

    MStatus getDependNode(unsigned index, MObject& node) const;
    /// Fails for a node outside the DAG.
    MStatus getDagPath(unsigned index, MDagPath& path) const;
    MStatus getDagPath(unsigned index, MDagPath& path, MObject& component) const;

private:
    struct Item
    {
        bool operator==(const Item& other) const = default;

        MObject node;
        MDagPath path;
        MObject component;
    };

    MStatus Add(const Item& item);

    std::vector<Item> m_items;
    std::unordered_multimap<const host::Object*, std::size_t> m_positions;
};
