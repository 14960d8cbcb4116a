#pragma once

#include <maya/MSelectionList.h>
#include <maya/MString.h>
#include <maya/MTime.h>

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
};

/// The takes that the next file gets, in order. The list outlives a session, so a script may fill it before `zvkInit`.
std::vector<AnimationTake>& GetTakeList();

/// With "-anim", appends a take named after the scene file, over the time slider or from "-start" to "-end".
void AddDefaultTake();

} // namespace ZVK
