#pragma once

#include "output/ExportStream.h"

#include <maya/MObject.h>
#include <maya/MQuaternion.h>
#include <maya/MVector.h>

namespace ZVK
{

/// One transform at one frame. It starts as what a file holds for a transform that cannot be read.
struct BoneSample
{
    MQuaternion rotation;
    MVector scale;
    MVector translate;
    MVector shear;
    bool visible = true;
};

/// The transform at the current time, under "-compact", "-remove_scale" and "-scaling_factor". A failure is shown and
/// leaves the sample as it was.
bool SampleBoneTransform(const MObject& node, BoneSample* sample);

/// Rotation, translation and scale, behind two tabs.
ExportStream& WriteBoneSampleLine(ExportStream& out, const BoneSample& sample);

} // namespace ZVK
