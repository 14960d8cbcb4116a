#include "writers/BoneSample.h"

#include "scene/ExportContext.h"
#include "support/Messages.h"
#include "support/PlugValues.h"

#include <maya/MFnTransform.h>

namespace ZVK
{

bool SampleBoneTransform(const MObject& node, BoneSample* sample)
{
    MStatus status;
    const MFnTransform transform(node, &status);
    if (!Check(status))
        return false;
    FramePoses outside;
    const TransformPose* pose = CurrentPoses(outside).PoseOf(node);
    BoneSample taken;
    if (!pose || !ReadPlug(transform, "visibility", taken.visible))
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
    for (const MVector* vector : {&sample.translate, &sample.scale})
        out << ' ' << vector->x << ' ' << vector->y << ' ' << vector->z;
    return out << '\n';
}

} // namespace ZVK
