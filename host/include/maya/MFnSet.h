#pragma once

#include <maya/MFnDependencyNode.h>
#include <maya/MSelectionList.h>

/// The members of a set.
class MFnSet : public MFnDependencyNode
{
public:
    MFnSet() { Serve("MFnSet", MFn::kSet); }
    MFnSet(const MObject& object, MStatus* status = nullptr) : MFnSet() { Attach(object, status); }

    /// The DAG paths and components, then the other nodes. `flatten` puts a member set's members in its place.
    MStatus getMembers(MSelectionList& members, bool flatten) const;
};
