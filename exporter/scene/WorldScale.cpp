#include "scene/WorldScale.h"

#include "scene/ExportOptions.h"
#include "support/Matrices.h"

#include <maya/MDagPath.h>
#include <maya/MFnDagNode.h>

namespace ZVK
{

AxisScale GetWorldScale(const MDagPath& path)
{
    const ExportOptions& options = GetExportOptions();
    const MVector scale = options.removeScale ? ScaleFromMatrix(path.inclusiveMatrix()) : MVector(1, 1, 1);
    const auto factor = [&](double length) { return options.scalingFactor * static_cast<float>(length); };
    return {factor(scale.x), factor(scale.y), factor(scale.z)};
}

AxisScale GetWorldScale(const MObject& dagNode)
{
    MDagPath path;
    MFnDagNode(dagNode).getPath(path);
    return GetWorldScale(path);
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
