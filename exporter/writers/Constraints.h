#pragma once

#include "output/ExportStream.h"

#include <maya/MObject.h>
#include <maya/MVector.h>

namespace ZVK
{

class ExportContext;

/// The chunk of any of the ten kinds of constraint. False, without a message, for a node of another kind.
bool ExportConstraint(ExportStream& out, const MObject& node, const ExportContext& context);

/// What the chunk multiplies the constraint's "offset" by: the world scale where the offset is a distance, else 1.
MVector OffsetScale(const MObject& constraint);

/// The "num_targets" of the constraint's chunk, which lists the first so many elements of "target".
std::size_t CountConstraintTargets(const MObject& constraint);

} // namespace ZVK
