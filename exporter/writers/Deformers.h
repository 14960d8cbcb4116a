#pragma once

// The deformers that hold weights or shapes for single points, and the lines with which every deformer begins.

#include "output/ExportStream.h"

#include <maya/MObject.h>

#include <span>

namespace ZVK
{

/// The chunk's header, "affected" and, from version 4, "envelope_weight": 1.0 for a node without an envelope.
bool WriteDeformerHeader(ExportStream& out, const MObject& node, std::string_view keyword,
                         std::span<const u32> affected);
bool WriteDeformerHeader(ExportStream& out, const MObject& node, std::string_view keyword, u32 affected);

/// One chunk for each exported shape that it deforms, all of one name and id.
bool ExportSkinCluster(ExportStream& out, const MObject& node);

/// Only for its first base shape. The scene's weights are as before on every path.
bool ExportBlendShape(ExportStream& out, const MObject& node);

// One chunk for each member of the deformer's set, all of one name and id.
bool ExportJointCluster(ExportStream& out, const MObject& node);
bool ExportCluster(ExportStream& out, const MObject& node);

} // namespace ZVK
