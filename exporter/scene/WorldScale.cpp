#include "scene/WorldScale.h"

#include "scene/ExportContext.h"
#include "scene/ExportOptions.h"
#include "scene/TransformPose.h"
#include "support/Matrices.h"

#include <maya/MDagPath.h>
#include <maya/MFnDagNode.h>
#include <maya/MFnTransform.h>

#include <cmath>

namespace ZVK
{

AxisScale GetWorldScale(const MDagPath& path)
{
    const ExportOptions& options = GetExportOptions();
    // A shear that the file's transforms hold is no scale that they lose.
    const MVector scale = options.removeScale ? ScaleWithoutShear(path.inclusiveMatrix()) : MVector(1, 1, 1);
    const auto factor = [&](double length) { return options.scalingFactor * static_cast<float>(length); };
    return {factor(scale.x), factor(scale.y), factor(scale.z)};
}

AxisScale GetWorldScale(const MObject& dagNode)
{
    MDagPath path;
    MFnDagNode(dagNode).getPath(path);
    return GetWorldScale(path);
}

std::optional<MMatrix> GetPointPlacement(const MObject& shape)
{
    MDagPath path;
    MStatus status;
    const MFnDagNode node(shape, &status);
    if (!status || !node.getPath(path))
        return std::nullopt;
    FramePoses outside;
    const TransformPose* pose = CurrentPoses(outside).PoseOf(node.parent(0));
    if (!pose || IsSingular(pose->placed))
        return std::nullopt;

    MMatrix wanted = path.inclusiveMatrix();
    for (unsigned row = 0; row < 4; ++row)
        for (unsigned column = 0; column < 3; ++column)
            wanted[row][column] *= GetExportOptions().scalingFactor;
    const MMatrix placement = wanted * pose->placed.inverse();
    // A scale along the axes is what the factors do already.
    const AxisScale scale = GetWorldScale(path);
    if (ScalesAlongAxes(placement, MVector(scale[0], scale[1], scale[2])))
        return std::nullopt;
    return placement;
}

float AverageScale(const AxisScale& scale)
{
    return static_cast<float>((double{scale[0]} + scale[1] + scale[2]) / 3);
}

float FactorAlong(const AxisScale& scale, ScaleAxis axis)
{
    switch (axis)
    {
    case ScaleAxis::kX:
    case ScaleAxis::kY:
    case ScaleAxis::kZ:
        return scale[static_cast<std::size_t>(axis)];
    case ScaleAxis::kMean:
        return AverageScale(scale);
    case ScaleAxis::kNone:
        break;
    }
    return 1;
}

} // namespace ZVK
