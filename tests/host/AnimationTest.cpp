/*
 * Checks that animation curves and driven keys feed plugs, tangents and matrices as expected, both
 * through the host's nodes and through the Maya API classes. The fixture resets the scene for each
 * test, which then builds nodes, animates or drives their plugs and reads the results back. The
 * current time belongs to the whole scene, so a read depends on the last SetFrame or At before it.
 * The later tests count computations and change inputs after a read, to show that kept values are
 * reused and still follow their inputs.
 */
#include <host/Builder.h>
#include <maya/MAnimControl.h>
#include <maya/MFnTransform.h>

#include <gtest/gtest.h>

#include <cmath>

using namespace host;

namespace
{

class Animation : public testing::Test
{
protected:
    Animation() { ResetScene(); }
};

// The frame stays set after the call, so a WorldMatrix read that follows belongs to the same time.
double At(double frame, Plug& plug)
{
    SetFrame(frame);
    return plug.Number();
}

/// Maya gives the direction (run, rise) as a vector of length 1.
void ExpectTangent(const MFnAnimCurve& curve, unsigned key, bool in, double run, double rise)
{
    float x = 0.0F;
    float y = 0.0F;
    EXPECT_TRUE(curve.getTangent(key, x, y, in));
    // Scaling here lets a caller state a plain slope, such as 12 a second as (1, 12).
    const double length = std::hypot(run, rise);
    EXPECT_FLOAT_EQ(x, static_cast<float>(run / length)) << key << in;
    EXPECT_FLOAT_EQ(y, static_cast<float>(rise / length)) << key << in;
}

TEST_F(Animation, CurvesDrivePlugsAndMatricesAtTheCurrentTime)
{
    Node& node = AddTransform("a");
    Animate(node["translateX"], {{0, 0}, {10, 20}, {20, 0}});
    Animate(node["translateY"], {{0, 0, 0.0}, {4, 32, 0.0}});
    Animate(node["visibility"], {{0, 0}, {10, 1}});
    // The input of this curve is a plug, not the time: at frame 12.5 translateX is 20 - 2.5 * 2 =
    // 15, so translateZ is 15 * -1/20 = -0.75.
    Drive(node["translateZ"], node["translateX"], {{0, 0}, {20, -1}});

    EXPECT_DOUBLE_EQ(At(12.5, node["tx"]), 15.0);
    EXPECT_DOUBLE_EQ(WorldMatrix(node)(3, 2), -0.75);
    EXPECT_DOUBLE_EQ(At(1, node["ty"]), 5.0); // 32 (3t^2 - 2t^3) at t = 1/4
    EXPECT_DOUBLE_EQ(WorldMatrix(node)(3, 0), 2.0);
    // A straight line would give 0.9 at frame 9, but visibility has to stay 0 until the key at 10
    // is reached.
    EXPECT_EQ(At(9, node["visibility"]), 0.0);
    EXPECT_EQ(At(10, node["visibility"]), 1.0);
}

TEST_F(Animation, ACurveGoesOnBeyondItsKeysAsItsInfinitySays)
{
    Plug& plug = AddTransform("a")["translateX"];
    Node& curve = Animate(plug, {{10, 1}, {20, 11}});
    // The keys span 10 frames and rise by 10. Linear runs on at slope 1: 1 - 2 = -1 at frame 8 and
    // 11 + 13 = 24 at 33. A cycle reads frame 8 as 18 and 33 as 13, giving 9 and 4; the relative
    // one shifts these by -10 and +20, one rise for each repeat. Oscillation mirrors frame 8 to
    // 12, giving 3, while 33 falls in the second repeat, which runs forward again, giving 4.
    const std::tuple<MFnAnimCurve::InfinityType, double, double> cases[] = {{MFnAnimCurve::kConstant, 1, 11},
                                                                            {MFnAnimCurve::kLinear, -1, 24},
                                                                            {MFnAnimCurve::kCycle, 9, 4},
                                                                            {MFnAnimCurve::kCycleRelative, -1, 24},
                                                                            {MFnAnimCurve::kOscillate, 3, 4}};
    for (const auto& [infinity, before, after] : cases)
    {
        // From the second case on, the plug has already been read, so the edit must also replace
        // values kept from the case before.
        curve.Edit<Curve>().preInfinity = curve.Edit<Curve>().postInfinity = infinity;
        EXPECT_NEAR(At(8, plug), before, 1.0e-9) << infinity;
        EXPECT_NEAR(At(33, plug), after, 1.0e-9) << infinity;
    }
}

TEST_F(Animation, KeysKeepTheirMomentWhenTheTimeUnitChanges)
{
    Plug& plug = AddTransform("a")["rotateX"];
    // The keys are given at 24 frames a second, so they lie at 0.5, 1 and 3 seconds. At 30 a
    // second key 1 reads as frame 30, and frame 60 is second 2, halfway from 6 down to 0.
    MFnAnimCurve curve(Animate(plug, {{12, 0}, {24, 6}, {72, 0}}));
    MTime::setUIUnit(MTime::kNTSCFrame);

    EXPECT_EQ(curve.name(), "a_rotateX");
    EXPECT_EQ(curve.animCurveType(), MFnAnimCurve::kAnimCurveTA);
    EXPECT_EQ(curve.time(1).value(), 30.0);
    EXPECT_EQ(MAnimControl::maxTime().value(), 30.0);
    EXPECT_DOUBLE_EQ(At(60, plug), 3.0);

    // The tangents are in seconds: the slopes of 6 over 12 and -6 over 48 frames are 12 and -3 a second.
    ExpectTangent(curve, 1, true, 1, 12);
    ExpectTangent(curve, 1, false, 1, -3);
    float x = 0.0F;
    float y = 0.0F;
    // The keys are numbered 0 to 2, so index 3 has to be reported as a failure.
    EXPECT_FALSE(curve.getTangent(3, x, y, false));
}

TEST_F(Animation, BothSidesOfAKeyWithOneSlopeHaveOneTangent)
{
    Node& node = AddTransform("a");
    // 0.25 a frame is 6 a second, whatever the pieces on either side.
    const MFnAnimCurve timed(Animate(node["translateX"], {{0, 0}, {4, 1, 0.25}, {20, 2}}));
    // The input is another plug's value, so the slope 0.5 is per unit of it and is not multiplied
    // by 24.
    const MFnAnimCurve driven(Drive(node["translateY"], node["translateX"], {{0, 0}, {1, 3, 0.5}, {5, 1}}));
    for (const bool in : {true, false})
    {
        ExpectTangent(timed, 1, in, 1, 6);
        ExpectTangent(driven, 1, in, 1, 0.5);
    }
    // Without a slope each end runs straight to its neighbour: 1 over 4 frames, and 3 over 1 unit of the driver.
    ExpectTangent(timed, 0, false, 1, 6);
    // Nothing comes before the first key, so its incoming side takes the slope of the piece that
    // follows.
    ExpectTangent(driven, 0, true, 1, 3);
}

TEST_F(Animation, TheBindPoseOfSelectedJointsHoldsUntilTheTimeIsSet)
{
    Node& keyed = AddJoint("keyed").Set("translateX", 1);
    Node& other = AddJoint("other").Set("translateX", 1);
    // The pose is recorded while both joints stand at 1. Recorded after the next two lines it
    // would hold 5, and the pose could not be told from the later values.
    RecordBindPose();
    Animate(keyed["translateX"], {{1, 5}});
    other.Set("translateX", 5);

    Select({keyed});
    GoToBindPose();
    EXPECT_EQ(WorldMatrix(keyed)(3, 0), 1.0);
    EXPECT_EQ(WorldMatrix(other)(3, 0), 5.0);

    // Setting the time to the value it already has must still bring the curve back in place of the
    // pose.
    MAnimControl::setCurrentTime(MAnimControl::currentTime());
    EXPECT_EQ(WorldMatrix(keyed)(3, 0), 5.0);
}

TEST_F(Animation, AChainsChannelsAndWorldMatricesAtOneTimeEvaluateEachCurveOnce)
{
    constexpr int kJoints = 4;
    std::vector<MDagPath> paths;
    Node* parent = nullptr;
    for (int i = 0; i < kJoints; ++i)
    {
        Node& joint = AddJoint("j" + std::to_string(i), parent).Set("translate", {1, 0, 0});
        Animate(joint["rotateZ"], {{1, 0}, {11, Degrees(90)}});
        Animate(joint["translateY"], {{1, 0}, {11, 2}});
        paths.push_back(joint.Path());
        parent = &joint;
    }
    SetFrame(6);

    // The count starts once the time is set. Four joints with two curves each allow 8
    // computations; the second pass, and the parent channels that each world matrix needs, must
    // add none.
    const unsigned long long before = Plug::Computations();
    for (int pass = 0; pass < 2; ++pass)
        for (const MDagPath& path : paths)
        {
            const MFnTransform transform(path.node());
            MQuaternion rotation;
            EXPECT_TRUE(transform.getRotation(rotation, MSpace::kTransform));
            EXPECT_DOUBLE_EQ(transform.translation(MSpace::kTransform).y, 1.0);
            path.inclusiveMatrix();
        }
    EXPECT_EQ(Plug::Computations() - before, 2U * kJoints);

    // Each joint turns 45 degrees about z: the last points along -x after 4 turns and stands at the sum of 4 steps.
    const MMatrix last = paths.back().inclusiveMatrix();
    EXPECT_NEAR(last(0, 0), -1.0, 1e-12);
    double x = 0.0;
    double y = 0.0;
    // Halfway between the keys each joint moves by (1, 1) in a frame already turned by the i
    // joints above it. Turning (1, 1) by the angle gives (cos - sin, sin + cos), so i = 2, at 90
    // degrees, adds (-1, 1).
    for (int i = 0; i < kJoints; ++i)
    {
        const double angle = Degrees(45) * i;
        x += std::cos(angle) - std::sin(angle);
        y += std::sin(angle) + std::cos(angle);
    }
    EXPECT_NEAR(last(3, 0), x, 1e-12);
    EXPECT_NEAR(last(3, 1), y, 1e-12);
}

TEST_F(Animation, AKeptValueFollowsEveryChange)
{
    Node& parent = AddTransform("parent");
    Node& child = AddTransform("child", &parent).Set("translateX", 1);
    Node& curve = Animate(parent["translateX"], {{1, 0}, {11, 10}});
    Node& other = AddTransform("other").Set("translateX", 7);
    const auto expect = [&](double parentX, double childX) {
        // The first read may have to compute, while the second can find a kept value; both must
        // give the same.
        for (int read = 0; read < 2; ++read)
        {
            EXPECT_EQ(parent["translateX"].Number(), parentX);
            EXPECT_EQ(WorldMatrix(child)(3, 0), parentX + childX);
        }
    };

    SetFrame(6);
    expect(5, 1);
    SetFrame(11);
    expect(10, 1);
    // No new time is set after this edit, so the changed key alone must make the plug and the
    // child's matrix follow.
    curve.Edit<Curve>().keys.back().value = 20;
    expect(20, 1);
    // A value set by hand wins over the connected curve until the time is set again, even to the
    // same frame.
    parent.Set("translateX", 3);
    expect(3, 1);
    SetFrame(11);
    expect(20, 1);
    Connect(other["translateX"], child["translateX"]);
    expect(20, 7);
    other.Set("translateX", 9);
    expect(20, 9);
    // Without a source the plug goes back to the 1 set on it at the start, not to the 9 it last
    // received.
    Disconnect(child["translateX"]);
    expect(20, 1);
}

TEST_F(Animation, AJointsKeptTurnsAndScalesFollowTheirChannels)
{
    Node& parent = AddJoint("parent");
    Node& joint = AddJoint("joint", &parent).Set("translate", {1, 0, 0});
    // Points are rows multiplied from the left, so row 0 of the world matrix shows where the
    // joint's x axis points.
    const auto expectAxisX = [&](double x, double y, double z) {
        const MMatrix& world = WorldMatrix(joint);
        EXPECT_NEAR(world(0, 0), x, 1e-12);
        EXPECT_NEAR(world(0, 1), y, 1e-12);
        EXPECT_NEAR(world(0, 2), z, 1e-12);
    };

    joint.Set("jointOrient", Degrees(0, 0, 90));
    expectAxisX(0, 1, 0);
    joint.Set("rotateAxis", Degrees(0, 90, 0));
    // The rotateAxis turn comes first and takes x to -z, which the jointOrient turn about z then
    // leaves alone.
    expectAxisX(0, 0, -1);
    joint.Set("jointOrient", Degrees(0, 0, 0));
    // In the order x, y, z the turn about x leaves x, which y takes to -z; in y, x, z the turn about x takes -z on to
    // y.
    joint.Set("rotateAxis", Degrees(0, 0, 0)).Set("rotate", Degrees(90, 90, 0));
    expectAxisX(0, 0, -1);
    joint.Set("rotateOrder", MEulerRotation::kYXZ);
    expectAxisX(0, 1, 0);

    // The joint undoes its parent's scale, whatever that becomes.
    joint.Set("rotate", Degrees(0, 0, 0));
    parent.Set("scale", {2, 4, 8});
    expectAxisX(1, 0, 0);
    // Only the joint's own axes are freed from the parent's scale; its offset of 1 is still
    // scaled, to 2 here and to 0.5 below.
    EXPECT_EQ(WorldMatrix(joint)(3, 0), 2.0);
    parent.Set("scale", {0.5, 1, 1});
    expectAxisX(1, 0, 0);
    EXPECT_EQ(WorldMatrix(joint)(3, 0), 0.5);
}

} // namespace
