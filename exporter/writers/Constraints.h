#pragma once

#include "output/ExportStream.h"
#include "scene/WorldScale.h"

#include <maya/MObject.h>
#include <maya/MVector.h>

namespace ZVK
{

class ExportContext;

/// The chunk of any of the ten kinds of constraint. False, without a message, for a node of another kind.
bool ExportConstraint(ExportStream& out, const MObject& node, const ExportContext& context);

/// By what of its world scale the chunk multiplies the constraint's attribute of the key: each axis's factor for an
/// "offset" that is a distance, else none.
ScaleAxis ConstraintScaleAxis(const MObject& constraint, std::string_view key);

/// The "num_targets" of the constraint's chunk, which lists the first so many elements of "target".
std::size_t CountConstraintTargets(const MObject& constraint);

} // namespace ZVK
