/*
 * Defines the types that the other tables build on, the animation curves, and the ramp attributes
 * shared with other tables. Some attributes carry a function that works out their value from the
 * plug's node: matrices come from its DAG paths and curve outputs from its Curve. The functions
 * keep no state of their own, but the time curves also depend on the scene's current time.
 */
#include "types/Families.h"

#include <host/Curve.h>
#include <host/Scene.h>
#include <host/Transforms.h>

namespace host
{

using namespace attr;

namespace
{

// A matrix does not fit in a number, so the numeric part stays 0 and the matrix travels in the
// data part.
Value AsValue(const MMatrix& matrix)
{
    return {0.0, MakeData(MFn::kMatrixData, matrix)};
}

/// The path of the instance that an element of a per-instance array stands for.
MDagPath InstancePath(const Plug& element)
{
    const std::vector<MDagPath> paths = element.GetNode().Paths();
    const auto instance = static_cast<std::size_t>(element.Index());
    // An index with no matching instance, such as 2 on a node with two paths, falls back to the
    // first path. That needs the node to have at least one path.
    return instance < paths.size() ? paths[instance] : paths.front();
}

MMatrix ParentMatrix(const Plug& element)
{
    // The path is a local copy, so popping the node off its end leaves just the parent's path and
    // changes nothing in the scene. Each instance can have a different parent, which is why the
    // element's index matters here.
    MDagPath path = InstancePath(element);
    path.pop();
    return path.inclusiveMatrix();
}

Value TimeCurveOutput(Plug& output)
{
    const Curve* curve = output.GetNode().Find<Curve>();
    // The current time is converted to the curve's own unit before the lookup: for a curve in
    // seconds, frame 24 at 24 frames per second is passed as 1. A node without a curve gives 0.
    return {curve ? curve->Evaluate(CurrentScene().CurrentTime().as(curve->unit)) : 0.0};
}

Value DrivenCurveOutput(Plug& output)
{
    const Curve* curve = output.GetNode().Find<Curve>();
    // Here the curve is looked up by the node's "input" value, so the scene's time plays no direct
    // part. A node without a curve gives 0.
    return {curve ? curve->Evaluate(output.GetNode().Number("input")) : 0.0};
}

std::vector<AttributeDef> DagAttributes()
{
    // The local matrix is the same for every instance, so "matrix" is a single value. The world
    // and parent matrices depend on the path, so they are arrays with one element per instance.
    return {
        Bool("visibility", "v", true),
        Bool("intermediateObject", "io"),
        Matrix("matrix", "m").Computed([](Plug& plug) { return AsValue(LocalMatrix(plug.GetNode())); }),
        Matrix("worldMatrix", "wm").Array().Computed([](Plug& plug) {
            return AsValue(InstancePath(plug).inclusiveMatrix());
        }),
        Matrix("worldInverseMatrix", "wim").Array().Computed([](Plug& plug) {
            return AsValue(InstancePath(plug).inclusiveMatrixInverse());
        }),
        Matrix("parentMatrix", "pm").Array().Computed([](Plug& plug) { return AsValue(ParentMatrix(plug)); }),
        Matrix("parentInverseMatrix", "pim").Array().Computed([](Plug& plug) {
            return AsValue(ParentMatrix(plug).inverse());
        }),
        Compound("instObjGroups", "iog",
                 {Compound("objectGroups", "og", {Typed("objectGrpCompList", "gcl", MFnData::kComponentList)}).Array()})
            .Array(),
        Generic("drawOverride", "do"),
        Generic("renderLayerInfo", "rlio").Array(),
    };
}

std::vector<AttributeDef> TransformAttributes()
{
    // Scale needs its explicit default of 1 on each axis, because a scale of 0 would collapse
    // whatever lies below the transform.
    return {
        Distance3("translate", "t"),
        Angle3("rotate", "r"),
        Enum("rotateOrder", "ro"),
        Double3("scale", "s", {1, 1, 1}),
        Tuple("shear", "sh", {Double("shearXY", "shxy"), Double("shearXZ", "shxz"), Double("shearYZ", "shyz")}),
        Distance3("rotatePivot", "rp"),
        Distance3("rotatePivotTranslate", "rpt"),
        Distance3("scalePivot", "sp"),
        Distance3("scalePivotTranslate", "spt"),
        Angle3("rotateAxis", "ra"),
        Bool("inheritsTransform", "it", true),
    };
}

AttributeDef Ramp(const std::string& name, AttributeDef value)
{
    // For "colorRange" with a colour value the children are "colorRange_Position",
    // "colorRange_Color" and "colorRange_Interp", the last defaulting to 1, which is linear. The
    // joined strings live only until this return expression ends, so their pointers must not be
    // kept beyond it.
    return Compound(name.c_str(), "",
                    {Float((name + "_Position").c_str()), std::move(value), Enum((name + "_Interp").c_str(), "", 1)})
        .Array();
}

} // namespace

AttributeDef ColourRamp(const std::string& name)
{
    return Ramp(name, Colour((name + "_Color").c_str()));
}

AttributeDef FloatRamp(const std::string& name)
{
    return Ramp(name, Float((name + "_FloatValue").c_str()));
}

std::vector<NodeTypeDef> CoreTypes()
{
    // Time curves have no input attribute because their output reads the scene's time. Driven
    // curves must have one named exactly "input", the name that DrivenCurveOutput asks for.
    const std::vector timed = {Double("output", "o").Computed(TimeCurveOutput)};
    const std::vector driven = {Double("input", "i"), Double("output", "o").Computed(DrivenCurveOutput)};
    // Each base stands in an earlier row than the types that name it, and only "dependNode" has
    // none. A row gives its MFn constant twice, as a value and as text, so the two have to be
    // changed together. Type takes the attributes by value, so rows that share a list get their
    // own copies.
    return {
        Type("dependNode", "", MFn::kDependencyNode, "kDependencyNode", {Message("message", "msg")}),
        Type("dagNode", "dependNode", MFn::kDagNode, "kDagNode", DagAttributes()),
        Type("transform", "dagNode", MFn::kTransform, "kTransform", TransformAttributes()),
        Type("world", "transform", MFn::kWorld, "kWorld"),
        Type("shape", "dagNode", MFn::kShape, "kShape"),

        Type("animCurve", "dependNode", MFn::kAnimCurve, "kAnimCurve"),
        Type("animCurveTA", "animCurve", MFn::kAnimCurveTimeToAngular, "kAnimCurveTimeToAngular", timed),
        Type("animCurveTL", "animCurve", MFn::kAnimCurveTimeToDistance, "kAnimCurveTimeToDistance", timed),
        Type("animCurveTT", "animCurve", MFn::kAnimCurveTimeToTime, "kAnimCurveTimeToTime", timed),
        Type("animCurveTU", "animCurve", MFn::kAnimCurveTimeToUnitless, "kAnimCurveTimeToUnitless", timed),
        Type("animCurveUA", "animCurve", MFn::kAnimCurveUnitlessToAngular, "kAnimCurveUnitlessToAngular", driven),
        Type("animCurveUL", "animCurve", MFn::kAnimCurveUnitlessToDistance, "kAnimCurveUnitlessToDistance", driven),
        Type("animCurveUT", "animCurve", MFn::kAnimCurveUnitlessToTime, "kAnimCurveUnitlessToTime", driven),
        Type("animCurveUU", "animCurve", MFn::kAnimCurveUnitlessToUnitless, "kAnimCurveUnitlessToUnitless", driven),

        Type("pluginNode", "dependNode", MFn::kPluginDependNode, "kPluginDependNode"),
        Type("pluginTransform", "transform", MFn::kPluginTransformNode, "kPluginTransformNode"),
    };
}

} // namespace host
