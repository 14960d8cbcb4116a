/*
 * Links the volumes' property table to that of ZShape, adding no properties.
 */
#include <ZVK/nodes/geometry/VolumeObject.h>

namespace ZVK
{

const ZPropertyAccessor ZVolumeObjectPropertyAccessor{ZVolumeObject::kType, ZShapePropertyAccessor, {}};

} // namespace ZVK
