#include "writers/Volumes.h"

#include "output/LineWriters.h"
#include "scene/WorldScale.h"
#include "writers/NodeChunk.h"
#include "writers/SettingLines.h"

#include <maya/MFnDependencyNode.h>

namespace ZVK
{
namespace
{

struct Dimension
{
    const char* key = "";
    const char* attribute = "";
    float factor = 1;
};

bool WriteVolume(ExportStream& out, const MObject& node, std::string_view keyword,
                 std::initializer_list<Dimension> dimensions)
{
    if (!WriteNodeHeader(out, node, keyword))
        return false;
    const MFnDependencyNode volume(node);
    for (const Dimension& dimension : dimensions)
    {
        const bool written = WriteScaledFloatPlug(out, dimension.key, volume, dimension.attribute, dimension.factor);
        if (!RequireLines(out, node, written))
            return false;
    }
    return WriteNodeFooter(out, node);
}

} // namespace

bool WriteVolumeSphere(ExportStream& out, const MObject& node)
{
    return WriteVolume(out, node, "VOLUME_SPHERE", {{"radius", "rd", AverageScale(GetWorldScale(node))}});
}

bool WriteVolumeBox(ExportStream& out, const MObject& node)
{
    const auto [x, y, z] = GetWorldScale(node);
    return WriteVolume(out, node, "VOLUME_BOX", {{"x_size", "szx", x}, {"y_size", "szy", y}, {"z_size", "szz", z}});
}

bool WriteVolumeCone(ExportStream& out, const MObject& node)
{
    return WriteVolume(out, node, "VOLUME_CONE", {{"angle", "ca"}, {"cap", "cap", GetWorldScale(node)[1]}});
}

} // namespace ZVK
