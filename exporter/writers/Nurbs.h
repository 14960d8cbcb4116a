#pragma once

// A shape that holds no curve or surface is passed over with a warning, and loses its id.

#include "output/ExportStream.h"
#include "output/LineWriters.h"

#include <maya/MObject.h>

namespace ZVK
{

/// BEZIER_CURVE for a single cubic span, else NURBS_CURVE.
bool ExportNurbsCurve(ExportStream& out, const MObject& node);
/// BEZIER_PATCH for a single open bicubic span, else NURBS_SURFACE. Passes over an intermediate object.
bool ExportNurbsSurface(ExportStream& out, const MObject& node);

/// The "points" line and a surface's control points, times its world scale.
bool WriteNurbsSurfaceCvs(ExportStream& out, const MObject& node);
/// Placed as another shape's are, as `WritePoints` has it.
bool WriteNurbsSurfaceCvs(ExportStream& out, const MObject& node, const MObject& placedAs);
/// Times a scale.
bool WriteNurbsSurfaceCvs(ExportStream& out, const MObject& node, const AxisScale& scale);

} // namespace ZVK
