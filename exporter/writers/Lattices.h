#pragma once

#include "output/ExportStream.h"

#include <maya/MObject.h>

namespace ZVK
{

// These two pass over an intermediate object.
bool ExportBaseLattice(ExportStream& out, const MObject& node);
bool ExportLatticeShape(ExportStream& out, const MObject& node);

/// Passes over a deformer that affects nothing exported.
bool ExportFfdDeformer(ExportStream& out, const MObject& node);

} // namespace ZVK
