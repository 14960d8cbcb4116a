#pragma once

#include "output/ExportStream.h"

class MFnDependencyNode;

namespace ZVK
{

/// One chunk for each collected material. A material of no known kind is written as a Lambert.
bool ExportMaterials(ExportStream& out);

/// One ramp of a RAMP_SHADER chunk: the number of entries, and a value, position and interpolation for each.
bool WriteRampEntries(ExportStream& out, const MFnDependencyNode& node, const char* attribute, std::string_view key,
                      bool isColour);

} // namespace ZVK
