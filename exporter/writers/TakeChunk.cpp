/*
 * Plays a take through Maya and writes what was sampled as one chunk. Copies of the context's
 * records are prepared first, then filled frame by frame, then wrapped in writers, so the
 * context's own records take no samples. Nothing is written until sampling is over, because the
 * chunk states how many nodes are animated before it lists them.
 */
#include "writers/TakeChunk.h"

#include "output/LineWriters.h"
#include "scene/ExportContext.h"
#include "scene/FrameRate.h"
#include "writers/AnimatedNodeWriter.h"
#include "writers/Constraints.h"
#include "writers/Declarations.h"
#include "writers/Samplers.h"

#include <maya/MAnimControl.h>

namespace ZVK
{
namespace
{

using Sampler = void (*)(AnimatedNode& record);

/// A copy of one of the context's records, which takes the samples.
struct SampledNode
{
    AnimatedNode record;
    // Called once for each frame, with the record beside it.
    Sampler sample = nullptr;
};

/// Puts Maya's current time back when it ends.
class ScopedTime
{
public:
    // Copying is barred because each copy would set the time again when it ended.
    ScopedTime() = default;
    ScopedTime(const ScopedTime&) = delete;
    ScopedTime& operator=(const ScopedTime&) = delete;
    ~ScopedTime() { MAnimControl::setCurrentTime(m_time); }

private:
    // Read when the object is made, so it must be made before the time is first moved.
    MTime m_time = MAnimControl::currentTime();
};

/// A reader knows a weight by its place in the node's chunk. A constraint that became a BONE lists none.
void MatchWeightsToChunk(AnimatedNode& record, std::string_view keyword)
{
    FloatArraySeries* weights = FindSeries(record.floatArraySeries, "weights");
    if (weights && keyword.ends_with("_CONSTRAINT"))
        ListElements(*weights, CountConstraintTargets(record.node));
    else if (weights && keyword == "BLEND_SHAPE")
        ListElements(*weights, weights->elements.size());
}

/// Leaves out the nodes that a reader will not have, for it refuses a take that animates one.
std::vector<SampledNode> CopyRecords(const ExportContext& context)
{
    // This order is also the order of the animated nodes in the chunk: materials, transforms,
    // deformers, then the remaining shapes.
    const std::pair<const std::vector<AnimatedNode>&, const RecordSampler&> lists[] = {
        {context.GetMaterialAnimatedNodes(), kShaderSampler},
        {context.GetTransformAnimatedNodes(), kFieldSampler},
        {context.GetDeformerAnimatedNodes(), kDeformerSampler},
        {context.GetShapeAnimatedNodes(), kLightCameraVolumeSampler},
    };
    std::vector<SampledNode> nodes;
    for (const auto& [records, sampler] : lists)
    {
        for (const AnimatedNode& record : records)
        {
            const std::string keyword = context.FindChunkKeyword(record.node);
            if (!IsKnownChunk(record.node, keyword))
                continue;
            nodes.push_back({record, sampler.sample});
            // Works on the copy just added, not on the context's record.
            sampler.Prepare(nodes.back().record);
            MatchWeightsToChunk(nodes.back().record, keyword);
        }
    }
    return nodes;
}

void SampleFrames(std::vector<SampledNode>& nodes, const FrameRange& range, FramePoses& poses)
{
    // Locals end in reverse order, so the time goes back while `sampling` is still in force.
    const ScopedSampling sampling(poses);
    const ScopedTime time;
    for (u32 sample = 0; sample < range.numFrames; ++sample)
    {
        // The time moves before the frame begins and the samplers run, so the samples of one pass
        // belong to one moment. With the nodes in the inner loop, the take is played once however
        // many there are.
        MAnimControl::setCurrentTime(range.TimeOfSample(sample));
        poses.BeginFrame(true);
        for (SampledNode& node : nodes)
            node.sample(node.record);
    }
}

} // namespace

bool WriteAnimationTake(ExportStream& out, const AnimationTake& take)
{
    ExportContext& context = *GetExportContext();
    if (context.CollectTransforms().empty())
        return true;

    const FrameRange range(take);
    std::vector<SampledNode> nodes = CopyRecords(context);
    SampleFrames(nodes, range, context.GetPoses());

    // Only nodes with animation are kept, and the count is taken from this list: five sampled
    // nodes, two of them without animation, give `num_animated_nodes` 3.
    std::vector<AnimatedNodeWriter> writers;
    for (const SampledNode& node : nodes)
    {
        if (AnimatedNodeWriter writer(node.record); writer.HasAnimation())
            writers.push_back(std::move(writer));
    }

    const std::string name = TakeChunkName(take);
    WriteStringLine(out, "ANIMATION_TAKE", name);
    const ScopedBlock chunk(out);
    WriteLine(out, "id ", take.isDefault ? context.AcquireId(name) : context.AcquireUnnamedId());
    WriteFloatLine(out, "start_time", range.start);
    WriteFloatLine(out, "end_time", range.end);
    WriteLine(out, "fps", FramesPerSecond());
    // `SampleFrames` has returned and put the time back, so this is the time from before the
    // sampling, not that of the last frame.
    WriteFloatLine(out, "current_time", static_cast<float>(MAnimControl::currentTime().value()));
    WriteLine(out, "num_animated_nodes", writers.size());
    WriteLine(out, "num_event_tracks", 0);
    for (const AnimatedNodeWriter& writer : writers)
        writer.WriteAnimatedNode(out);
    return true;
}

} // namespace ZVK
