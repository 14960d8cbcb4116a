#pragma once

#include "output/LineWriters.h"

class MDagPath;
class MObject;

namespace ZVK
{

/// What positions and sizes in the path's own space are multiplied by: "-scaling_factor", and with "-remove_scale" the
/// scale that the file's transforms no longer hold.
AxisScale GetWorldScale(const MDagPath& path);
/// Along the node's first path.
AxisScale GetWorldScale(const MObject& dagNode);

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
