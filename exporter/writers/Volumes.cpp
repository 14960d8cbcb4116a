/*
 * Writes sphere, box and cone volumes as chunks of a header, one step for each dimension and a
 * footer. Constant tables drive it: they tell WriteVolume which attribute to read under which key,
 * and which part of the node's world scale multiplies it. VolumeDimensionAxis searches the same
 * tables, so the axis it reports can't drift from the one used in writing.
 */
#include "writers/Volumes.h"

#include "output/LineWriters.h"
#include "scene/WorldScale.h"
#include "writers/NodeChunk.h"
#include "writers/SettingLines.h"

#include <maya/MFnDependencyNode.h>

#include <algorithm>
#include <span>

namespace ZVK
{
namespace
{

using enum ScaleAxis;

struct Dimension
{
    const char* key = "";
    const char* attribute = "";
    // Left at kNone by the cone's angle, the one dimension that names no axis.
    ScaleAxis axis = kNone;
};

using Dimensions = std::span<const Dimension>;

constexpr Dimension kSphere[] = {{"radius", "rd", kMean}};
constexpr Dimension kBox[] = {{"x_size", "szx", kX}, {"y_size", "szy", kY}, {"z_size", "szz", kZ}};
constexpr Dimension kCone[] = {{"angle", "ca"}, {"cap", "cap", kY}};

bool WriteVolume(ExportStream& out, const MObject& node, std::string_view keyword, Dimensions dimensions)
{
    if (!WriteNodeHeader(out, node, keyword))
        return false;
    const MFnDependencyNode volume(node);
    const AxisScale scale = GetWorldScale(node);
    for (const Dimension& dimension : dimensions)
    {
        const float factor = FactorAlong(scale, dimension.axis);
        const bool written = WriteScaledFloatPlug(out, dimension.key, volume, dimension.attribute, factor);
        // When this returns false, neither the later dimensions nor the footer are written.
        if (!RequireLines(out, node, written))
            return false;
    }
    return WriteNodeFooter(out, node);
}

} // namespace

bool WriteVolumeSphere(ExportStream& out, const MObject& node)
{
    return WriteVolume(out, node, "VOLUME_SPHERE", kSphere);
}

bool WriteVolumeBox(ExportStream& out, const MObject& node)
{
    return WriteVolume(out, node, "VOLUME_BOX", kBox);
}

bool WriteVolumeCone(ExportStream& out, const MObject& node)
{
    return WriteVolume(out, node, "VOLUME_CONE", kCone);
}

ScaleAxis VolumeDimensionAxis(std::string_view key)
{
    for (const Dimensions dimensions : {Dimensions(kSphere), Dimensions(kBox), Dimensions(kCone)})
    {
        const auto found = std::ranges::find_if(dimensions, [&](const Dimension& each) { return each.key == key; });
        if (found != dimensions.end())
            return found->axis;
    }
    // The cone's angle gives kNone as well, so this result doesn't tell an unknown key from a
    // dimension without an axis.
    return kNone;
}

} // namespace ZVK
