/*
 * Answers the animation control, file and global calls from the host's current scene. The time
 * getters convert what they read to the scene's time unit on the way out, and setUIUnit changes
 * that unit alone. The calls that set the time or read the selection ask Fails first, and return a
 * failure before they touch the scene.
 */
#include <host/Call.h>
#include <host/Scene.h>
#include <maya/MAnimControl.h>
#include <maya/MFileIO.h>
#include <maya/MGlobal.h>

#include <array>

using namespace host;

namespace
{

/// By `MTime::Unit`. The invalid and the user-defined unit count as film.
constexpr std::array<double, MTime::kLast> kFramesPerSecond = {
    24,  1.0 / 3600, 1.0 / 60, 1,   1000, 15,  24,  25,  30,   48,   50,   60,   2,    3,   4,
    5,   6,          8,        10,  12,   16,  20,  40,  75,   80,   100,  120,  125,  150, 200,
    240, 250,        300,      375, 400,  500, 600, 750, 1200, 1500, 2000, 3000, 6000, 24};

// Works on a copy, so the scene's own time keeps its unit.
MTime InSceneUnit(MTime time)
{
    time.setUnit(MTime::uiUnit());
    return time;
}

} // namespace

double MTime::as(Unit unit) const
{
    // 48 frames at 24 a second become 48 * 1 / 24 = 2 seconds. An unchanged unit skips the
    // arithmetic, and with it any rounding.
    return unit == m_unit ? m_value : m_value * kFramesPerSecond.at(unit) / kFramesPerSecond.at(m_unit);
}

MStatus MTime::setUnit(Unit unit)
{
    *this = MTime(as(unit), unit);
    return MS::kSuccess;
}

MTime::Unit MTime::uiUnit()
{
    return CurrentScene().settings.timeUnit;
}

MStatus MTime::setUIUnit(Unit unit)
{
    CurrentScene().settings.timeUnit = unit;
    return MS::kSuccess;
}

MTime MAnimControl::currentTime()
{
    return InSceneUnit(CurrentScene().CurrentTime());
}

MTime MAnimControl::minTime()
{
    return InSceneUnit(CurrentScene().settings.minTime);
}

MTime MAnimControl::maxTime()
{
    return InSceneUnit(CurrentScene().settings.maxTime);
}

MStatus MAnimControl::setCurrentTime(const MTime& time)
{
    if (Fails("MAnimControl::setCurrentTime"))
        return MS::kFailure;
    CurrentScene().SetCurrentTime(time);
    return MS::kSuccess;
}

MString MFileIO::currentFile()
{
    return ToMString(CurrentScene().settings.currentFile);
}

MStatus MGlobal::getActiveSelectionList(MSelectionList& list)
{
    if (Fails("MGlobal::getActiveSelectionList"))
        return MS::kFailure;
    list = CurrentScene().selection;
    return MS::kSuccess;
}

MStatus MGlobal::viewFrame(double frame)
{
    if (Fails("MGlobal::viewFrame"))
        return MS::kFailure;
    // The frame counts in the scene's time unit: at 24 frames a second, 48 is two seconds.
    CurrentScene().SetCurrentTime(MTime(frame, MTime::uiUnit()));
    return MS::kSuccess;
}
