/*
 * Collects the members of a set by following the connections into its node back to their sources.
 * DAG members arrive through one array attribute and other nodes through a second, and both walks
 * fill the same list. Flattening recurses into nested sets.
 */
#include <host/Call.h>
#include <maya/MFnSet.h>

#include <set>

using namespace host;

namespace
{

/// The plug is an element of "instObjGroups", or one of that element's "objectGroups".
void AddDagMember(Plug& source, MSelectionList& members)
{
    const bool isComponent = source.GetAttribute().def.name == "objectGroups";
    // From instObjGroups[1].objectGroups[0], the first parent is the array and the second is
    // instObjGroups[1], whose index 1 picks paths[1].
    const Plug& instance = isComponent ? *source.Parent()->Parent() : source;
    const std::vector<MDagPath> paths = source.GetNode().Paths();
    if (const auto number = static_cast<std::size_t>(instance.Index()); number < paths.size())
        members.add(paths[number], isComponent ? source["objectGrpCompList"].Get().data : MObject());
}

void AddMembers(Node& set, bool flatten, std::set<const Node*>& met, MSelectionList& members)
{
    // A set met before is skipped, so sets that contain each other cannot recurse without end.
    if (!met.insert(&set).second)
        return;
    for (const Plug* element : set["dagSetMembers"].ConnectedElements())
        if (Plug* source = element->Source())
            AddDagMember(*source, members);
    for (const Plug* element : set["dnSetMembers"].ConnectedElements())
    {
        Node* member = element->SourceNode();
        if (member && flatten && member->Is(MFn::kSet))
            AddMembers(*member, flatten, met, members);
        else if (member)
            members.add(*member);
    }
}

} // namespace

MStatus MFnSet::getMembers(MSelectionList& members, bool flatten) const
{
    members.clear();
    return Perform("MFnSet::getMembers", *this, [&](Node& set) {
        std::set<const Node*> met;
        AddMembers(set, flatten, met, members);
    });
}
