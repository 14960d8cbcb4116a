/*
 * Finds the whole number of frames per second for the time unit set in Maya's interface by
 * searching a table.
 */
#include "scene/FrameRate.h"

#include <maya/MTime.h>

#include <utility>

namespace ZVK
{
namespace
{

// A unit has a rate only if it is listed here, so a further unit needs a row of its own. Rates are
// whole numbers; kMilliseconds, for example, counts as 1000 frames per second.
constexpr std::pair<MTime::Unit, u32> kFrameRates[] = {
    {MTime::kSeconds, 1},    {MTime::kMilliseconds, 1000},
    {MTime::kGames, 15},     {MTime::kFilm, 24},
    {MTime::kPALFrame, 25},  {MTime::kNTSCFrame, 30},
    {MTime::kShowScan, 48},  {MTime::kPALField, 50},
    {MTime::kNTSCField, 60}, {MTime::k2FPS, 2},
    {MTime::k3FPS, 3},       {MTime::k4FPS, 4},
    {MTime::k5FPS, 5},       {MTime::k6FPS, 6},
    {MTime::k8FPS, 8},       {MTime::k10FPS, 10},
    {MTime::k12FPS, 12},     {MTime::k16FPS, 16},
    {MTime::k20FPS, 20},     {MTime::k40FPS, 40},
    {MTime::k75FPS, 75},     {MTime::k80FPS, 80},
    {MTime::k100FPS, 100},   {MTime::k120FPS, 120},
    {MTime::k125FPS, 125},   {MTime::k150FPS, 150},
    {MTime::k200FPS, 200},   {MTime::k240FPS, 240},
    {MTime::k250FPS, 250},   {MTime::k300FPS, 300},
    {MTime::k375FPS, 375},   {MTime::k400FPS, 400},
    {MTime::k500FPS, 500},   {MTime::k600FPS, 600},
    {MTime::k750FPS, 750},   {MTime::k1200FPS, 1200},
    {MTime::k1500FPS, 1500}, {MTime::k2000FPS, 2000},
    {MTime::k3000FPS, 3000}, {MTime::k6000FPS, 6000},
};

} // namespace

u32 FramesPerSecond()
{
    for (const auto& [unit, rate] : kFrameRates)
    {
        if (unit == MTime::uiUnit())
            return rate;
    }
    // The unit is not in the table. A caller that divides by the rate has to test for 0 first.
    return 0;
}

} // namespace ZVK
