/*
 * Gathers sampled values of a node's attributes in series, kept in one map per kind and keyed by
 * the name in the format. AddAnimatedAttribute lists an attribute and has a SeriesBuilder find its
 * plugs and make a series without samples. After that the Push methods append values that the
 * caller has worked out, while the Sample methods read the series' own plugs. Both return false
 * for a name without a series, so an attribute must be added before it is sampled.
 */
#include "scene/AnimatedNode.h"

#include "support/Graph.h"
#include "support/Matrices.h"
#include "support/Messages.h"

#include <maya/MFnAnimCurve.h>
#include <maya/MFnDependencyNode.h>

#include <algorithm>

namespace ZVK
{

namespace
{

constexpr unsigned kNumComponents = 3;

std::string ElementName(std::size_t index)
{
    return '[' + NumberToString(index) + ']';
}

/// A plug that is no compound of three leaves the plugs null.
template <class Sample>
bool ReadComponentPlugs(const MPlug& plug, ComponentSeries<Sample>& series)
{
    MStatus status;
    // A child count other than three is no failure: the result is still true, and the series is
    // made with null plugs, which SetVectorSourcePlugs can fill in later for a vector.
    if (plug.numChildren(&status) == kNumComponents)
    {
        for (unsigned i = 0; status && i < kNumComponents; ++i)
            series.plugs[i] = plug.child(i, &status);
    }
    return Check(status);
}

/// Makes the series of one attribute. A name that a map already holds keeps its first series.
class SeriesBuilder
{
public:
    // The record and the name are held by reference and must outlive the builder. A failed lookup
    // is not reported here but left in m_found, because the kinds of series treat it differently.
    SeriesBuilder(AnimatedNode& record, const MFnDependencyNode& node, const std::string& name,
                  const MString& attribute)
        : m_record(record), m_name(name), m_hasAttribute(attribute.length() > 0)
    {
        const MPlug plug = node.findPlug(attribute, &m_found);
        if (m_found)
            m_plug = plug;
    }

    void AddBoolSeries()
    {
        // A boolean needs an attribute that exists; otherwise the failure is shown and no series
        // is made.
        if (Check(m_found))
            m_record.boolSeries.try_emplace(m_name, BoolSeries{m_name, m_plug, {}});
    }

    /// Of an array, such as the dropoffs of a wrap's drivers, the first element that is connected counts.
    void AddFloatSeries()
    {
        // m_found is deliberately not checked in this method. A missing attribute gives a series
        // with a null plug, ready for pushed samples.
        if (!m_plug.isNull() && m_plug.isArray())
        {
            // If [2] is the sole connected element, the series reads [2]; if none is connected, it
            // reads [0].
            const std::vector<MPlug> connected = ConnectedElements(m_plug);
            m_plug = connected.empty() ? m_plug.elementByLogicalIndex(0) : connected.front();
        }
        m_record.floatSeries.try_emplace(m_name, FloatSeries{m_name, m_plug, {}});
    }

    void AddColourSeries() { AddComponentSeries(m_record.colourSeries, {"r", "g", "b"}); }
    void AddVectorSeries() { AddComponentSeries(m_record.vectorSeries, {"x", "y", "z"}); }
    void AddRotationSeries() { AddComponentSeries(m_record.rotationSeries, {"x", "y", "z"}); }

    void AddFloatArraySeries()
    {
        std::vector<MPlug> elements;
        // An empty attribute name skips the lookup result and makes a series without elements,
        // which PushFloatArraySample can grow.
        if (m_hasAttribute && !ReadElements(Elements, elements))
            return;

        FloatArraySeries series{m_name, {}};
        // Position and name may differ: elements with the logical indices 0 and 4 stand at
        // positions 0 and 1 but are named "[0]" and "[4]".
        for (const MPlug& element : elements)
            series.elements.push_back({ElementName(element.logicalIndex()), element, {}});
        m_record.floatArraySeries.try_emplace(m_name, std::move(series));
    }

    void AddVectorArraySeries()
    {
        std::vector<MPlug> elements;
        if (!ReadElements(ConnectedElements, elements))
            return;

        VectorArraySeries series{m_name, {}};
        for (const MPlug& element : elements)
        {
            VectorSeries& point = series.elements.emplace_back();
            // One element that Maya fails to read costs the whole series, since the map receives
            // it after the loop.
            if (!ReadComponentPlugs(element, point))
                return;
            // An element that is no compound of three keeps its place in the series, with empty
            // names and null plugs.
            if (const std::string name = ElementName(element.logicalIndex()); !point.plugs[0].isNull())
                point.names = {name + ".x", name + ".y", name + ".z"};
        }
        m_record.vectorArraySeries.try_emplace(m_name, std::move(series));
    }

private:
    template <class Series>
    void AddComponentSeries(SeriesMap<Series>& map, const std::array<std::string, kNumComponents>& names)
    {
        Series series{names, {}, {}};
        if (Check(m_found) && ReadComponentPlugs(m_plug, series))
            map.try_emplace(m_name, std::move(series));
    }

    bool ReadElements(std::vector<MPlug> (*list)(const MPlug&, MStatus*), std::vector<MPlug>& elements) const
    {
        // Starts from the result of findPlug, so that a missing attribute is reported by the same
        // Check and the list function is not called on a null plug.
        MStatus status = m_found;
        if (status)
            elements = list(m_plug, &status);
        return Check(status);
    }

    AnimatedNode& m_record;
    const std::string& m_name;
    bool m_hasAttribute = false;
    MPlug m_plug;
    MStatus m_found;
};

/// In the order of `AnimatedAttribute::Type`.
constexpr void (SeriesBuilder::*kSeriesBuilders[])() = {
    &SeriesBuilder::AddBoolSeries,        &SeriesBuilder::AddFloatSeries,    &SeriesBuilder::AddColourSeries,
    &SeriesBuilder::AddVectorSeries,      &SeriesBuilder::AddRotationSeries, &SeriesBuilder::AddFloatArraySeries,
    &SeriesBuilder::AddVectorArraySeries,
};

// Takes the result of FindSeries directly; a null series becomes the false that the Push methods
// return.
template <class Series, class Value>
bool Push(Series* series, const Value& value)
{
    if (series)
        series->samples.push_back(value);
    return series != nullptr;
}

bool Sample(FloatSeries& series)
{
    double value = 0;
    // The value is appended after a successful read, so a failure adds no sample.
    return series.plug.getValue(value) && Push(&series, value);
}

template <class Value>
bool Sample(ComponentSeries<Value>& series)
{
    // All three components are read before the push, so a failure never leaves half a sample. A
    // colour keeps the alpha of a default MColor.
    Value value;
    for (unsigned i = 0; i < kNumComponents; ++i)
    {
        if (!series.plugs[i].getValue(value[i]))
            return false;
    }
    return Push(&series, value);
}

template <class Element>
bool Sample(ArraySeries<Element>& series)
{
    // Stops at the first failure without undoing the earlier pushes: if the second of three
    // elements cannot be read, the first has a new sample and the other two have none. An empty
    // array counts as success.
    return std::all_of(series.elements.begin(), series.elements.end(),
                       [](Element& element) { return Sample(element); });
}

/// The series with its new sample; null when there is no such series or its plugs cannot be read.
template <class Series>
Series* SampleNamed(SeriesMap<Series>& map, std::string_view name)
{
    Series* series = FindSeries(map, name);
    return series && Sample(*series) ? series : nullptr;
}

void ReadComponentLetter(char letter, int* component)
{
    // The position in the table is the component: 'g', 'v' and 'y' all give 1. A letter found in
    // no entry leaves the caller's value alone.
    constexpr std::string_view kLetters[] = {"rux", "gvy", "bz", "aw"};
    for (int i = 0; i < int(std::size(kLetters)); ++i)
    {
        if (kLetters[i].find(letter) != std::string_view::npos)
            *component = i;
    }
}

} // namespace

bool AnimatedNode::AddAnimatedAttribute(AnimatedAttribute::Type type, const std::string& name,
                                        const MString& mayaAttribute, i32 flags)
{
    // Listed before any lookup, so the attribute stays in the list even if no series can be made
    // for it.
    attributes.push_back({type, name, flags});

    MStatus status;
    const MFnDependencyNode nodeFn(node, &status);
    // The cast turns a negative type into a huge number, so one comparison guards both ends of the
    // table.
    if (std::size_t(type) < std::size(kSeriesBuilders) && Check(status))
    {
        SeriesBuilder builder(*this, nodeFn, name, mayaAttribute);
        (builder.*kSeriesBuilders[type])();
    }
    return true;
}

bool AnimatedNode::PushBoolSample(std::string_view name, bool value)
{
    return Push(FindSeries(boolSeries, name), value);
}

bool AnimatedNode::PushFloatArraySample(std::string_view name, unsigned element, double value)
{
    FloatArraySeries* series = FindSeries(floatArraySeries, name);
    if (!series)
        return false;
    // Pushing to element 4 of a series of two resizes it to five. The elements 2 and 3 then exist
    // without a name, a plug or samples.
    if (series->elements.size() <= element)
        series->elements.resize(element + 1);
    series->elements[element].samples.push_back(value);
    return true;
}

bool AnimatedNode::PushFloatSample(std::string_view name, double value)
{
    return Push(FindSeries(floatSeries, name), value);
}

bool AnimatedNode::PushColourSample(std::string_view name, const MColor& value)
{
    return Push(FindSeries(colourSeries, name), value);
}

bool AnimatedNode::PushVectorSample(std::string_view name, const MVector& value)
{
    return Push(FindSeries(vectorSeries, name), value);
}

bool AnimatedNode::PushRotationSample(std::string_view name, MQuaternion value)
{
    // The parameter is a copy, so normalising it in place does not change the caller's quaternion.
    return Push(FindSeries(rotationSeries, name), value.normalizeIt());
}

bool AnimatedNode::SampleFloatPlug(std::string_view name, double factor)
{
    FloatSeries* series = SampleNamed(floatSeries, name);
    // The raw value has already been appended, so the factor is applied to that last sample and
    // earlier ones stay as they are.
    if (series)
        series->samples.back() *= factor;
    return series != nullptr;
}

bool AnimatedNode::SampleColourPlugs(std::string_view name)
{
    return SampleNamed(colourSeries, name) != nullptr;
}

bool AnimatedNode::SampleVectorPlugs(std::string_view name, const MVector& factors)
{
    VectorSeries* series = SampleNamed(vectorSeries, name);
    if (series)
        series->samples.back() = MultiplyByAxis(series->samples.back(), factors);
    return series != nullptr;
}

bool AnimatedNode::SampleFloatArrayPlugs(std::string_view name)
{
    return SampleNamed(floatArraySeries, name) != nullptr;
}

bool AnimatedNode::SampleVectorArrayPlugs(std::string_view name)
{
    return SampleNamed(vectorArraySeries, name) != nullptr;
}

void AnimatedNode::SetVectorSourcePlugs(std::string_view name, const MPlug& x, const MPlug& y, const MPlug& z)
{
    // Replaces the plugs found when the series was made; its names and the samples taken so far
    // remain.
    if (VectorSeries* series = FindSeries(vectorSeries, name))
        series->plugs = {x, y, z};
}

void AnimatedNode::SetFloatArraySourcePlug(std::string_view name, unsigned element, const MPlug& plug)
{
    FloatArraySeries* series = FindSeries(floatArraySeries, name);
    // Unlike PushFloatArraySample this does not grow the array. With the elements "[0]" and "[4]",
    // position 1 addresses "[4]".
    if (series && element < series->elements.size())
        series->elements[element].plug = plug;
}

void ListElements(FloatArraySeries& series, std::size_t count)
{
    // Cuts or pads to the count. Elements "[0]" and "[4]" with a count of 3 become "[0]", "[1]"
    // and "[2]": the second still reads the plug of logical index 4, and the third has a null
    // plug.
    series.elements.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        series.elements[i].name = ElementName(i);
    series.isListed = true;
}

void ParseComponentSuffix(std::string_view text, int* index, int* component)
{
    if (text.size() == 1)
        ReadComponentLetter(text.front(), component);
    if (!text.starts_with('['))
        return;

    const char* const last = text.data() + text.size();
    // For "[3].y" the number 3 goes to the index and the rest is "].y", whose third character
    // gives component 1. For "[3]" the rest is "]", too short for a letter, so the component is
    // left as it was.
    if (const char* end = ParseNumber(text.data() + 1, last, *index))
    {
        const std::string_view rest(end, last);
        if (rest.size() > 2 && rest.starts_with("]."))
            ReadComponentLetter(rest[2], component);
    }
}

std::string_view InfinityTypeName(int type)
{
    switch (type)
    {
    case MFnAnimCurve::kLinear:
        return "kInfinityLinear";
    case MFnAnimCurve::kCycle:
        return "kInfinityCycle";
    case MFnAnimCurve::kCycleRelative:
        return "kInfinityCycleWithOffset";
    case MFnAnimCurve::kOscillate:
        return "kInfinityOscillate";
    // Takes constant infinity as well as any value that is not listed above.
    default:
        return "kInfinityConstant";
    }
}

void AppendPlugs(MPlugArray& target, const MPlugArray& source)
{
    // Read once before the loop, so that appending an array to itself ends instead of following
    // its own growth.
    const unsigned count = source.length();
    for (unsigned i = 0; i < count; ++i)
        target.append(source[i]);
}

int CountAnimCurveInputs(const MPlug& plug)
{
    // hasFn accepts every type derived from the animation curve, where a comparison of apiType
    // would match a single concrete one.
    return static_cast<int>(std::ranges::count_if(ConnectedNodes(plug, Side::kSource),
                                                  [](const MObject& node) { return node.hasFn(MFn::kAnimCurve); }));
}

} // namespace ZVK
