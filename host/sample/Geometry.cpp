/*
 * Builds the sample scene's meshes, curves, surfaces, lattice and cameras under the transform
 * "stage", which must exist already. AddGeometry runs one helper after another, and AddCage has to
 * follow AddSurfaces because it looks up "sailShape" to deform it. Other parts of the scene find
 * these nodes by name, so a name changed here must change there too.
 */
#include "sample/Families.h"

#include <host/Geometry.h>

#include <cmath>

namespace host::sample
{
namespace
{

/// A five-sided column of three rings, at the heights 0, 1 and 2: 15 points, ten quads, and two pentagons as caps.
void AddBody(Node& stage)
{
    constexpr int kSides = 5;
    constexpr int kRings = 3;
    constexpr double kRadius = 0.5;

    Points points;
    std::vector<Uv> fromFront;
    std::vector<Uv> fromAbove;
    std::vector<MColor> tints;
    Polygons polygons;
    for (int ring = 0; ring < kRings; ++ring)
    {
        for (int side = 0; side < kSides; ++side)
        {
            const double angle = Degrees(360.0 * side / kSides);
            // The height is the ring number itself. The deformers compare it with 1 and use it as
            // an index, so it must stay a whole number from 0 to 2.
            const MPoint& point = points.emplace_back(kRadius * std::sin(angle), ring, kRadius * std::cos(angle));
            // Moves the point into the range 0 to 1 on each axis, which works because the diameter
            // is 1: a point of ring 1 gets y = 1 / 2 = 0.5.
            const MFloatVector unit = MVector(point.x + kRadius, point.y / (kRings - 1), point.z + kRadius);
            fromFront.push_back({unit.x, unit.y});
            fromAbove.push_back({unit.x, unit.z});
            tints.emplace_back(unit.x, unit.y, unit.z);

            const int here = ring * kSides + side;
            // The remainder closes the ring: for side 4 of ring 0 the next point is 0, which makes
            // the quad 4, 0, 5, 9.
            const int next = ring * kSides + (side + 1) % kSides;
            if (ring + 1 < kRings)
                polygons.push_back({here, next, next + kSides, here + kSides});
        }
    }
    // The points of a ring run counterclockwise seen from above, so the lower cap lists them
    // backwards to face down. Both caps are written out for five sides and three rings and must
    // change with those constants.
    polygons.push_back({4, 3, 2, 1, 0});
    polygons.push_back({10, 11, 12, 13, 14});

    Node& body = AddMesh("body", points, polygons, &stage);
    SetUvs(body, "map1", fromFront);
    SetUvs(body, "detail", fromAbove);
    SetColours(body, "tint", tints);
}

/// One cube of six faces, seen under "crate" and "spareCrate".
void AddCrates(Node& stage)
{
    Node& crate =
        AddMesh("crate", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}},
                {{3, 2, 1, 0}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}}, &stage);
    // Each face uses the same four corners, so each shows the whole unit square. The 24 indices
    // are six faces of four.
    SetUvs(crate, "map1", {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
           {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3});
    ParentOf(crate).Set("translate", {-4, 0, 0}).Set("scale", {2, 2, 2});
    // Both transforms share one shape, so an edit of the mesh shows under both. At twice the size
    // the cubes span z from 0 to 2 and from 3 to 5, and do not touch.
    AddInstance(crate, AddTransform("spareCrate", &stage).Set("translate", {-4, 0, 3}).Set("scale", {2, 2, 2}));
}

void AddCurves(Node& stage)
{
    AddCurve("rope", Basis::Open(3, 5), {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}, {4, 0, 0}}, &stage);
    AddCurve("arch", Basis::Open(3, 4), {{0, 0, 2}, {0, 2, 2}, {2, 2, 2}, {2, 0, 2}}, &stage);
    // A periodic curve of degree 2 repeats its first two points at the end, so four distinct
    // points are listed as six.
    AddCurve("hoop", Basis::Periodic(2, 6), {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}, {1, 0, 0}, {0, 0, 1}},
             &stage);
}

/// A closed outline on a unit square, whose u and v are its x and y.
TrimBoundary Outline(MFnNurbsSurface::BoundaryType type, Points corners)
{
    // A curve of degree 1 closes only if it returns to its first corner: a square has five points,
    // a triangle four. At least one corner is needed.
    corners.push_back(corners.front());
    const CurveData curve = {Basis::Open(1, static_cast<int>(corners.size())), corners};
    return {type, {{curve, curve}}};
}

void AddSurfaces(Node& stage)
{
    AddSurface("sail", {Basis::Open(3, 5), Basis::Open(2, 3)}, {}, &stage);
    AddSurface("awning", {Basis::Open(3, 4), Basis::Open(3, 4)}, {}, &stage);

    // The outer outline runs counterclockwise and the hole clockwise, so the surface lies to the
    // left of both.
    const TrimRegion frame = {Outline(MFnNurbsSurface::kOuter, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}),
                              Outline(MFnNurbsSurface::kInner, {{0.25, 0.25}, {0.5, 0.75}, {0.75, 0.25}})};
    AddSurface("window", {Basis::Open(1, 2), Basis::Open(1, 2), {frame}}, {}, &stage);
}

void AddCage(Node& stage)
{
    Node& cage = AddLattice("cage", {2, 3, 2}, &stage);
    AddFfd("billow", cage, {&GetNode("sailShape")});
    cage["controlPoints[0]"].Set({-0.5, -0.5, -0.5});
    // The first key repeats the y set above, so the corner starts in place and sinks to -1.
    Animate(cage["controlPoints[0].yValue"], {{1, -0.5}, {24, -1}});
}

void AddCameras(Node& stage)
{
    Node& shot = AddShape("camera", "shot", &stage);
    ParentOf(shot).Set("translate", {0, 2, 12});
    Animate(shot["focalLength"], {{1, 35}, {24, 50}});

    // A Maya camera looks along its own negative z axis, so -90 degrees about x points it straight
    // down.
    ParentOf(AddShape("camera", "plan", &stage).Set("orthographic", true)).Set("rotate", Degrees(-90, 0, 0));
}

} // namespace

void AddGeometry()
{
    Node& stage = GetNode("stage");
    AddBody(stage);
    AddCrates(stage);
    AddCurves(stage);
    AddSurfaces(stage);
    AddCage(stage);
    AddCameras(stage);
}

} // namespace host::sample
