#pragma once

#include <ZVK/support/Number.h>

#include <maya/MSelectionList.h>
#include <maya/MString.h>
#include <maya/MTime.h>

#include <string>
#include <vector>

namespace ZVK
{

/// One stretch of animation to export.
struct AnimationTake
{
    /// Over the time slider's range.
    AnimationTake();

    /// The earlier of the two becomes the start.
    void SetRange(const MTime& first, const MTime& second);

    MString name = "untitled";
    MTime start;
    MTime end;
    MSelectionList nodes;
    bool isDefault = false; ///< not one that a script added
};

/// The name of the take's chunk, as one token. The default take's is always "untitled".
std::string TakeChunkName(const AnimationTake& take);

/// The time that a take's chunk covers, in frames of the scene's unit.
struct FrameRange
{
    /// The default take follows the time slider and the options as they are now. A start between two frames moves
    /// down to the earlier one, and an end more than a thousandth past a frame up to the later one, with a warning;
    /// an end less than that past a frame moves down to it.
    explicit FrameRange(const AnimationTake& take);

    float start = 0; ///< the first frame that is sampled
    float end = 0;   ///< the last, where the start lies before it
    // The whole frames that are sampled: none when the start lies after the end.
    i32 firstFrame = 0;
    u32 numFrames = 0;

    MTime TimeOfSample(u32 sample) const { return {static_cast<double>(firstFrame) + sample, MTime::uiUnit()}; }
};

/// The takes that the next file gets, in order. The list outlives a session, so a script may fill it before `zvkInit`.
std::vector<AnimationTake>& GetTakeList();

/// With "-anim", appends a take named after the scene file, over the time slider or from "-start" to "-end".
void AddDefaultTake();

} // namespace ZVK
