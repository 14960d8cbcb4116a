#pragma once

// Each appends the values of Maya's current time to the series of a record from the list that it is named after. A
// query that fails is shown, and costs the node the rest of that frame's values.

#include "scene/AnimatedNode.h"

namespace ZVK
{

/// How the records of one of the context's lists are sampled.
struct RecordSampler
{
    void (*sample)(AnimatedNode& record) = nullptr;
    /// Which factor of its world scale the node's chunk gives the attribute of the key.
    ScaleAxis (*scaleAxis)(const MObject& node, std::string_view key) = nullptr;

    /// Works out, once for a take, the factor of each attribute; its value is that of each frame.
    void Prepare(AnimatedNode& record) const;
};

extern const RecordSampler kShaderSampler;
/// Transforms and joints, and the constraints, emitters and fields among them.
extern const RecordSampler kFieldSampler;
extern const RecordSampler kDeformerSampler;
/// Geometry too.
extern const RecordSampler kLightCameraVolumeSampler;

} // namespace ZVK
