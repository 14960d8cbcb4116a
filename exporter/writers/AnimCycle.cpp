/*
 * Writes a take as one chunk: its header, a block of samples for each transform, the curves of the
 * pending nodes, then the custom nodes. Sampling runs frame by frame over all bones, but the file
 * goes bone by bone, so `WriteAnimCycle` holds all the samples in memory before it writes the
 * first. Curves are also read before they are written, as their counts come first. A false from
 * any step ends the export of the chunk, with what was already written still in the stream.
 */
#include "writers/AnimCycle.h"

#include "output/LineWriters.h"
#include "scene/ExportContext.h"
#include "scene/ExportOptions.h"
#include "scene/FrameRate.h"
#include "support/Messages.h"
#include "writers/BoneSample.h"
#include "writers/CustomNodes.h"

#include <maya/MAnimControl.h>
#include <maya/MFnAnimCurve.h>
#include <maya/MItDependencyNodes.h>

#include <algorithm>
#include <cstdio>

namespace ZVK
{
namespace
{

// Sample i belongs to `TimeOfSample(i)`, so after full sampling each bone has as many samples as
// the range has frames.
struct Bone
{
    MObject node;
    std::vector<BoneSample> samples;
};

struct Key
{
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

/// A curve is read whole before it is written, since the list announces how many follow.
struct ListedCurve
{
    std::string name;
    std::string attribute;
    std::vector<Key> keys;
};

bool SampleBones(std::vector<Bone>& bones, const FrameRange& range)
{
    for (Bone& bone : bones)
        bone.samples.reserve(range.numFrames);
    FramePoses outside;
    FramePoses& poses = CurrentPoses(outside);
    const ScopedSampling sampling(poses);
    // Time is the outer loop because changing it is a step for the whole scene: 50 frames of 100
    // bones take 50 changes, not 5000.
    for (u32 sample = 0; sample < range.numFrames; ++sample)
    {
        if (!Check(MAnimControl::setCurrentTime(range.TimeOfSample(sample))))
            return false;
        poses.BeginFrame(true);
        // A bone that cannot be read keeps its blank sample, and with it its place in the frames.
        for (Bone& bone : bones)
            SampleBoneTransform(bone.node, &bone.samples.emplace_back());
    }
    return true;
}

void WriteBoneAnim(ExportStream& out, const Bone& bone)
{
    const ScopedBlock block(out, "BONE_ANIM", IdForNode(bone.node));
    for (const BoneSample& sample : bone.samples)
        WriteBoneSampleLine(out, sample);
}

bool ReadKey(const MFnAnimCurve& curve, unsigned index, Key& key)
{
    // After a failed time the value is not asked for, so the first failure is the one shown. Only
    // the y of each tangent is kept. On false the key may be half overwritten and must not be
    // used.
    MStatus status;
    key.time = static_cast<float>(curve.time(index, &status).value());
    if (status)
        key.value = static_cast<float>(curve.value(index, &status));
    float x = 0;
    return Check(status) && Check(curve.getTangent(index, x, key.inTangent, true)) &&
           Check(curve.getTangent(index, x, key.outTangent, false));
}

/// With the keys up to the first that Maya refuses.
ListedCurve ReadCurve(const MObject& node, const std::string& plugName)
{
    ListedCurve listed;
    // "node.tg[0].tw" gives "tg[0].tw": the cut is at the first dot, so compound names stay whole.
    if (const std::size_t dot = plugName.find('.'); dot != std::string::npos)
        listed.attribute = plugName.substr(dot + 1);

    MStatus status;
    const MFnAnimCurve curve(node, &status);
    if (status)
        listed.name = ToString(curve.name(&status));
    // A failure to attach to the curve or to get its name ends here too, with no keys, so one
    // `Check` covers all three calls.
    const unsigned numKeys = status ? curve.numKeys(&status) : 0;
    if (!Check(status))
        return listed;

    Key key;
    for (unsigned i = 0; i < numKeys && ReadKey(curve, i, key); ++i)
        listed.keys.push_back(key);
    return listed;
}

/// The curves at the other end of the node's connections, whichever way those run.
bool ReadCurves(const MFnDependencyNode& node, std::vector<ListedCurve>& curves)
{
    MPlugArray plugs;
    // Maya also reports a failure for a node without connections, so this counts as having no
    // curves and not as an error.
    if (!node.getConnections(plugs))
        return true;
    for (unsigned i = 0; i < plugs.length(); ++i)
    {
        MStatus status;
        const std::vector<MObject> others = ConnectedNodes(plugs[i], Side::kEither, &status);
        if (!Check(status))
            return false;
        for (const MObject& other : others)
        {
            // A curve connected to two of the node's plugs is listed twice, once under each
            // attribute.
            if (other.hasFn(MFn::kAnimCurve))
                curves.push_back(ReadCurve(other, ToString(plugs[i].info())));
        }
    }
    return true;
}

void WriteAnimCurveListEntry(ExportStream& out, const ListedCurve& curve)
{
    const ScopedBlock block(out, "ANIM_CURVE", curve.name);
    WriteLine(out, "attr_name", curve.attribute);
    WriteLine(out, "num_keys", curve.keys.size());
    // Sets the keys one level deeper than the two lines above; the indent ends with the function,
    // before the block closes.
    const ScopedIndent keys(out);
    for (const Key& key : curve.keys)
        WriteLine(out, "time", key.time, "value", key.value, "in", key.inTangent, "out", key.outTangent);
}

bool WriteAnimCurveList(ExportStream& out, const MObject& node)
{
    MStatus status;
    const MFnDependencyNode nodeFn(node, &status);
    std::vector<ListedCurve> curves;
    if (!Check(status) || !ReadCurves(nodeFn, curves))
        return false;
    // Tested before the curves without keys are dropped. A node with no curves writes nothing,
    // while one whose curves are all without keys still gets a block, with "num_curves" 0.
    if (curves.empty())
        return true;
    const std::string name = ToString(nodeFn.name(&status));
    if (!Check(status))
        return false;

    // Has to come before the count is written, which must match the entries that follow.
    std::erase_if(curves, [](const ListedCurve& curve) { return curve.keys.empty(); });
    const ScopedBlock block(out, "ANIM_CURVE_LIST", "ac" + name);
    WriteLine(out, "node", IdForNode(node));
    WriteLine(out, "num_curves", curves.size());
    for (const ListedCurve& curve : curves)
        WriteAnimCurveListEntry(out, curve);
    return true;
}

bool WriteAnimCurveLists(ExportStream& out)
{
    // Counts as success when the options ask for no curves. Otherwise the first node that fails
    // stops the rest.
    return !GetExportOptions().AsksForCurves() ||
           std::ranges::all_of(GetExportContext()->GetPendingNodes(),
                               [&](const MObject& node) { return WriteAnimCurveList(out, node); });
}

bool WriteCustomAnimNodes(ExportStream& out)
{
    MStatus status;
    MItDependencyNodes node(MFn::kInvalid, &status);
    if (!Check(status))
        return false;
    for (; !node.isDone(); node.next())
    {
        if (!WriteCustomNode(out, node.item(), NodeBase::kAnim))
            return false;
    }
    return true;
}

} // namespace

bool WriteAnimCycle(ExportStream& out, const AnimationTake& take)
{
    std::vector<Bone> bones;
    for (const MObject& node : GetExportContext()->CollectTransforms())
        bones.push_back({node, {}});
    // An empty take is a success and leaves no trace in the file, not even the header.
    if (bones.empty())
        return true;

    const FrameRange range(take);
    WriteStringLine(out, "ANIM_CYCLE", TakeChunkName(take));
    const ScopedBlock chunk(out);
    WriteLine(out, "num_bones", bones.size());
    WriteFloatLine(out, "start", range.start);
    WriteFloatLine(out, "end", range.end);
    WriteLine(out, "num_frames", range.numFrames);
    WriteLine(out, "fps", FramesPerSecond());

    // Must come before the bone blocks, which only print what is stored here.
    if (!SampleBones(bones, range))
        return false;
    for (const Bone& bone : bones)
        WriteBoneAnim(out, bone);

    if (!WriteAnimCurveLists(out))
    {
        std::puts("[ERROR] Could not output Anim Curves");
        return false;
    }
    return WriteCustomAnimNodes(out);
}

} // namespace ZVK
