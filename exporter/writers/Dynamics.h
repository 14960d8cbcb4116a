#pragma once

// The chunks of fields and emitters, which are transforms in the file.

#include "output/ExportStream.h"

#include <maya/MObject.h>

namespace ZVK
{

class ExportContext;

bool ExportAirField(ExportStream& out, const MObject& node, const ExportContext& context);
bool ExportDragField(ExportStream& out, const MObject& node, const ExportContext& context);
bool ExportGravityField(ExportStream& out, const MObject& node, const ExportContext& context);
bool ExportNewtonField(ExportStream& out, const MObject& node, const ExportContext& context);
bool ExportRadialField(ExportStream& out, const MObject& node, const ExportContext& context);
bool ExportTurbulenceField(ExportStream& out, const MObject& node, const ExportContext& context);
bool ExportUniformField(ExportStream& out, const MObject& node, const ExportContext& context);
bool ExportVortexField(ExportStream& out, const MObject& node, const ExportContext& context);
bool ExportVolumeAxisField(ExportStream& out, const MObject& node, const ExportContext& context);

/// Fails for an emitter that feeds no particle shape.
bool ExportEmitter(ExportStream& out, const MObject& node, const ExportContext& context);

} // namespace ZVK
