#include "writers/Cameras.h"

#include "scene/WorldScale.h"
#include "support/Messages.h"
#include "writers/NodeChunk.h"
#include "writers/SettingLines.h"

#include <maya/MFnCamera.h>

namespace ZVK
{

bool ExportCamera(ExportStream& out, const MObject& node)
{
    MStatus status;
    const MFnCamera camera(node, &status);
    bool isOrthographic = false;
    if (!Check(status) || !Ask(camera, &MFnCamera::isOrtho, isOrthographic))
        return false;
    if (isOrthographic)
        return true;

    const double depthScale = GetWorldScale(node)[2];
    return WriteNodeHeader(out, node, "CAMERA") && WriteQueriedLine(out, "aspect", camera, &MFnCamera::aspectRatio) &&
           WriteQueriedLine(out, "near", camera, &MFnCamera::nearClippingPlane, depthScale) &&
           WriteQueriedLine(out, "far", camera, &MFnCamera::farClippingPlane, depthScale) &&
           WriteQueriedLine(out, "horiz_aspect", camera, &MFnCamera::horizontalFieldOfView) &&
           WriteQueriedLine(out, "vert_aspect", camera, &MFnCamera::verticalFieldOfView) && WriteNodeFooter(out, node);
}

} // namespace ZVK
