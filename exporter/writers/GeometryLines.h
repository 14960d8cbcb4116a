#pragma once

// The lines with which every geometry chunk begins. After a failure, which is shown, nothing is written.

#include "output/ExportStream.h"
#include "output/LineWriters.h"

#include <maya/MMatrix.h>
#include <maya/MObject.h>
#include <maya/MPoint.h>

namespace ZVK
{

/// A point in a shape's space as `GetPointPlacement` carries it.
AxisScale PlacedPoint(const MPoint& point, const MMatrix& placement);

/// The "points" line and the shape's points, times its world scale or through its placement.
bool WritePoints(ExportStream& out, const MObject& shape);
/// Placed as another shape's are: a blend shape's target as its base, as Maya blends the points in the base's space.
bool WritePoints(ExportStream& out, const MObject& shape, const MObject& placedAs);
/// Times a scale.
bool WritePoints(ExportStream& out, const MObject& shape, const AxisScale& scale);

/// The "deformer_queue" line: the exported deformers of this very shape, the last to act first.
bool WriteDeformerQueue(ExportStream& out, const MObject& shape);

/// What follows the points: the deformer queue and, from version 4 on, the "intermediate_object" line.
bool WriteDeformationLines(ExportStream& out, const MObject& shape);

} // namespace ZVK
