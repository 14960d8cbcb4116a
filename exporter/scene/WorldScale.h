#pragma once

#include "output/LineWriters.h"

#include <maya/MMatrix.h>

#include <optional>
#include <vector>

class MDagPath;
class MObject;

namespace ZVK
{

/// What positions and sizes in the path's own space are multiplied by: "-scaling_factor", and with "-remove_scale" the
/// scale that the file's transforms no longer hold.
AxisScale GetWorldScale(const MDagPath& path);
/// Along the node's path (`PathOf`).
AxisScale GetWorldScale(const MObject& dagNode);

/// Where the file's transforms cannot give a shape's world matrix, as without scale below a shear or in version 3, what
/// carries its points there: the scene's world matrix over the file's. Nothing where `GetWorldScale` does as well.
std::optional<MMatrix> GetPointPlacement(const MDagPath& shapePath);
/// Along the shape's path (`PathOf`).
std::optional<MMatrix> GetPointPlacement(const MObject& shape);

/// The paths of a shape instanced under several transforms, beyond its first, whose points the first path's placement
/// does not carry where the scene has them. Each needs a chunk of its own.
std::vector<MDagPath> PathsPlacedApart(const MObject& shape);

/// The factor for a distance that has no axis.
float AverageScale(const AxisScale& scale);

/// Which factor of a world scale a value of a node's own space takes.
enum class ScaleAxis
{
    kX,
    kY,
    kZ,
    kMean, ///< a length that has no axis
    kNone, ///< a value that no scale changes
};

float FactorAlong(const AxisScale& scale, ScaleAxis axis);

} // namespace ZVK
