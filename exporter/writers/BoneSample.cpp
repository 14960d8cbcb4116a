/*
 * Samples one transform at the current time and prints a sample as a line of ten numbers. Shear
 * and visibility are sampled too, but are not part of that line.
 */
#include "writers/BoneSample.h"

#include "scene/ExportContext.h"
#include "support/Messages.h"

#include <maya/MFnTransform.h>

namespace ZVK
{

bool SampleBoneTransform(const MObject& node, BoneSample* sample)
{
    MStatus status;
    const MFnTransform transform(node, &status);
    if (!Check(status))
        return false;
    // The poses may refer to this object, so it has to live as long as they are used.
    FramePoses outside;
    FramePoses& poses = CurrentPoses(outside);
    const TransformPose* pose = poses.PoseOf(node);
    const PoseSources* sources = pose ? poses.SourcesOf(transform) : nullptr;
    // Filled apart from the caller's sample and copied only once every read has succeeded.
    BoneSample taken;
    if (!sources || !Check(sources->visibility.getValue(taken.visible)))
        return false;
    taken.rotation = pose->rotation;
    taken.scale = pose->scale;
    taken.translate = pose->translate;
    taken.shear = pose->shear;
    *sample = taken;
    return true;
}

ExportStream& WriteBoneSampleLine(ExportStream& out, const BoneSample& sample)
{
    const MQuaternion& rotation = sample.rotation;
    out << "\t\t" << rotation.x << ' ' << rotation.y << ' ' << rotation.z << ' ' << rotation.w;
    // Translation goes before scale, the reverse of their order in the struct.
    for (const MVector* vector : {&sample.translate, &sample.scale})
        out << ' ' << vector->x << ' ' << vector->y << ' ' << vector->z;
    return out << '\n';
}

} // namespace ZVK
