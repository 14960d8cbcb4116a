/*
 * Answers queries about a plug through a handle that pairs a node object with a pointer to the
 * host's plug. A method first passes a shared check that settles the status, then reads the host
 * plug, and returns an empty result if the check fails. Conditions are worked out before that
 * check runs, so those that look into the plug test the pointer themselves. Values leave through
 * the getValue overloads, which convert the host's number, string, matrix or data to the type
 * asked for.
 */
#include <host/Call.h>
#include <maya/MPlugArray.h>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace host;

namespace
{

/// Reports whether a call on the plug goes ahead.
bool BeginOnPlug(const char* call, const MObject& node, MStatus* status, bool condition = true)
{
    // Begin on its own accepts a null object, as the MImage calls rely on, so the null test has to
    // be added here.
    return Begin(call, node, status, !node.isNull() && condition);
}

// Integers are rounded and held within the range of T, since casting a double outside that range
// is undefined. For int, 2.5 gives 3, -2.5 gives -3, 1e12 gives 2147483647 and NaN gives 0.
template <class T>
T Narrow(double number)
{
    // bool skips the rounding, so 0.3 becomes true; rounded first, it would become false.
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>)
    {
        using Limits = std::numeric_limits<T>;
        number = std::isnan(number) ? 0.0 : std::clamp<double>(std::round(number), Limits::min(), Limits::max());
    }
    return static_cast<T>(number);
}

// The type of the caller's variable selects T, and with it the conversion in Narrow. On failure
// the variable keeps its value.
template <class T>
MStatus ReadNumber(const MObject& node, Plug* plug, T& value)
{
    MStatus status;
    if (BeginOnPlug("MPlug::getValue", node, &status, plug && !plug->IsArray() && plug->GetAttribute().IsNumber()))
        value = Narrow<T>(plug->Number());
    return status;
}

// Packs the children's numbers in child order, so a tuple of 1, 2 and 3 becomes one data object
// holding those three.
MObject NumbersOf(Plug& tuple)
{
    std::vector<double> numbers;
    for (std::size_t position = 0; position < tuple.ChildCount(); ++position)
        numbers.push_back(tuple.Child(position).Number());
    return MakeData(MFn::kNumericData, std::move(numbers));
}

} // namespace

// The getValue overloads below do not read their context, so the one passed makes no difference to
// the result.
MDGContext MDGContext::fsNormal;

// The node is taken from the plug itself, so the two members are set together or left null
// together. Methods that test just the node before using the pointer depend on this.
MPlug::MPlug(Plug* plug) : m_node(plug ? MObject(plug->GetNode()) : MObject()), m_plug(plug) {}

MPlug::MPlug(const MObject& node, const MObject& attribute)
{
    Node* owner = NodeOf(node);
    const auto* wanted = dynamic_cast<const Attribute*>(Object::Of(attribute));
    // Finding the name is not enough: the node must hold this very attribute object. One of the
    // same name from elsewhere leaves the plug null.
    if (owner && wanted && owner->Attributes().Find(wanted->def.name) == wanted)
        *this = MPlug(&owner->PlugOf(*wanted));
}

bool MPlug::isNull(MStatus* status) const
{
    // Asking a null plug whether it is null is a valid question, so this succeeds where the other
    // queries fail.
    Report(status, MS::kSuccess);
    return !m_plug;
}

MObject MPlug::node(MStatus* status) const
{
    return BeginOnPlug("MPlug::node", m_node, status) ? m_node : MObject();
}

MObject MPlug::attribute(MStatus* status) const
{
    return BeginOnPlug("MPlug::attribute", m_node, status) ? MObject(m_plug->GetAttribute()) : MObject();
}

MString MPlug::info(MStatus* status) const
{
    if (!BeginOnPlug("MPlug::info", m_node, status))
        return {};
    return ToMString(m_plug->GetNode().Name() + "." + m_plug->Name());
}

// The three unnamed flags have no effect on the name.
MString MPlug::partialName(bool includeNodeName, bool, bool, bool, bool useFullAttributePath, bool useLongNames,
                           MStatus* status) const
{
    if (!BeginOnPlug("MPlug::partialName", m_node, status))
        return {};
    const std::string name = m_plug->Name(useLongNames, useFullAttributePath);
    return ToMString(includeNodeName ? m_plug->GetNode().Name() + "." + name : name);
}

bool MPlug::isCompound(MStatus* status) const
{
    return BeginOnPlug("MPlug::isCompound", m_node, status) && m_plug->ChildCount() > 0;
}

unsigned MPlug::numChildren(MStatus* status) const
{
    return BeginOnPlug("MPlug::numChildren", m_node, status) ? static_cast<unsigned>(m_plug->ChildCount()) : 0;
}

MPlug MPlug::child(unsigned index, MStatus* status) const
{
    const bool exists = m_plug && index < m_plug->ChildCount();
    return BeginOnPlug("MPlug::child", m_node, status, exists) ? MPlug(&m_plug->Child(index)) : MPlug();
}

MPlug MPlug::child(const MObject& attribute, MStatus* status) const
{
    const auto* wanted = dynamic_cast<const Attribute*>(Object::Of(attribute));
    // Only a direct child qualifies. Its position within the parent then serves as the child
    // index.
    const bool exists = m_plug && wanted && wanted->parent == &m_plug->GetAttribute();
    return BeginOnPlug("MPlug::child", m_node, status, exists) ? MPlug(&m_plug->Child(wanted->position)) : MPlug();
}

bool MPlug::isArray(MStatus* status) const
{
    return BeginOnPlug("MPlug::isArray", m_node, status) && m_plug->IsArray();
}

unsigned MPlug::numElements(MStatus* status) const
{
    if (!BeginOnPlug("MPlug::numElements", m_node, status, m_plug && m_plug->IsArray()))
        return 0;
    return static_cast<unsigned>(m_plug->Elements().size());
}

unsigned MPlug::logicalIndex(MStatus* status) const
{
    // A negative index marks a plug that is not an array element. The 0 returned then is also a
    // valid index, so the status alone tells the two apart.
    if (!BeginOnPlug("MPlug::logicalIndex", m_node, status, m_plug && m_plug->Index() >= 0))
        return 0;
    return static_cast<unsigned>(m_plug->Index());
}

// Takes the element's own number, not its place in the list, and checks no upper bound here.
MPlug MPlug::elementByLogicalIndex(unsigned index, MStatus* status) const
{
    if (!BeginOnPlug("MPlug::elementByLogicalIndex", m_node, status, m_plug && m_plug->IsArray()))
        return {};
    return MPlug(&m_plug->Element(static_cast<int>(index)));
}

// Counts places in the list of elements: if that list holds the indices 0 and 5, place 1 is the
// element with logical index 5.
MPlug MPlug::elementByPhysicalIndex(unsigned index, MStatus* status) const
{
    if (!BeginOnPlug("MPlug::elementByPhysicalIndex", m_node, status, m_plug && index < m_plug->Elements().size()))
        return {};
    return MPlug(m_plug->Elements()[index]);
}

unsigned MPlug::numConnectedElements(MStatus* status) const
{
    if (!BeginOnPlug("MPlug::numConnectedElements", m_node, status, m_plug && m_plug->IsArray()))
        return 0;
    return static_cast<unsigned>(m_plug->ConnectedElements().size());
}

// The index counts connected elements alone, up to numConnectedElements. If just the third of
// three elements is connected, index 0 returns it.
MPlug MPlug::connectionByPhysicalIndex(unsigned index, MStatus* status) const
{
    const bool exists = m_plug && index < m_plug->ConnectedElements().size();
    if (!BeginOnPlug("MPlug::connectionByPhysicalIndex", m_node, status, exists))
        return {};
    return MPlug(m_plug->ConnectedElements()[index]);
}

bool MPlug::connectedTo(MPlugArray& plugs, bool asDst, bool asSrc, MStatus* status) const
{
    plugs.clear();
    if (!BeginOnPlug("MPlug::connectedTo", m_node, status))
        return false;
    // As a destination a plug has at most one source, which is listed ahead of the destinations.
    if (asDst && m_plug->Source())
        plugs.append(MPlug(m_plug->Source()));
    if (asSrc)
        for (Plug* destination : m_plug->Destinations())
            plugs.append(MPlug(destination));
    // False can mean no connections or a failed call; the list is empty in both cases.
    return plugs.length() > 0;
}

MStatus MPlug::getValue(bool& value, MDGContext&) const
{
    return ReadNumber(m_node, m_plug, value);
}

MStatus MPlug::getValue(int& value, MDGContext&) const
{
    return ReadNumber(m_node, m_plug, value);
}

MStatus MPlug::getValue(float& value, MDGContext&) const
{
    return ReadNumber(m_node, m_plug, value);
}

MStatus MPlug::getValue(double& value, MDGContext&) const
{
    return ReadNumber(m_node, m_plug, value);
}

MStatus MPlug::getValue(MString& value, MDGContext&) const
{
    MStatus status;
    const bool isString = m_plug && !m_plug->IsArray() && m_plug->GetAttribute().def.dataType == MFnData::kString;
    if (BeginOnPlug("MPlug::getValue", m_node, &status, isString))
        value = ToMString(m_plug->String());
    return status;
}

MStatus MPlug::getValue(MObject& value, MDGContext&) const
{
    MStatus status;
    if (!BeginOnPlug("MPlug::getValue", m_node, &status,
                     m_plug && !m_plug->IsArray() && !m_plug->GetAttribute().IsNumber()))
        return status;

    switch (m_plug->GetAttribute().def.kind)
    {
    // Single numbers were turned away above, so a numeric attribute that gets here is a tuple and
    // is read child by child.
    case MFn::kNumericAttribute:
        value = NumbersOf(*m_plug);
        break;
    case MFn::kMatrixAttribute:
        value = MakeData(MFn::kMatrixData, m_plug->Matrix());
        break;
    default:
        value = m_plug->Get().data;
    }
    return status;
}
