#pragma once

#include <maya/MTime.h>

/// The current time and the time slider's range, all given in `MTime::uiUnit`.
class MAnimControl
{
public:
    static MTime currentTime();
    static MTime minTime();
    static MTime maxTime();
    static MStatus setCurrentTime(const MTime& time);
};
