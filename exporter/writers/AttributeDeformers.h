#pragma once

// The deformers that are described by their settings and by the nodes they connect. A connection that is missing gives
// the id 0, except that a jiggle or nonlinear deformer without a shape to deform is an error.

#include "output/ExportStream.h"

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
/// What that chunk multiplies the setting of the key by: the handle's world scale along the axis of a length, else 1.
float NonLinearSettingScale(const MObject& handle, std::string_view key);

} // namespace ZVK
