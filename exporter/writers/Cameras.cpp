/*
 * Writes a perspective camera as a CAMERA chunk, with its clipping distances in world scale.
 */
#include "writers/Cameras.h"

#include "scene/WorldScale.h"
#include "support/Messages.h"
#include "writers/NodeChunk.h"
#include "writers/SettingLines.h"

#include <maya/MFnCamera.h>

namespace ZVK
{

float ClippingPlaneScale(const MObject& camera)
{
    // A Maya camera looks along its local Z axis, hence component 2. With a world scale of (1, 1,
    // 2), a near plane at 0.5 is written as 1.
    return GetWorldScale(camera)[2];
}

bool ExportCamera(ExportStream& out, const MObject& node)
{
    MStatus status;
    const MFnCamera camera(node, &status);
    bool isOrthographic = false;
    if (!Check(status) || !Ask(camera, &MFnCamera::isOrtho, isOrthographic))
        return false;
    // Success, so that the skipped camera does not count as a failed export.
    if (isOrthographic)
        return true;

    const double depthScale = ClippingPlaneScale(node);
    // Despite their keys, horiz_aspect and vert_aspect hold fields of view, not ratios.
    return WriteNodeHeader(out, node, "CAMERA") && WriteQueriedLine(out, "aspect", camera, &MFnCamera::aspectRatio) &&
           WriteQueriedLine(out, "near", camera, &MFnCamera::nearClippingPlane, depthScale) &&
           WriteQueriedLine(out, "far", camera, &MFnCamera::farClippingPlane, depthScale) &&
           WriteQueriedLine(out, "horiz_aspect", camera, &MFnCamera::horizontalFieldOfView) &&
           WriteQueriedLine(out, "vert_aspect", camera, &MFnCamera::verticalFieldOfView) && WriteNodeFooter(out, node);
}

} // namespace ZVK
