/*
 * Holds the shared list of takes and turns a take into a range of whole frames. FrameRange reads
 * the times in the current UI unit, moves them to whole frames, warns if that changes them
 * noticeably, and counts the frames with both ends included. A default take gets its times from
 * the options or the playback range.
 */
#include "scene/AnimationTake.h"

#include "scene/ExportOptions.h"
#include "support/Messages.h"

#include <maya/MAnimControl.h>
#include <maya/MFileIO.h>

#include <algorithm>
#include <cmath>

namespace ZVK
{
namespace
{

constexpr char kUntitled[] = "untitled";

AnimationTake MakeDefaultTake()
{
    AnimationTake take;
    take.name = MFileIO::currentFile();
    take.isDefault = true;
    if (const ExportOptions& options = GetExportOptions(); !options.timeline)
        take.SetRange(MTime(options.start, MTime::uiUnit()), MTime(options.end, MTime::uiUnit()));
    return take;
}

/// Towards zero. The limit keeps the number of frames between any two within an `i32`.
i32 CutToFrame(float time)
{
    constexpr float kLimit = 1e9F;
    // The limits allow a difference of at most 2,000,000,000, below the largest i32. A NaN becomes
    // the lower limit, because fmax returns its other argument, so the cast stays defined.
    return static_cast<i32>(std::fmin(std::fmax(time, -kLimit), kLimit));
}

} // namespace

AnimationTake::AnimationTake() : start(MAnimControl::minTime()), end(MAnimControl::maxTime()) {}

void AnimationTake::SetRange(const MTime& first, const MTime& second)
{
    const bool reversed = first > second;
    start = reversed ? second : first;
    end = reversed ? first : second;
}

std::string TakeChunkName(const AnimationTake& take)
{
    std::string name = take.isDefault || take.name.length() == 0 ? kUntitled : ToString(take.name);
    // The byte is taken as unsigned; as a negative char, a non-ASCII byte would count as below the
    // space and be replaced. The name walk "fast" becomes walk__fast_.
    std::ranges::replace_if(
        name, [](unsigned char c) { return c <= ' ' || c == '"'; }, '_');
    return name;
}

FrameRange::FrameRange(const AnimationTake& take)
{
    constexpr float kLargestIgnoredFraction = 0.001F;

    // A default take is built anew from the present options, so the times stored in the list entry
    // are not used.
    const AnimationTake source = take.isDefault ? MakeDefaultTake() : take;
    const float askedStart = static_cast<float>(source.start.as(MTime::uiUnit()));
    start = std::floor(askedStart);
    const float askedEnd = static_cast<float>(source.end.as(MTime::uiUnit()));
    // Measured from the frame below, whatever the sign: an end a hair past a negative frame ends there, as for a
    // positive one.
    const bool endMoves = askedEnd - std::floor(askedEnd) > kLargestIgnoredFraction;
    if (endMoves || askedStart - start > kLargestIgnoredFraction)
        ShowWarning("The animation range and fps requested do not match the data. Re-sampling is a lossy process, so "
                    "this may introduce minor errors in the ZVK data.");
    // A take from 1.5 to 10.2 becomes 1 to 11, with the warning; an end of 10.0005 is within the
    // tolerance and becomes 10.
    end = endMoves ? std::ceil(askedEnd) : std::floor(askedEnd);
    firstFrame = CutToFrame(start);
    const i32 lastFrame = CutToFrame(end);
    // Taken back from the integer, so that the end agrees with the frame count even where the
    // limit cut it.
    end = static_cast<float>(lastFrame);
    // Both ends count, so 1 to 11 gives 11 frames. An end before the start gives 0 instead of
    // wrapping round in the unsigned type.
    numFrames = static_cast<u32>(std::max(lastFrame - firstFrame + 1, 0));
}

std::vector<AnimationTake>& GetTakeList()
{
    static std::vector<AnimationTake> takes;
    return takes;
}

void AddDefaultTake()
{
    if (GetExportOptions().anim)
        GetTakeList().push_back(MakeDefaultTake());
}

} // namespace ZVK
