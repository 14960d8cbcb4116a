#include "writers/AnimatedNodeWriter.h"

#include "scene/ExportContext.h"
#include "support/Graph.h"
#include "support/Messages.h"

#include <maya/MFnAnimCurve.h>
#include <maya/MTime.h>

#include <algorithm>
#include <cmath>

namespace ZVK
{
namespace
{

using TimeCurve = AnimatedNodeWriter::TimeCurve;

/// In the order of `AnimatedAttribute::Type`.
constexpr int kElementsPerSample[] = {1, 1, 4, 3, 4, 1, 3};

/// Calls `visit` with the attribute's series, if it has one.
template <class Visit>
void VisitSeries(const AnimatedNode& record, const AnimatedAttribute& attribute, Visit visit)
{
    const auto visitIn = [&](const auto& map) {
        if (const auto* series = FindSeries(map, attribute.name))
            visit(*series);
    };
    switch (attribute.type)
    {
    case AnimatedAttribute::kBool:
        return visitIn(record.boolSeries);
    case AnimatedAttribute::kFloat:
        return visitIn(record.floatSeries);
    case AnimatedAttribute::kColour:
        return visitIn(record.colourSeries);
    case AnimatedAttribute::kVector:
        return visitIn(record.vectorSeries);
    case AnimatedAttribute::kRotation:
        return visitIn(record.rotationSeries);
    case AnimatedAttribute::kFloatArray:
        return visitIn(record.floatArraySeries);
    case AnimatedAttribute::kVectorArray:
        return visitIn(record.vectorArraySeries);
    }
}

// The curves over time that drive a series. One whose input is another attribute cannot be played without the scene.

void FindTimeCurves(const MPlug& plug, std::string_view component, std::vector<TimeCurve>& curves)
{
    if (plug.isNull())
        return;
    MStatus status;
    for (const MObject& source : ConnectedNodes(plug, Side::kSource, &status))
    {
        if (HasAnyFn(source, {MFn::kAnimCurveTimeToAngular, MFn::kAnimCurveTimeToDistance, MFn::kAnimCurveTimeToTime,
                              MFn::kAnimCurveTimeToUnitless}))
            curves.push_back({source, component});
    }
    Check(status);
}

template <class Sample>
void FindTimeCurves(const ScalarSeries<Sample>& series, std::vector<TimeCurve>& curves)
{
    FindTimeCurves(series.plug, series.name, curves);
}

template <class Sample>
void FindTimeCurves(const ComponentSeries<Sample>& series, std::vector<TimeCurve>& curves)
{
    for (std::size_t i = 0; i < series.plugs.size(); ++i)
        FindTimeCurves(series.plugs[i], series.names[i], curves);
}

template <class Element>
void FindTimeCurves(const ArraySeries<Element>& series, std::vector<TimeCurve>& curves)
{
    for (const Element& element : series.elements)
        FindTimeCurves(element, curves);
}

// Whether a series gets a key block. A vector array never does; a float array that a curve drives gets one, whatever
// its flags, if the node's chunk has told the reader how many elements to expect.

template <class Series>
bool HasKeys(const Series& series, i32 flags, bool /*isDriven*/)
{
    return (flags & AnimatedAttribute::kSampledKeys) != 0 && !series.samples.empty();
}

bool HasKeys(const FloatArraySeries& series, i32 /*flags*/, bool isDriven)
{
    return isDriven && series.isListed;
}

bool HasKeys(const VectorArraySeries& /*series*/, i32 /*flags*/, bool /*isDriven*/)
{
    return false;
}

bool Differ(bool a, bool b)
{
    return a != b;
}

bool Differ(double a, double b)
{
    constexpr double kTolerance = 1e-6F;
    return std::abs(a - b) > kTolerance;
}

bool Differ(const MColor& a, const MColor& b)
{
    return a != b;
}

bool Differ(const MVector& a, const MVector& b)
{
    constexpr double kTolerance = 1e-4F;
    return (a - b).length() > kTolerance;
}

/// A scale changes what it multiplies by its own part: a tiny one that moves by a part of itself moves the points as
/// much, however short the difference.
bool ScalesDiffer(const MVector& a, const MVector& b)
{
    constexpr double kTolerance = 1e-4F;
    for (unsigned i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > kTolerance * std::max(std::abs(a[i]), std::abs(b[i])))
            return true;
    return Differ(a, b);
}

/// By the angle of the turn from one to the other, in radians. A quaternion and its negative are one rotation.
bool Differ(const MQuaternion& a, const MQuaternion& b)
{
    constexpr double kTolerance = 1e-4F;
    const MQuaternion turn = MQuaternion(-a.x, -a.y, -a.z, a.w) * b;
    return 2 * std::atan2(std::hypot(turn.x, turn.y, turn.z), std::abs(turn.w)) > kTolerance;
}

template <class Sample>
bool SamplesVary(const std::vector<Sample>& samples)
{
    return std::ranges::any_of(samples, [&](const Sample& sample) { return Differ(sample, samples.front()); });
}

template <class Scalar>
void WriteSample(ExportStream& out, Scalar value)
{
    WriteLine(out, value);
}

void WriteSample(ExportStream& out, const MColor& value)
{
    WriteLine(out, value.r, value.g, value.b, value.a);
}

void WriteSample(ExportStream& out, const MVector& value)
{
    WriteLine(out, value.x, value.y, value.z);
}

void WriteSample(ExportStream& out, const MQuaternion& value)
{
    WriteLine(out, value.x, value.y, value.z, value.w);
}

template <class Sample>
void WriteSampledKeys(ExportStream& out, const std::vector<Sample>& samples)
{
    const ScopedBlock block(out, "SAMPLED_KEYS");
    for (const Sample& sample : samples)
        WriteSample(out, sample);
}

template <class Sample>
void WritePoseKey(ExportStream& out, const std::vector<Sample>& samples)
{
    const ScopedBlock block(out, "POSE_KEY");
    WriteSample(out, samples.front());
}

template <class Series>
void WriteKeys(ExportStream& out, const Series& series, std::string_view name)
{
    bool vary = SamplesVary(series.samples);
    if constexpr (std::is_same_v<Series, VectorSeries>)
        vary = vary || (name == "scale" && std::ranges::any_of(series.samples, [&](const MVector& sample) {
                            return ScalesDiffer(sample, series.samples.front());
                        }));
    if (vary)
        WriteSampledKeys(out, series.samples);
    else
        WritePoseKey(out, series.samples);
}

/// Whether every element has a sample for every frame and some element changes. A sample then holds one float for each
/// element, in their order.
bool ArraySamplesVary(const FloatArraySeries& series)
{
    const auto& elements = series.elements;
    if (elements.empty() || elements.front().samples.empty())
        return false;
    const std::size_t frames = elements.front().samples.size();
    return std::ranges::all_of(elements,
                               [&](const FloatSeries& element) { return element.samples.size() == frames; }) &&
           std::ranges::any_of(elements, [](const FloatSeries& element) { return SamplesVary(element.samples); });
}

/// What changes over the take is written frame by frame. Else the pose, in which an element without a sample stands
/// at 0.
void WriteKeys(ExportStream& out, const FloatArraySeries& series, std::string_view /*name*/)
{
    if (ArraySamplesVary(series))
    {
        const ScopedBlock block(out, "SAMPLED_KEYS");
        for (std::size_t frame = 0; frame < series.elements.front().samples.size(); ++frame)
        {
            WriteIndent(out);
            for (const FloatSeries& element : series.elements)
                out << (&element == &series.elements.front() ? "" : " ") << element.samples[frame];
            out << '\n';
        }
        return;
    }
    const ScopedBlock block(out, "POSE_KEY");
    for (const FloatSeries& element : series.elements)
        WriteLine(out, element.name, element.samples.empty() ? 0.0 : element.samples.front());
}

/// A float array that is written frame by frame holds all its elements in each sample.
int ElementsPerSample(const AnimatedNode& record, const AnimatedAttribute& attribute)
{
    const FloatArraySeries* series = attribute.type == AnimatedAttribute::kFloatArray
                                         ? FindSeries(record.floatArraySeries, attribute.name)
                                         : nullptr;
    if (series && ArraySamplesVary(*series))
        return static_cast<int>(series->elements.size());
    return kElementsPerSample[attribute.type];
}

void WriteKeys(ExportStream& /*out*/, const VectorArraySeries& /*series*/, std::string_view /*name*/) {}

struct CurveKey
{
    double time = 0;
    double value = 0;
    float inX = 0;
    float inY = 0;
    float outX = 0;
    float outY = 0;
};

struct Curve
{
    MFnAnimCurve::InfinityType preInfinity = MFnAnimCurve::kConstant;
    MFnAnimCurve::InfinityType postInfinity = MFnAnimCurve::kConstant;
    std::vector<CurveKey> keys;
};

/// Times are in the scene's unit, also as the values of a curve from time to time.
MStatus ReadKey(const MFnAnimCurve& curve, unsigned index, bool givesTime, CurveKey& key)
{
    MStatus status;
    const MTime time = curve.time(index, &status);
    key.time = time.as(MTime::uiUnit());
    if (status && givesTime)
    {
        MTime value;
        status = curve.evaluate(time, value);
        key.value = value.as(MTime::uiUnit());
    }
    else if (status)
    {
        key.value = curve.value(index, &status);
    }
    if (status)
        status = curve.getTangent(index, key.inX, key.inY, true);
    return status ? curve.getTangent(index, key.outX, key.outY, false) : status;
}

/// As far as Maya gives it.
Curve ReadCurve(const MObject& node)
{
    Curve curve;
    MStatus status;
    const MFnAnimCurve curveFn(node, &status);
    if (status)
        curve.preInfinity = curveFn.preInfinityType(&status);
    if (status)
        curve.postInfinity = curveFn.postInfinityType(&status);
    const bool givesTime = status && curveFn.animCurveType(&status) == MFnAnimCurve::kAnimCurveTT;
    for (unsigned i = 0; status && i < curveFn.numKeys(); ++i)
    {
        CurveKey key;
        status = ReadKey(curveFn, i, givesTime, key);
        if (status)
            curve.keys.push_back(key);
    }
    Check(status);
    return curve;
}

void WriteAnimCurve(ExportStream& out, const TimeCurve& source)
{
    const Curve curve = ReadCurve(source.node);
    int index = -1;
    int component = -1;
    ParseComponentSuffix(source.component, &index, &component);

    const ScopedBlock block(out, "ANIM_CURVE ");
    WriteLine(out, "interpolation", "BEZIER_2D");
    WriteLine(out, "num_keys", curve.keys.size());
    WriteLine(out, "pre_infinity", InfinityTypeName(curve.preInfinity));
    WriteLine(out, "post_infinity", InfinityTypeName(curve.postInfinity));
    WriteLine(out, "component", component);
    WriteLine(out, "index", index);

    // Maya gives a tangent's x in seconds. Files hold its y times the frame rate too, which keeps the slope.
    const auto rate = static_cast<float>(MTime(1.0, MTime::kSeconds).as(MTime::uiUnit()));
    for (const CurveKey& key : curve.keys)
        WriteLine(out, key.time, key.value, key.inX * rate, key.inY * rate, key.outX * rate, key.outY * rate);
}

void WriteAttributeCurves(ExportStream& out, const std::vector<TimeCurve>& curves)
{
    const ScopedBlock block(out, "FCURVE_STREAM");
    WriteLine(out, "num_fcurves", curves.size());
    for (const TimeCurve& curve : curves)
        WriteAnimCurve(out, curve);
}

} // namespace

AnimatedNodeWriter::AnimatedNodeWriter(const AnimatedNode& record) : m_record(&record)
{
    for (const AnimatedAttribute& attribute : record.attributes)
    {
        if (attribute.flags == 0)
            continue;
        Streams streams{&attribute, false, {}};
        VisitSeries(record, attribute, [&](const auto& series) {
            FindTimeCurves(series, streams.curves);
            streams.hasKeys = HasKeys(series, attribute.flags, !streams.curves.empty());
        });
        if ((attribute.flags & AnimatedAttribute::kCurves) == 0)
            streams.curves.clear();
        if (streams.hasKeys || !streams.curves.empty())
            m_attributes.push_back(std::move(streams));
    }
}

void AnimatedNodeWriter::WriteAnimatedNode(ExportStream& out) const
{
    if (!HasAnimation())
        return;
    const ScopedBlock block(out, "ANIM_NODE", IdForNode(m_record->node));
    WriteLine(out, "num_animated_attrs", m_attributes.size());
    WriteLine(out, "num_animated_attrs_user", 0);
    for (const Streams& streams : m_attributes)
        WriteAttribute(out, streams);
}

void AnimatedNodeWriter::WriteAttribute(ExportStream& out, const Streams& streams) const
{
    const AnimatedAttribute& attribute = *streams.attribute;
    const bool hasCurves = !streams.curves.empty();

    const ScopedBlock block(out, "ATTR", attribute.name);
    WriteLine(out, "num_streams", int{streams.hasKeys} + int{hasCurves});
    WriteLine(out, "elements_per_sample",
              streams.hasKeys ? ElementsPerSample(*m_record, attribute) : kElementsPerSample[attribute.type]);
    if (streams.hasKeys)
        VisitSeries(*m_record, attribute, [&](const auto& series) { WriteKeys(out, series, attribute.name); });
    if (hasCurves)
        WriteAttributeCurves(out, streams.curves);
}

} // namespace ZVK
