#pragma once

#include "output/ExportStream.h"

#include <maya/MObject.h>

class MMatrix;

namespace ZVK
{

class ExportContext;
struct TransformPose;

/// What follows the id in the chunk of every kind of transform: its pose, limits, parent, children and instances. The
/// pose that it wrote goes to `written`, and to the current context for the children's chunks and the samples.
bool WriteTransformBody(ExportStream& out, const MObject& node, const ExportContext& context,
                        TransformPose* written = nullptr);

/// The key on a line of its own, and a line of four floats for each row.
void WriteMatrixLines(ExportStream& out, std::string_view key, const MMatrix& matrix);

} // namespace ZVK
