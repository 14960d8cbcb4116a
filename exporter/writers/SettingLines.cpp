/*
 * Turns a failure to write a node's settings into an error that names the node.
 */
#include "writers/SettingLines.h"

#include "support/Graph.h"

namespace ZVK
{

bool Refuse(const MObject& node, const char* reason)
{
    ShowError("Unable to export \"" + NodeName(node) + "\": " + reason);
    return false;
}

bool RequireLines(const ExportStream& out, const MObject& node, bool written)
{
    // The stream is tested before Refuse is called, so a failed stream answers false without
    // blaming the node's settings.
    return written || (out.IsGood() && Refuse(node, "one of its settings cannot be read"));
}

bool WriteSettings(ExportStream& out, const MObject& node, std::span<const PlugLine> lines)
{
    return RequireLines(out, node, WritePlugLines(out, MFnDependencyNode(node), lines));
}

} // namespace ZVK
