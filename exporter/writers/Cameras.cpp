#include "writers/Cameras.h"

#include "output/LineWriters.h"
#include "scene/WorldScale.h"
#include "support/Messages.h"
#include "writers/NodeChunk.h"

#include <maya/MFnCamera.h>

namespace ZVK
{

bool ExportCamera(ExportStream& out, const MObject& node)
{
    MStatus status;
    const MFnCamera camera(node, &status);
    if (!Check(status))
        return false;
    const bool isOrthographic = camera.isOrtho(&status);
    if (!Check(status))
        return false;
    if (isOrthographic)
        return true;

    const double depthScale = GetWorldScale(node)[2];
    const auto write = [&](const char* key, double value) {
        WriteFloatLine(out, key, static_cast<float>(value));
        return Check(status);
    };
    return WriteNodeHeader(out, node, "CAMERA") && write("aspect", camera.aspectRatio(&status)) &&
           write("near", camera.nearClippingPlane(&status) * depthScale) &&
           write("far", camera.farClippingPlane(&status) * depthScale) &&
           write("horiz_aspect", camera.horizontalFieldOfView(&status)) &&
           write("vert_aspect", camera.verticalFieldOfView(&status)) && WriteNodeFooter(out, node);
}

} // namespace ZVK
