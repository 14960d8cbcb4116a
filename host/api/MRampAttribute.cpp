/*
 * Reads a ramp's entries into four parallel lists, so that one place in the lists describes one
 * entry. Both public overloads lead to one template, where the element type of the value list
 * states which kind of ramp the caller expects.
 */
#include "api/Colours.h"

#include <maya/MRampAttribute.h>

using namespace host;

namespace
{

// These are child positions within an entry, so their order must match the order in which the ramp
// attribute's children are declared.
enum Child
{
    kPosition,
    kValue,
    kInterpolation
};

bool HoldsColours(const Plug& entries)
{
    return entries.GetAttribute().children[kValue]->def.isColour;
}

template <class T>
void ListEntries(const MObject& node, const Plug* entries, MIntArray& indices, MFloatArray& positions, Array<T>& values,
                 MIntArray& interpolations, MStatus* status)
{
    constexpr bool kWantsColours = std::is_same_v<T, MColor>;
    // Asking for floats from a colour ramp, or colours from a float ramp, fails before the lists
    // are cleared, so they keep their contents.
    if (!Begin("MRampAttribute::getEntries", node, status, entries && HoldsColours(*entries) == kWantsColours))
        return;
    indices.clear();
    positions.clear();
    values.clear();
    interpolations.clear();
    for (Plug* entry : entries->Elements())
    {
        // This is the element's logical index, which may have gaps and can differ from its place
        // in the list.
        indices.append(entry->Index());
        positions.append(static_cast<float>(entry->Child(kPosition).Number()));
        if constexpr (kWantsColours)
            values.append(OpaqueColour(entry->Child(kValue).Vector()));
        else
            values.append(static_cast<float>(entry->Child(kValue).Number()));
        interpolations.append(static_cast<int>(entry->Child(kInterpolation).Number()));
    }
}

} // namespace

// The address of the plug is kept, so the plug must outlive this object.
MRampAttribute::MRampAttribute(Plug& entries) : m_node(entries.GetNode()), m_entries(&entries) {}

bool MRampAttribute::isColorRamp(MStatus* status)
{
    return Begin("MRampAttribute::isColorRamp", m_node, status, m_entries) && HoldsColours(*m_entries);
}

void MRampAttribute::getEntries(MIntArray& indices, MFloatArray& positions, MFloatArray& values,
                                MIntArray& interpolations, MStatus* status)
{
    ListEntries(m_node, m_entries, indices, positions, values, interpolations, status);
}

void MRampAttribute::getEntries(MIntArray& indices, MFloatArray& positions, MColorArray& colours,
                                MIntArray& interpolations, MStatus* status)
{
    ListEntries(m_node, m_entries, indices, positions, colours, interpolations, status);
}
