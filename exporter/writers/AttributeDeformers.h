#pragma once

// The deformers that are described by their settings and by the nodes they connect. A connection that is missing gives
// the id 0, except that a jiggle or nonlinear deformer without a shape to deform is an error.

#include "output/ExportStream.h"
#include "scene/WorldScale.h"

#include <maya/MObject.h>

#include <string_view>

namespace ZVK
{

bool ExportWireDeformer(ExportStream& out, const MObject& node);
bool ExportWrapDeformer(ExportStream& out, const MObject& node);
bool ExportSculptDeformer(ExportStream& out, const MObject& node);
bool ExportJiggleDeformer(ExportStream& out, const MObject& node);

/// The chunk is that of the handle's shape, which holds the settings.
bool ExportNonLinearDeformer(ExportStream& out, const MObject& handle);
/// The factor of the handle's world scale by which that chunk multiplies the setting of the key: that of the axis of a
/// length, else none.
ScaleAxis NonLinearSettingAxis(const MObject& handle, std::string_view key);

} // namespace ZVK
