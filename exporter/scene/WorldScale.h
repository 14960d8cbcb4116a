#pragma once

#include "output/LineWriters.h"

#include <maya/MMatrix.h>
#include <maya/MVector.h>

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

/// What carries a shape's points along the path: its placement where it has one, else its world scale along the axes.
struct PointCarrier
{
    MMatrix matrix;
    bool isPlacement = false;
};
PointCarrier GetPointCarrier(const MDagPath& shapePath);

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
    kEach, ///< a vector, each of whose components takes the factor of its own axis
};

/// 1 for `kEach`, which has no one factor.
float FactorAlong(const AxisScale& scale, ScaleAxis axis);

/// A node's world scale at the current time, taken once and only when a value asks for it. It lasts one frame.
class FrameScale
{
public:
    explicit FrameScale(const MObject& node) : m_node(node) {}

    const AxisScale& Get();
    float Along(ScaleAxis axis) { return axis == ScaleAxis::kNone ? 1 : FactorAlong(Get(), axis); }
    /// The factors of a vector: the axes' with `kEach`, else 1.
    MVector Factors(ScaleAxis axis);

private:
    const MObject& m_node;
    std::optional<AxisScale> m_scale;
};

} // namespace ZVK
