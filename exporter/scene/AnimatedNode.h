#pragma once

#include "scene/WorldScale.h"

#include <ZVK/support/Number.h>

#include <maya/MColor.h>
#include <maya/MObject.h>
#include <maya/MPlug.h>
#include <maya/MPlugArray.h>
#include <maya/MQuaternion.h>
#include <maya/MString.h>
#include <maya/MVector.h>

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ZVK
{

/// One attribute that a take exports.
struct AnimatedAttribute
{
    enum Type : i32
    {
        kBool,
        kFloat,
        kColour,
        kVector,
        kRotation,
        kFloatArray,
        kVectorArray,
    };

    // The bits of `flags`.
    static constexpr i32 kSampledKeys = 1;
    static constexpr i32 kCurves = 2;

    Type type = kFloat;
    std::string name; ///< in the format, not in Maya
    i32 flags = 0;
    /// Which factor of the node's world scale the samples take, worked out once for a take.
    ScaleAxis scaleAxis = ScaleAxis::kNone;
};

/// The values of one plug, a sample per frame. The plug is null where Maya has none.
template <class Sample>
struct ScalarSeries
{
    std::string name;
    MPlug plug;
    std::vector<Sample> samples;
};

/// The values of a compound of three.
template <class Sample>
struct ComponentSeries
{
    std::array<std::string, 3> names;
    std::array<MPlug, 3> plugs;
    std::vector<Sample> samples;
};

/// A series per element. The names of an element hold its logical index: "[4]", or "[4].x".
template <class Element>
struct ArraySeries
{
    std::string name;
    std::vector<Element> elements;
    bool isListed = false; ///< see `ListElements`
};

using BoolSeries = ScalarSeries<bool>;
using FloatSeries = ScalarSeries<double>;
using ColourSeries = ComponentSeries<MColor>;
using VectorSeries = ComponentSeries<MVector>;
using RotationSeries = ComponentSeries<MQuaternion>;
using FloatArraySeries = ArraySeries<FloatSeries>;   ///< the elements that exist
using VectorArraySeries = ArraySeries<VectorSeries>; ///< the elements that are connected

/// Series by their name in the format.
template <class Series>
using SeriesMap = std::map<std::string, Series, std::less<>>;

/// Null when there is no series of that name.
template <class Map>
auto* FindSeries(Map& map, std::string_view name)
{
    const auto found = map.find(name);
    return found != map.end() ? &found->second : nullptr;
}

/// Which attributes of one Maya node a take exports, and how. The take writer samples into a copy.
struct AnimatedNode
{
    explicit AnimatedNode(const MObject& mayaNode) : node(mayaNode) {}

    /// Lists the attribute and makes its series; a Maya failure is shown and costs only the series. A float may name
    /// an attribute that the node lacks, and a float array none at all (""): their samples are pushed.
    bool AddAnimatedAttribute(AnimatedAttribute::Type type, const std::string& name, const MString& mayaAttribute,
                              i32 flags);

    // False when there is no such series.
    bool PushBoolSample(std::string_view name, bool value);
    /// The array grows to hold the element.
    bool PushFloatArraySample(std::string_view name, unsigned element, double value);
    bool PushFloatSample(std::string_view name, double value);
    bool PushColourSample(std::string_view name, const MColor& value);
    bool PushVectorSample(std::string_view name, const MVector& value);
    /// Normalises the value.
    bool PushRotationSample(std::string_view name, MQuaternion value);

    // These append what the series' own plugs hold now, a number or a vector multiplied by the factors of the node's
    // chunk. False when there is no such series or a plug cannot be read; an array stops at that element.
    bool SampleFloatPlug(std::string_view name, double factor = 1);
    bool SampleColourPlugs(std::string_view name);
    bool SampleVectorPlugs(std::string_view name, const MVector& factors = {1, 1, 1});
    bool SampleFloatArrayPlugs(std::string_view name);
    bool SampleVectorArrayPlugs(std::string_view name);

    // Nothing happens when there is no such series or element. An element is counted by its position in the series.
    void SetVectorSourcePlugs(std::string_view name, const MPlug& x, const MPlug& y, const MPlug& z);
    void SetFloatArraySourcePlug(std::string_view name, unsigned element, const MPlug& plug);

    MObject node;
    std::vector<AnimatedAttribute> attributes;
    SeriesMap<BoolSeries> boolSeries;
    SeriesMap<FloatSeries> floatSeries;
    SeriesMap<ColourSeries> colourSeries;
    SeriesMap<VectorSeries> vectorSeries;
    SeriesMap<RotationSeries> rotationSeries;
    SeriesMap<FloatArraySeries> floatArraySeries;
    SeriesMap<VectorArraySeries> vectorArraySeries;
};

/// Keeps the first elements, as many as the node's chunk lists, and names each by its place instead of its logical
/// index.
void ListElements(FloatArraySeries& series, std::size_t count);

/// Reads a component name such as "[3].y", "[3]" or "g", and sets only what it finds.
void ParseComponentSuffix(std::string_view text, int* index, int* component);

/// The format's word for an `MFnAnimCurve::InfinityType`.
std::string_view InfinityTypeName(int type);

void AppendPlugs(MPlugArray& target, const MPlugArray& source);

/// The number of animation curves, of any kind, that feed the plug.
int CountAnimCurveInputs(const MPlug& plug);

} // namespace ZVK
