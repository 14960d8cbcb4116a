#include "scene/AnimationTake.h"

#include "scene/ExportOptions.h"

#include <maya/MAnimControl.h>
#include <maya/MFileIO.h>

namespace ZVK
{

AnimationTake::AnimationTake() : start(MAnimControl::minTime()), end(MAnimControl::maxTime()) {}

void AnimationTake::SetRange(const MTime& first, const MTime& second)
{
    const bool reversed = first > second;
    start = reversed ? second : first;
    end = reversed ? first : second;
}

std::vector<AnimationTake>& GetTakeList()
{
    static std::vector<AnimationTake> takes;
    return takes;
}

void AddDefaultTake()
{
    const ExportOptions& options = GetExportOptions();
    if (!options.anim)
        return;
    AnimationTake& take = GetTakeList().emplace_back();
    take.name = MFileIO::currentFile();
    if (!options.timeline)
        take.SetRange(MTime(options.start, MTime::uiUnit()), MTime(options.end, MTime::uiUnit()));
}

} // namespace ZVK
