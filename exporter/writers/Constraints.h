#pragma once

#include "output/ExportStream.h"

#include <maya/MObject.h>

namespace ZVK
{

class ExportContext;

/// The chunk of any of the ten kinds of constraint. False, without a message, for a node of another kind.
bool ExportConstraint(ExportStream& out, const MObject& node, const ExportContext& context);

/// The "num_targets" of the constraint's chunk, which lists the first so many elements of "target".
std::size_t CountConstraintTargets(const MObject& constraint);

} // namespace ZVK
