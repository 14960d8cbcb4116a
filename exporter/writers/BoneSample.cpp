#include "writers/BoneSample.h"

#include "scene/ExportOptions.h"
#include "scene/TransformPose.h"
#include "support/Matrices.h"
#include "support/Messages.h"
#include "support/PlugValues.h"

#include <maya/MDagPath.h>
#include <maya/MFnTransform.h>

namespace ZVK
{
namespace
{

bool ReadChannels(const MFnTransform& transform, BoneSample& sample)
{
    MStatus status;
    double scale[3] = {};
    double shear[3] = {};
    sample.translate = transform.translation(MSpace::kTransform, &status);
    if (!Check(status) || !Check(transform.getRotation(sample.rotation, MSpace::kTransform)) ||
        !Check(transform.getScale(scale)) || !Check(transform.getShear(shear)))
        return false;
    sample.scale = MVector(scale);
    sample.shear = MVector(shear);
    return true;
}

/// As the transform's chunk has it. The shear is left at 0.
void Decompose(const MMatrix& matrix, BoneSample& sample)
{
    MVector shear;
    FactorMatrix(matrix, sample.scale, shear, sample.rotation);
    sample.translate = TranslationFromMatrix(matrix);
}

} // namespace

bool SampleBoneTransform(const MObject& node, BoneSample* sample)
{
    MStatus status;
    MDagPath path;
    const MFnTransform transform(node, &status);
    if (!Check(status) || !Check(transform.getPath(path)))
        return false;
    MDagPath parentPath;
    const MFnDagNode parent(transform.parent(0), &status);
    if (!Check(status) || !Check(parent.getPath(parentPath)))
        return false;

    const ExportOptions& options = GetExportOptions();
    bool inherits = true;
    if (!ReadPlug(transform, "inheritsTransform", inherits))
        return false;
    const bool placedInParent = IsPlacedInParent(inherits);

    BoneSample taken;
    if (IsTakenFromMatrices(inherits))
        Decompose(MatrixBelow(path, parentPath, placedInParent), taken);
    else if (!ReadChannels(transform, taken))
        return false;

    if (options.removeScale)
    {
        taken.translate = MultiplyByAxis(taken.translate, ScaleFromMatrix(WorldAbove(parentPath, placedInParent)));
        taken.scale = MVector(1, 1, 1);
    }
    taken.translate *= options.scalingFactor;

    if (!ReadPlug(transform, "visibility", taken.visible))
        return false;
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
