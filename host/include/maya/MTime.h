#pragma once

#include <maya/MStatus.h>

/// A moment, as a number of frames of some unit.
class MTime
{
public:
    enum Unit
    {
        kInvalid,
        kHours,
        kMinutes,
        kSeconds,
        kMilliseconds,
        kGames,
        kFilm,
        kPALFrame,
        kNTSCFrame,
        kShowScan,
        kPALField,
        kNTSCField,
        k2FPS,
        k3FPS,
        k4FPS,
        k5FPS,
        k6FPS,
        k8FPS,
        k10FPS,
        k12FPS,
        k16FPS,
        k20FPS,
        k40FPS,
        k75FPS,
        k80FPS,
        k100FPS,
        k120FPS,
        k125FPS,
        k150FPS,
        k200FPS,
        k240FPS,
        k250FPS,
        k300FPS,
        k375FPS,
        k400FPS,
        k500FPS,
        k600FPS,
        k750FPS,
        k1200FPS,
        k1500FPS,
        k2000FPS,
        k3000FPS,
        k6000FPS,
        kUserDef,
        kLast
    };

    MTime() = default;
    MTime(double value, Unit unit = kFilm) : m_value(value), m_unit(unit) {}

    double value() const { return m_value; }
    double as(Unit unit) const;
    /// Keeps the moment, and so changes the value.
    MStatus setUnit(Unit unit);

    bool operator==(const MTime& other) const { return m_value == other.as(m_unit); }
    bool operator<(const MTime& other) const { return m_value < other.as(m_unit); }
    bool operator>(const MTime& other) const { return other < *this; }

    static Unit uiUnit();
    static MStatus setUIUnit(Unit unit);

private:
    double m_value = 0.0;
    Unit m_unit = kFilm;
};
