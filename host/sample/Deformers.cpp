#include "sample/Families.h"

#include <host/Deformers.h>
#include <host/Geometry.h>

namespace host::sample
{
namespace
{

/// Its target is a copy of the body, twice as wide at half its height.
void AddBreathing(Node& body, Node& stage)
{
    Node& inhaled = AddShape("mesh", "inhaled", &stage);
    ParentOf(inhaled).Set("translate", {3, 0, -3});
    inhaled.Edit<Mesh>() = *body.Find<Mesh>();
    Points& points = inhaled.Edit<Points>() = *body.Find<Points>();
    for (MPoint& point : points)
        if (point.y == 1)
            point = MPoint(2 * point.x, point.y, 2 * point.z);

    Animate(AddBlendTarget(AddDeformer("blendShape", "breath", body), inhaled), {{1, 0}, {12, 1}, {24, 0}});
}

/// The body's three rings, from the lowest, follow the ankle, all three joints, and the hip.
void AddBodySkin(Node& body)
{
    const SkinWeights byRing = {{0, 0.125f, 0.875f}, {0.2f, 0.7f, 0.1f}, {1, 0, 0}};
    SkinWeights weights;
    for (const MPoint& point : *body.Find<Points>())
        weights.push_back(byRing.at(static_cast<std::size_t>(point.y)));
    Bind(AddSkin("bodySkin", {&GetNode("rigHip"), &GetNode("rigKnee"), &GetNode("rigAnkle")}), body, weights);
}

/// The modeller has raised the body's middle ring by a quarter, along its sides, so that no face turns.
void AddBodyTweak(Node& body)
{
    PointOffsets waist;
    const Points& points = *body.Find<Points>();
    for (std::size_t i = 0; i < points.size(); ++i)
        if (points[i].y == 1)
            waist[static_cast<int>(i)] = MVector(0, 0.25, 0);
    AddTweak("bodyTweak", body, waist);
}

/// A grid under both kinds of cluster, a wire, a wrap, a sculpt and a jiggle deformer.
void AddCape(Node& body, Node& stage)
{
    Node& cape = AddGrid("cape", 2, 2, &stage);
    AddClusterPoints(AddCluster("jointCluster", "collar", GetNode("rigHip")), cape, {{6, 1.0f}, {7, 1.0f}, {8, 1.0f}});
    AddClusterPoints(AddCluster("cluster", "tug", AddTransform("tugHandle", &stage)), cape, {{0, 1.0f}, {1, 0.5f}});

    Node& wire = AddDeformer("wire", "hem", cape);
    AddWire(wire, AddCurve("hemWire", Basis::Open(1, 3), {{0, 0, 0}, {1, 0, 0.5}, {2, 0, 0}}, &stage),
            &AddCurve("hemBaseWire", Basis::Open(1, 3), {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, &stage), 1.5);
    Animate(wire["scale[0]"], {{1, 1}, {24, 2}});

    AddWrap("drape", cape, &body).Set("maxDistance", 2);
    Animate(AddSculpt("bulge", cape, &stage)["maximumDisplacement"], {{1, 1}, {24, 0.5}});
    AddDeformer("jiggle", "flutter", cape).Set("stiffness", 0.25);
}

/// A strip under all six nonlinear deformers.
void AddRibbon(Node& stage)
{
    Node& ribbon = AddGrid("ribbon", 1, 3, &stage);
    Animate(AddNonLinear("deformBend", "ribbonBend", ribbon, &stage)["curvature"], {{1, 0}, {24, 1}});
    AddNonLinear("deformTwist", "ribbonTwist", ribbon, &stage).Set("endAngle", Degrees(90));
    AddNonLinear("deformSquash", "ribbonSquash", ribbon, &stage).Set("factor", 0.5);
    AddNonLinear("deformFlare", "ribbonFlare", ribbon, &stage).Set("endFlareX", 2);
    AddNonLinear("deformSine", "ribbonSine", ribbon, &stage).Set("amplitude", 0.25);
    AddNonLinear("deformWave", "ribbonWave", ribbon, &stage).Set("amplitude", 0.125);
}

} // namespace

void AddDeformers()
{
    Node& stage = GetNode("stage");
    Node& body = GetNode("bodyShape");
    AddBreathing(body, stage);
    AddBodySkin(body);
    AddBodyTweak(body);
    AddCape(body, stage);
    AddRibbon(stage);
}

} // namespace host::sample
