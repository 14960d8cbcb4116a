#pragma once

#include "output/ExportStream.h"

#include <maya/MObject.h>

class MMatrix;

namespace ZVK
{

class ExportContext;

/// What follows the id in the chunk of every kind of transform: its pose, limits, parent, children and instances.
bool WriteTransformBody(ExportStream& out, const MObject& node, const ExportContext& context);

/// The key on a line of its own, and a line of four floats for each row.
void WriteMatrixLines(ExportStream& out, std::string_view key, const MMatrix& matrix);

} // namespace ZVK
