/*
 * Works out what carries points from a node's own space to where the exported file needs them. The
 * plain answer is three factors along the axes; where these fall short, a full matrix takes their
 * place. PlacementBeyondScale decides between the two by comparing the path's world matrix with
 * the pose that the file gives the parent transform.
 */
#include "scene/WorldScale.h"

#include "scene/ExportContext.h"
#include "scene/ExportOptions.h"
#include "scene/TransformPose.h"
#include "support/Graph.h"
#include "support/Matrices.h"

#include <maya/MDagPath.h>
#include <maya/MFnDagNode.h>
#include <maya/MFnTransform.h>

#include <algorithm>
#include <cmath>

namespace ZVK
{

AxisScale GetWorldScale(const MDagPath& path)
{
    const ExportOptions& options = GetExportOptions();
    // A shear that the file's transforms hold is no scale that they lose.
    const MVector scale = options.removeScale ? ScaleWithoutShear(path.inclusiveMatrix()) : MVector(1, 1, 1);
    // With a scaling factor of 0.01 and a world scale of (2, 1, 1), the result is (0.02, 0.01,
    // 0.01) while removeScale is on, and 0.01 on each axis while it is off.
    const auto factor = [&](double length) { return options.scalingFactor * static_cast<float>(length); };
    return {factor(scale.x), factor(scale.y), factor(scale.z)};
}

AxisScale GetWorldScale(const MObject& dagNode)
{
    return GetWorldScale(PathOf(dagNode));
}

std::optional<MMatrix> GetPointPlacement(const MObject& shape)
{
    return GetPointPlacement(PathOf(shape));
}

namespace
{

MVector AsVector(const AxisScale& scale)
{
    return {scale[0], scale[1], scale[2]};
}

/// `GetPointPlacement`, leaving in `scale` the path's world scale where it had to ask for it.
std::optional<MMatrix> PlacementBeyondScale(const MDagPath& path, std::optional<AxisScale>& scale)
{
    // The pose belongs to the transform above the shape, so a path without a parent has no
    // placement.
    MDagPath parent = path;
    if (!path.isValid() || !parent.pop())
        return std::nullopt;
    FramePoses outside;
    const TransformPose* pose = CurrentPoses(outside).PlacedPoseOf(parent.node());
    if (!pose || IsSingular(*pose->placed))
        return std::nullopt;

    MMatrix wanted = path.inclusiveMatrix();
    // Maya multiplies row vectors, so the first three columns of the four rows hold the axes and
    // the translation; the fourth column must stay unscaled.
    for (unsigned row = 0; row < 4; ++row)
        for (unsigned column = 0; column < 3; ++column)
            wanted[row][column] *= GetExportOptions().scalingFactor;
    // A point times the placement times the placed pose must land where the wanted matrix puts it,
    // so the inverse stands on the right. A singular pose has none and was turned away above.
    const MMatrix placement = wanted * pose->placed->inverse();
    // A scale along the axes is what the factors do already.
    scale = GetWorldScale(path);
    if (ScalesAlongAxes(placement, AsVector(*scale)))
        return std::nullopt;
    return placement;
}

} // namespace

std::optional<MMatrix> GetPointPlacement(const MDagPath& path)
{
    std::optional<AxisScale> scale;
    return PlacementBeyondScale(path, scale);
}

PointCarrier GetPointCarrier(const MDagPath& shapePath)
{
    std::optional<AxisScale> scale;
    if (const std::optional<MMatrix> placement = PlacementBeyondScale(shapePath, scale))
        return {*placement, true};
    // Still empty where PlacementBeyondScale returned before it asked, as when the parent has no
    // pose.
    if (!scale)
        scale = GetWorldScale(shapePath);
    return {Scaling(AsVector(*scale)), false};
}

std::vector<MDagPath> PathsPlacedApart(const MObject& shape)
{
    const std::vector<MDagPath> paths = InstancePaths(shape);
    if (paths.size() < 2)
        return {};

    const auto placementOf = [](const MDagPath& path) { return GetPointCarrier(path).matrix; };
    const MMatrix first = placementOf(paths.front());
    std::vector<MDagPath> apart;
    for (auto path = paths.begin() + 1; path != paths.end(); ++path)
    {
        const MMatrix placement = placementOf(*path);
        double size = 1;
        double difference = 0;
        for (unsigned row = 0; row < 4; ++row)
        {
            for (unsigned column = 0; column < 3; ++column)
            {
                size = std::max({size, std::abs(first(row, column)), std::abs(placement(row, column))});
                difference = std::max(difference, std::abs(placement(row, column) - first(row, column)));
            }
        }
        // What float points could not tell apart is one placement.
        constexpr double kFloatRounding = 1e-6;
        // The tolerance grows with the largest entry, but size starts at 1: entries up to 500 let
        // differences up to 0.0005 pass.
        if (difference > kFloatRounding * size)
            apart.push_back(*path);
    }
    return apart;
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
        // The first three enumerators double as the indices 0 to 2, so their order must stay.
        return scale[static_cast<std::size_t>(axis)];
    case ScaleAxis::kMean:
        return AverageScale(scale);
    case ScaleAxis::kNone:
    case ScaleAxis::kEach:
        break;
    }
    return 1;
}

const AxisScale& FrameScale::Get()
{
    // The first call fixes the scale for the object's lifetime; one kept past a change of time
    // would go on giving the old scale.
    if (!m_scale)
        m_scale = GetWorldScale(m_node);
    return *m_scale;
}

MVector FrameScale::Factors(ScaleAxis axis)
{
    if (axis != ScaleAxis::kEach)
        return {1, 1, 1};
    const AxisScale& scale = Get();
    return {scale[0], scale[1], scale[2]};
}

} // namespace ZVK
