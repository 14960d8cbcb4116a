#pragma once

#include <ZVK/support/Array.h>
#include <ZVK/support/Maths.h>

namespace ZVK
{

class ZFieldIO;

enum ZTrimBoundaryType : u32
{
    kBoundaryInner, ///< runs clockwise
    kBoundaryOuter, ///< runs anticlockwise
    kBoundarySegment,
    kBoundaryClosedSegment,
};

/// A trim curve in the surface's parameter space. Control point i is (u[i], v[i]).
struct ZTrimCurve2D
{
    ZArray<float> u;
    ZArray<float> v;
    ZArray<float> knots;
    u32 degree = 0;

    void Fields(ZFieldIO& io);
};

/// A trim curve in the surface's local space.
struct ZTrimCurve3D
{
    ZArray<ZVector3> cvs;
    ZArray<float> knots;
    u32 degree = 0;

    void Fields(ZFieldIO& io);
};

/// One edge of a boundary, in both spaces. An edge that the exporter found no curve for is empty in both.
struct ZTrimCurve
{
    /// In binary its three counts and degree and its two counts and degree; in text a curve of the word none.
    static constexpr u32 kLeastBytes = 28;
    static constexpr u32 kLeastTokens = 4;

    ZTrimCurve2D parametric;
    ZTrimCurve3D local;

    void Fields(ZFieldIO& io);
};

struct ZTrimBoundary
{
    /// In binary its curve count and its type; in text its block, which may leave out the type.
    static constexpr u32 kLeastBytes = 8;
    static constexpr u32 kLeastTokens = 5;

    ZArray<ZTrimCurve> curves;
    u32 type = kBoundaryInner; ///< a `ZTrimBoundaryType`

    void Fields(ZFieldIO& io);
};

struct ZTrimRegion
{
    /// In binary its boundary count; in text its block.
    static constexpr u32 kLeastBytes = 4;
    static constexpr u32 kLeastTokens = 5;

    ZArray<ZTrimBoundary> boundaries;

    void Fields(ZFieldIO& io);
};

/// The regions of its parameter space that a trimmed surface is cut to.
struct ZTrimData
{
    ZArray<ZTrimRegion> regions;

    void Fields(ZFieldIO& io);
};

} // namespace ZVK
