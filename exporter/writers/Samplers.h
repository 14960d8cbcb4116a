#pragma once

// Each appends the values of Maya's current time to the series of a record from the list that it is named after. A
// query that fails is shown, and costs the node the rest of that frame's values.

#include "scene/AnimatedNode.h"

namespace ZVK
{

void SampleShaderAttributes(AnimatedNode& record);
/// Transforms and joints, and the constraints, emitters and fields among them.
void SampleFieldAttributes(AnimatedNode& record);
void SampleDeformerAttributes(AnimatedNode& record);
/// Geometry too.
void SampleLightCameraVolumeAttributes(AnimatedNode& record);

} // namespace ZVK
