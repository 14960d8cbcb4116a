// Every transform and every point lands in the file where the scene has it, under the options that move them.
#include "end_to_end/Placement.h"
#include "exporter/ExportFixture.h"

#include <host/Deformers.h>
#include <host/Geometry.h>
#include <host/Sample.h>

#include <ZVK/model/Instance.h>
#include <ZVK/model/Model.h>
#include <ZVK/nodes/animation/AnimCycle.h>
#include <ZVK/nodes/animation/AnimationTake.h>
#include <ZVK/nodes/constraint/PointConstraint.h>
#include <ZVK/nodes/deformer/BlendShape.h>
#include <ZVK/nodes/geometry/Geometry.h>
#include <ZVK/nodes/transform/Bone.h>
#include <maya/MAnimControl.h>

#include <functional>
#include <random>

namespace ZVK
{
namespace
{

using namespace host;
using namespace placement;

MMatrix MatrixOf(const ZMatrix& matrix)
{
    MMatrix result;
    for (unsigned row = 0; row < 4; ++row)
        for (unsigned column = 0; column < 4; ++column)
            result[row][column] = matrix.elements[row * 4 + column];
    return result;
}

/// Below this node, a reader of version 3 cannot give the scene's matrices, for it has no shear.
bool HasShearAboveInVersion3(Node& node)
{
    return HoldsAtOrAbove(node, [](Node& at) { return at.Vector("shear").length() > 0 || NeedsShearWithinParent(at); });
}

struct Options
{
    std::string text;
    bool removeScale = true;
    double scalingFactor = 1;
    int version = 4;
};

struct Scene
{
    const char* name = "";
    std::function<void()> build;
};

class Placement : public ExportFixture, public testing::WithParamInterface<std::tuple<Scene, Options>>
{
protected:
    const Options& options() const { return std::get<1>(GetParam()); }

    bool ReaderMatchesWholeMatrix(Node& node) const
    {
        return !options().removeScale && (options().version > 3 || !HasShearAboveInVersion3(node));
    }

    /// Where no ancestor has a non-uniform scale, which makes a shear that no transform without scale can hold. One
    /// that does not inherit follows no ancestor's scale, wherever the file places it.
    static bool ReaderMatchesOrientation(Node& node)
    {
        return node.Number("inheritsTransform") == 0.0 || IsRootOfPlacement(node) ||
               IsSimilarity(WorldMatrix(*node.Parents().front()));
    }

    void ExpectPlaced(const ZBone& bone, Node& node, const std::string& where) const
    {
        SCOPED_TRACE(where + " " + node.Name());
        const Rows scene = RowsOf(WorldMatrix(node));
        const Rows file = RowsOf(bone.GetWorld());
        const MVector origin = scene[3] * options().scalingFactor;
        EXPECT_LE((file[3] - origin).length(), 1e-4 * (1 + origin.length()))
            << "origin " << Shown(file[3]) << " in the scene " << Shown(origin);
        for (unsigned axis = 0; ReaderMatchesWholeMatrix(node) && axis < 3; ++axis)
            EXPECT_LE((file[axis] - scene[axis]).length(), 1e-4 * (1 + scene[axis].length())) << "row " << axis;
        if (options().removeScale && ReaderMatchesOrientation(node))
        {
            const Rows wanted = Orientation(scene);
            const Rows got = Orientation(file);
            for (unsigned axis = 0; axis < 3; ++axis)
                EXPECT_LE((got[axis] - wanted[axis]).length(), 1e-4) << "axis " << axis << " " << Shown(got[axis]);
        }
    }

    /// A point constraint's offset is a distance in its parent's space, which "-remove_scale" leaves to its own tests.
    void ExpectOffset(const ZVector3& offset, Node& constraint, const std::string& where) const
    {
        if (options().removeScale)
            return;
        const MVector wanted = constraint.Vector("offset") * options().scalingFactor;
        EXPECT_LE((MVector(offset.x, offset.y, offset.z) - wanted).length(), 1e-4 * (1 + wanted.length()))
            << where << " offset of " << constraint.Name();
    }

    /// Each of the file's transforms against the scene's of that name.
    void ExpectBonesPlaced(const ZModel& model, const std::string& where) const
    {
        for (const ZBone* bone : model.ListNodes<ZBone>())
        {
            ExpectPlaced(*bone, GetNode(bone->GetName()), where);
            if (const auto* constraint = NodeCast<ZPointConstraint>(bone); constraint && where == "chunk")
                ExpectOffset(constraint->GetOffset(), GetNode(bone->GetName()), where);
        }
    }

    /// Each point of a shape, placed by its file's transform, against the scene's world point.
    void ExpectPointsPlaced(const ZModel& model) const
    {
        for (const auto& [instance, geometry] : PointShapeInstances(model))
        {
            Node& transform = GetNode(instance->GetTransform()->GetName());
            const MMatrix world = WorldMatrix(transform);
            const Points scene = PointsOf(GetNode(geometry->GetName()));
            const ZArray<ZVector3>& points = geometry->GetPoints();
            ASSERT_EQ(points.Size(), scene.size()) << geometry->GetName();
            const Rows placedBy = RowsOf(instance->GetTransform()->GetWorld());
            for (u32 i = 0; i < points.Size(); ++i)
            {
                const MVector wanted =
                    Place(MVector(scene[i].x, scene[i].y, scene[i].z), RowsOf(world)) * options().scalingFactor;
                const MVector got = Place(MVector(points[i].x, points[i].y, points[i].z), placedBy);
                EXPECT_LE((got - wanted).length(), 1e-4 * (1 + wanted.length()))
                    << geometry->GetName() << " under " << transform.Name() << " point " << i << " " << Shown(got);
            }
        }
    }

    /// A transform's bounds are in the space that the file places it in, and hold its shapes as the file places them.
    void ExpectBoundsHoldPoints(const ZModel& model) const
    {
        for (const auto& [instance, geometry] : PointShapeInstances(model))
        {
            const ZBone& bone = *instance->GetTransform();
            const bool inParent = bone.GetParent() && (options().version <= 3 || bone.GetInheritsTransform());
            const MMatrix space = inParent ? MatrixOf(bone.GetParent()->GetWorld()) : MMatrix();
            const Rows placedBy = RowsOf(MatrixOf(bone.GetWorld()) * space.inverse());
            const MVector low(bone.GetMinBound().x, bone.GetMinBound().y, bone.GetMinBound().z);
            const MVector high(bone.GetMaxBound().x, bone.GetMaxBound().y, bone.GetMaxBound().z);
            const ZArray<ZVector3>& points = geometry->GetPoints();
            for (u32 i = 0; i < points.Size(); ++i)
            {
                const MVector point = Place(MVector(points[i].x, points[i].y, points[i].z), placedBy);
                const double slack = 1e-4 * (1 + point.length());
                for (unsigned axis = 0; axis < 3; ++axis)
                    EXPECT_TRUE(point[axis] >= low[axis] - slack && point[axis] <= high[axis] + slack)
                        << geometry->GetName() << " point " << i << " " << Shown(point) << " outside the bounds of "
                        << bone.GetName() << ": " << Shown(low) << " to " << Shown(high);
            }
        }
    }

    /// Each target point placed by its base's transform against the target's point placed by the base's world matrix:
    /// Maya blends in the base's space.
    void ExpectBlendTargetsPlaced(const ZModel& model) const
    {
        for (const ZBlendShape* blend : model.ListNodes<ZBlendShape>())
        {
            for (const auto& [instance, geometry] : PointShapeInstances(model))
            {
                if (geometry != blend->GetBaseShape())
                    continue;
                const Rows placedBy = RowsOf(instance->GetTransform()->GetWorld());
                const Rows world = RowsOf(WorldMatrix(GetNode(instance->GetTransform()->GetName())));
                for (const ZBlendShapeTarget& target : blend->GetTargetRecords())
                {
                    const Points scene = PointsOf(GetNode(target.name));
                    ASSERT_EQ(target.points.Size(), scene.size()) << target.name;
                    for (u32 i = 0; i < target.points.Size(); ++i)
                    {
                        const ZVector3& point = target.points[i];
                        const MVector wanted =
                            Place(MVector(scene[i].x, scene[i].y, scene[i].z), world) * options().scalingFactor;
                        const MVector got = Place(MVector(point.x, point.y, point.z), placedBy);
                        EXPECT_LE((got - wanted).length(), 1e-4 * (1 + wanted.length()))
                            << target.name << " point " << i << " " << Shown(got) << " in the scene " << Shown(wanted);
                    }
                }
            }
        }
    }

    /// Each frame that the take says it holds, from the start that it writes, with the bones posed by `pose` and the
    /// scene at that frame.
    template <class Pose>
    void ForEachFrame(const ZModel& model, const std::string& where, float start, u32 numFrames, Pose pose) const
    {
        ASSERT_GT(numFrames, 0U) << where;
        const MTime before = MAnimControl::currentTime();
        for (u32 i = 0; i < numFrames; ++i)
        {
            const double frame = start + static_cast<double>(i);
            pose(static_cast<float>(frame));
            SetFrame(frame);
            ExpectBonesPlaced(model, where + " frame " + std::to_string(frame));
        }
        MAnimControl::setCurrentTime(before);
    }

    void ExpectTakePlaced(const ZModel& model) const
    {
        const ZAnimationTake& take = *model.ListNodes<ZAnimationTake>()[0];
        const auto numFrames = static_cast<u32>(std::lround(take.GetEndTime() - take.GetStartTime()) + 1);
        ForEachFrame(model, "ANIMATION_TAKE", take.GetStartTime(), numFrames, [&](float frame) {
            PoseFromTake(model, take, frame);
            for (const auto& animNode : take.GetAnimNodes())
                if (NodeCast<ZPointConstraint>(animNode->GetNode()))
                    for (const auto& attribute : animNode->GetAttributes())
                        if (attribute->GetName() == "offset")
                        {
                            const std::vector<float> value = Evaluated(*attribute->GetStreams()[0], frame);
                            ExpectOffset({value[0], value[1], value[2]}, GetNode(animNode->GetNode()->GetName()),
                                         "ANIMATION_TAKE frame " + std::to_string(frame));
                        }
        });
    }

    void ExpectCyclePlaced(const ZModel& model) const
    {
        const auto& cycle = *NodeCast<ZAnimCycle>(model.GetAnimCycles()[0]);
        ForEachFrame(model, "ANIM_CYCLE", cycle.GetStartFrame(), cycle.GetNumFrames(), [&](float frame) {
            PoseFromCycle(model, cycle, static_cast<u32>(std::lround(frame - cycle.GetStartFrame())));
        });
    }
};

TEST_P(Placement, EveryTransformAndPointLandsWhereTheSceneHasIt)
{
    const auto& [scene, options] = GetParam();
    scene.build();

    // Version 3 has no ANIMATION_TAKE.
    for (const bool newTake : {true, false})
    {
        if (newTake && options.version <= 3)
            continue;
        SCOPED_TRACE(newTake ? "ANIMATION_TAKE" : "ANIM_CYCLE");
        const ZModel& model = ExportAndLoad(options.text + (newTake ? ";-zvk_new_anims=1" : ";-zvk_new_anims=0"));
        for (ZBone* bone : model.ListNodes<ZBone>())
        {
            const ZQuaternion& q = bone->GetRotation(true);
            EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1, 1e-4) << bone->GetName();
        }
        ExpectBonesPlaced(model, "chunk");
        ExpectPointsPlaced(model);
        ExpectBoundsHoldPoints(model);
        ExpectBlendTargetsPlaced(model);
        if (newTake)
            ExpectTakePlaced(model);
        else
            ExpectCyclePlaced(model);
    }
}

/// A scale of 2 about a pivot at (1, 0, 0), as centring the pivot and scaling leaves it; and a mirror.
void BuildPivotsAndMirror()
{
    SetTimeRange(1, 4);
    Node& centred = AddTransform("centred").Set("scale", {2, 2, 2}).Set("scalePivot", {1, 0, 0});
    centred.Set("rotatePivot", {1, 0, 0});
    AddTransform("inside", &centred);
    AddMesh("tile", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{0, 1, 2, 3}}, &centred);

    Node& mirror = AddTransform("mirror").Set("scale", {-1, 1, 1}).Set("translate", {0, 0, 5});
    AddTransform("across", &mirror).Set("translate", {1, 0, 0});
    AddMesh("wedge", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{0, 1, 2}, {0, 2, 3}, {0, 3, 1}}, &mirror);
    Animate(mirror["rotateY"], {{1, 0}, {4, Degrees(60)}});
}

/// Pivots, pivot translations, shear, rotate axes, the six rotate orders, non-uniform scales, a mirror and a
/// transform that does not inherit, all moving.
void BuildRichHierarchy()
{
    SetTimeRange(1, 4);
    Node* parent = nullptr;
    for (int order = 0; order < 6; ++order)
    {
        Node& node = AddTransform("link" + std::to_string(order), parent);
        node.Set("translate", {1, -0.5, 0.25 * order}).Set("rotateOrder", order);
        node.Set("rotate", Degrees(10 + 5 * order, -30, 20)).Set("rotateAxis", Degrees(5, 10 * order, -15));
        node.Set("scale", order == 3 ? MVector(-1.5, 0.75, 1.25) : MVector(1.25, 0.8, 1.5));
        node.Set("scalePivot", {0.5, -1, 0.25}).Set("rotatePivot", {-0.5, 0.75, 1});
        node.Set("scalePivotTranslate", {0.2, 0.1, -0.3}).Set("rotatePivotTranslate", {-0.1, 0.4, 0.2});
        if (order % 2 == 1)
            node.Set("shear", {0.2, -0.1, 0.3});
        Animate(node["rotateZ"], {{1, Degrees(20)}, {4, Degrees(65)}});
        Animate(node["translateX"], {{1, 1}, {4, 2}});
        if (order == 2)
            Animate(node["scaleY"], {{1, 0.8}, {4, 1.6}});
        parent = &node;
    }
    GetNode("link4").Set("inheritsTransform", false);
    AddMesh("plate", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 1}}, {{0, 1, 2, 3}}, &GetNode("link2"));
    AddCurve("cord", Basis::Open(3, 4), {{0, 0, 0}, {1, 1, 0}, {2, 0, 1}, {3, 1, 1}}, &GetNode("link3"));
    AddSurface("flap", {Basis::Open(3, 4), Basis::Open(1, 2)}, {}, &GetNode("link5"));
    AddLattice("frame", {2, 2, 2}, &GetNode("link1"));

    // Within a uniform scale, which keeps the orientation of what stands below it.
    Node& even = AddTransform("even").Set("scale", {3, 3, 3}).Set("rotate", Degrees(0, 45, 0));
    Node& odd = AddTransform("odd", &even).Set("scale", {1, 2, 0.5}).Set("scalePivot", {1, 1, 0});
    odd.Set("translate", {1, 0, 0}).Set("rotate", Degrees(30, 0, 10));
    AddMesh("slab", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 1}}, {{0, 1, 2, 3}}, &odd);
    Animate(odd["rotateX"], {{1, 0}, {4, Degrees(80)}});
}

/// Joints with orients, scale and compensation; one below a plain transform, and one that does not compensate.
void BuildJoints()
{
    SetTimeRange(1, 4);
    Node& rig = AddTransform("rig").Set("scale", {2, 2, 2}).Set("translate", {0, 1, 0});
    Node& hip = AddJoint("hip", &rig).Set("translate", {1, 0, 0}).Set("jointOrient", Degrees(0, 0, 30));
    hip.Set("scale", {1.5, 1.5, 1.5}).Set("rotate", Degrees(10, 0, 0));
    Node& knee = AddJoint("knee", &hip).Set("translate", {0, -2, 0}).Set("jointOrient", Degrees(20, 10, 0));
    knee.Set("scale", {1, 0.5, 1.25});
    Node& shin = AddJoint("shin", &hip).Set("translate", {0, 1, 0}).Set("segmentScaleCompensate", false);
    shin.Set("rotate", Degrees(0, 30, 0));
    AddJoint("ankle", &knee).Set("translate", {0, -1, 0.5});
    AddMesh("sole", {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, {{0, 1, 2, 3}}, &shin);
    Animate(hip["rotateZ"], {{1, 0}, {4, Degrees(45)}});
    Animate(knee["rotateX"], {{1, Degrees(-10)}, {4, Degrees(-70)}});
    Animate(rig["translateZ"], {{1, 0}, {4, 3}});
}

/// A parent scaled to nothing along one axis.
void BuildFlattened()
{
    SetTimeRange(1, 3);
    Node& flat = AddTransform("flat").Set("scale", {1, 0, 1}).Set("translate", {0, 2, 0});
    Node& leaf = AddTransform("leaf", &flat).Set("rotate", Degrees(30, 40, 50)).Set("translate", {1, 2, 3});
    AddTransform("tip", &leaf).Set("translate", {0, 1, 0}).Set("rotate", Degrees(0, 0, 20));
    Animate(leaf["rotateY"], {{1, Degrees(40)}, {3, Degrees(100)}});
}

/// A point constraint with an offset, on a moving transform.
void BuildConstraint()
{
    SetTimeRange(1, 4);
    Node& target = AddTransform("target").Set("translate", {3, 0, 0});
    Node& follower = AddTransform("follower").Set("scale", {2, 2, 2}).Set("rotate", Degrees(0, 30, 0));
    Node& constraint = AddConstraint("pointConstraint", "follow", follower).Set("offset", {0.5, 0, 0});
    AddTarget(constraint, target);
    Animate(follower["translateY"], {{1, 0}, {4, 2}});
}

/// A take that starts half a frame in; a turn of half a degree, which its child ten units away shows as about a
/// tenth of a unit; and turns of whole half-revolutions, whose samples alternate between q and -q.
void BuildSlowTurnsFromHalfAFrame()
{
    SetTimeRange(1.5, 4.5);
    Node& breath = AddTransform("breath").Set("translate", {0, 1, 0});
    AddTransform("fingertip", &breath).Set("translate", {10, 0, 0});
    Animate(breath["rotateY"], {{1, 0}, {5, Degrees(0.5)}});
    Animate(breath["translateX"], {{1, 0}, {5, 2}});
    Node& spin = AddTransform("spin").Set("translate", {0, 0, 4});
    AddTransform("rim", &spin).Set("translate", {1, 0, 0});
    Animate(spin["rotateY"], {{1, 0}, {5, Degrees(1440)}});
}

/// A take that starts before frame 0, at a fraction.
void BuildBeforeFrameZero()
{
    SetTimeRange(-1.5, 2);
    Node& swing = AddTransform("swing").Set("scale", {1, 2, 1});
    AddTransform("weight", &swing).Set("translate", {0, -3, 0});
    Animate(swing["rotateZ"], {{-2, Degrees(-40)}, {2, Degrees(40)}});
}

/// Transforms that do not inherit, below a non-uniform scale and one that a rotation turns.
void BuildUninherited()
{
    SetTimeRange(1, 3);
    Node& stretch = AddTransform("stretch").Set("scale", {1, 3, 2}).Set("translate", {0, 1, 0});
    AddMesh("free", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 1}}, {{0, 1, 2, 3}}, &stretch);
    Node& free = GetNode("free").Set("inheritsTransform", false).Set("translate", {1, 0, 0});
    free.Set("rotate", Degrees(0, 0, -5));
    AddTransform("freeTip", &free).Set("translate", {0, 1, 0});

    Node& turned = AddTransform("turned").Set("scale", {2, 1, 0.5}).Set("rotate", Degrees(20, 30, 40));
    AddMesh("loose", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{0, 1, 2}, {0, 2, 3}, {0, 3, 1}}, &turned);
    Node& loose = GetNode("loose").Set("inheritsTransform", false).Set("translate", {0, 2, 1});
    loose.Set("rotate", Degrees(10, -20, 30)).Set("scale", {1.5, 1, 1}).Set("rotatePivot", {0.5, 0, 0});
    AddMesh("chip", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}}, &loose);
    AddJoint("looseJoint", &loose).Set("translate", {1, 0, 0}).Set("rotate", Degrees(0, 25, 0));
    Animate(free["rotateZ"], {{1, Degrees(-5)}, {3, Degrees(25)}});
    Animate(turned["rotateY"], {{1, Degrees(30)}, {3, Degrees(70)}});
}

/// Joints below mirrors: a uniform negative scale, which a reader of version 3 undoes and Maya does not, and a joint's
/// plain one, which both undo.
void BuildJointsBelowMirrors()
{
    SetTimeRange(1, 3);
    Node& glass = AddTransform("glass").Set("scale", {-0.9813, -0.9813, -0.9813}).Set("translate", {0, 0, 1});
    Node& elbow = AddJoint("elbow", &glass).Set("rotateAxis", Degrees(0, -42, 0)).Set("translate", {1, 0, 0});
    AddJoint("wrist", &elbow).Set("translate", {0, 1, 0}).Set("jointOrient", Degrees(10, 0, 20));
    Node& flip = AddJoint("flip").Set("scale", {-1, 1, 1}).Set("rotate", Degrees(0, 0, 15));
    Node& knuckle = AddJoint("knuckle", &flip).Set("rotate", Degrees(10, 20, 30)).Set("translate", {0, 1, 0});
    knuckle.Set("jointOrient", Degrees(0, 15, 0)).Set("scale", {1, 1.5, 1});
    AddMesh("nail", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 1}}, {{0, 1, 2, 3}}, &knuckle);
    Animate(elbow["rotateZ"], {{1, 0}, {3, Degrees(50)}});
    Animate(knuckle["rotateY"], {{1, Degrees(20)}, {3, Degrees(-40)}});
}

/// Joints below mirrored joints that do not inherit, which version 3 takes from their matrices: Maya undoes their
/// channels' scale, all of whose signs are negative, where the matrix gives a mirror on one axis alone.
void BuildJointsBelowUninheritedMirrors()
{
    SetTimeRange(1, 3);
    for (const MVector& scale : {MVector(-1.5, -1.5, -1.5)})
    {
        const std::string name = scale.x == scale.y ? "even" : "uneven";
        Node& mirror = AddJoint(name + "Mirror").Set("scale", scale).Set("inheritsTransform", false);
        mirror.Set("rotate", Degrees(10, 20, 30)).Set("translate", {1, 2, 3});
        Node& inside = AddJoint(name + "Inside", &mirror).Set("translate", {1, 0.5, 0});
        inside.Set("rotate", Degrees(30, -20, 40)).Set("jointOrient", Degrees(10, 0, -30));
        AddMesh(name + "Pad", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 1}}, {{0, 1, 2, 3}}, &inside);
        Animate(inside["rotateZ"], {{1, Degrees(40)}, {3, Degrees(-20)}});
    }
}

/// Seeded scenes of the two kinds that a reader of version 3 places through a parent that it scales otherwise than
/// Maya: a transform that does not inherit, below any scale, and a joint below a joint whose scale has one size on
/// every axis but any signs. Each moves.
void BuildSeeded(unsigned seed)
{
    std::mt19937 random(seed);
    const auto between = [&](double low, double high) { return std::uniform_real_distribution(low, high)(random); };
    const auto angles = [&] { return Degrees(between(-180, 180), between(-90, 90), between(-180, 180)); };
    const auto sign = [&] { return between(0, 1) < 0.5 ? -1.0 : 1.0; };
    SetTimeRange(1, 3);

    Node& holder = AddTransform("holder").Set("rotate", angles()).Set("translate", {between(-2, 2), 1, 0});
    holder.Set("scale", {sign() * between(0.3, 3), sign() * between(0.3, 3), sign() * between(0.3, 3)});
    holder.Set("rotateOrder", static_cast<int>(between(0, 6)));
    AddMesh("stray", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{0, 1, 2}, {0, 2, 3}, {0, 3, 1}}, &holder);
    Node& stray = GetNode("stray").Set("inheritsTransform", false).Set("rotate", angles());
    stray.Set("scale", {between(0.5, 2), between(0.5, 2), between(0.5, 2)}).Set("translate", {1, between(-1, 1), 0});
    Animate(stray["rotateY"], {{1, between(-3, 3)}, {3, between(-3, 3)}});

    const double size = between(0.5, 2);
    Node& root = AddJoint("root").Set("scale", {sign() * size, sign() * size, sign() * size});
    root.Set("rotate", angles()).Set("jointOrient", angles());
    Node& limb = AddJoint("limb", &root).Set("rotateAxis", angles()).Set("jointOrient", angles());
    limb.Set("rotate", angles()).Set("translate", {between(-2, 2), 1, between(-2, 2)});
    AddJoint("digit", &limb).Set("translate", {0, 1, 0}).Set("rotate", angles());
    AddMesh("pad", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 1}}, {{0, 1, 2, 3}}, &limb);
    Animate(limb["rotateX"], {{1, between(-3, 3)}, {3, between(-3, 3)}});
    Animate(root["rotateZ"], {{1, between(-3, 3)}, {3, between(-3, 3)}});
}

/// A shear that the file holds exactly, over a mesh and a lattice.
void BuildShearOverShapes()
{
    SetTimeRange(1, 2);
    Node& sheared = AddTransform("sheared").Set("shear", {0, 0, -0.5}).Set("rotate", {0.7, 0, 0});
    AddMesh("slab", {{0.5, 0.2, -0.4}, {1, 0, 0}, {0, 1, 1}}, {{0, 1, 2}}, &sheared);
    AddLattice("cage", {2, 2, 2}, &sheared);
}

/// A blend shape whose target, an exact copy of its base, stands elsewhere; the base is turned below a non-uniform
/// scale, which no transform without scale can hold.
void BuildBlendTargetBelowATurnedScale()
{
    SetTimeRange(1, 2);
    const Points points = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Node& tall = AddTransform("tall").Set("scale", {1, 3, 1});
    Node& turned = AddTransform("turned", &tall).Set("rotate", {0, 0, 0.7});
    Node& base = AddMesh("face", points, {{0, 1, 2}}, &turned);
    Node& copy = AddMesh("faceCopy", points, {{0, 1, 2}}, &AddTransform("aside").Set("translate", {4, 0, 0}));
    Node& blend = AddNode("blendShape", "expression");
    Deform(blend, base);
    AddBlendTarget(blend, copy, 0).Set(0.5);
}

/// Shapes whose points are carried through what their transforms in the file cannot hold: below a turned non-uniform
/// scale and below a shear, each with a child that holds a shape too.
void BuildBoundsOfCarriedShapes()
{
    SetTimeRange(1, 2);
    const Points points = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}};
    Node& tall = AddTransform("tall").Set("scale", {1, 3, 0.5}).Set("rotate", {0, 0.4, 0});
    Node& turned = AddTransform("turned", &tall).Set("rotate", {0.7, 0, 0.3}).Set("translate", {1, 0, 0});
    AddMesh("leaf", points, {{0, 1, 2, 3}}, &turned);
    AddMesh("bud", points, {{0, 1, 2, 3}}, &AddTransform("stem", &turned).Set("rotate", {0, 0.5, 0}));
    Node& leaning = AddTransform("leaning").Set("shear", {0.5, 0, -0.4}).Set("scale", {2, 1, 1});
    AddMesh("plank", points, {{0, 1, 2, 3}}, &AddTransform("board", &leaning).Set("rotate", {0.3, 0.6, 0}));
}

/// A mesh, a curve, a surface and a lattice below `first`, each shown under `second` too.
void InstanceShapes(Node& first, Node& second)
{
    SetTimeRange(1, 2);
    Node& mesh = AddMesh("m", {{1, 1, 0}, {1, 0, 0}, {0, 1, 1}, {-0.5, 2, 0.25}}, {{0, 1, 2, 3}}, &first);
    Node& curve = AddCurve("c", Basis::Open(3, 4), {{0, 0, 0}, {1, 1, 0}, {2, 0, 1}, {3, 1, 1}}, &first);
    Node& surface = AddSurface("s", {Basis::Open(3, 4), Basis::Open(1, 2)}, {}, &first);
    Node& lattice = AddLattice("l", {2, 2, 2}, &first);
    for (Node* shape : {&mesh, &curve, &surface, &lattice})
        AddInstance(*shape, second);
}

/// One instance in a scale, the other in none, as "t1" and "t2" are.
void BuildInstancesOfDifferentScales()
{
    InstanceShapes(AddTransform("t1").Set("scale", {2, 3, 2}), AddTransform("t2").Set("translate", {5, 0, 0}));
}

/// One instance in a mirror, the other scaled by one.
void BuildMirroredInstance()
{
    Node& mirror = AddTransform("mirror").Set("scale", {-1, 2, 1}).Set("rotate", Degrees(0, 30, 0));
    InstanceShapes(AddTransform("plain").Set("translate", {0, 0, 3}), mirror);
}

/// One instance below a shear, which the file holds exactly, the other in a uniform scale.
void BuildShearedInstance()
{
    Node& sheared = AddTransform("sheared").Set("shear", {0.5, 0, -0.25}).Set("rotate", Degrees(20, 0, 10));
    InstanceShapes(AddTransform("even").Set("scale", {2, 2, 2}), sheared);
}

/// One instance turned below a non-uniform scale, which no transform without scale holds; the other unturned in it.
void BuildInstanceTurnedInANonUniformScale()
{
    Node& tall = AddTransform("tall").Set("scale", {1, 3, 1});
    Node& turned = AddTransform("turned", &tall).Set("rotate", {0, 0, 0.7}).Set("translate", {1, 0, 0});
    InstanceShapes(AddTransform("upright", &tall), turned);
}

/// As above, with the turned instance first: the upright one's bounds are those of its own points.
void BuildInstanceUprightBesideATurnedFirst()
{
    Node& tall = AddTransform("tall").Set("scale", {1, 3, 1});
    Node& turned = AddTransform("turned", &tall).Set("rotate", {0, 0, 0.7}).Set("translate", {1, 0, 0});
    InstanceShapes(turned, AddTransform("upright", &tall));
}

/// Both in one scale, turned apart: one placement serves both.
void BuildInstancesOfOneScale()
{
    Node& left = AddTransform("left").Set("scale", {2, 2, 2});
    InstanceShapes(left, AddTransform("right").Set("scale", {2, 2, 2}).Set("rotate", Degrees(0, 90, 0)));
}

const Scene kScenes[] = {
    {"Sample", [] { BuildSampleScene(); }},
    {"PivotsAndMirror", BuildPivotsAndMirror},
    {"RichHierarchy", BuildRichHierarchy},
    {"Joints", BuildJoints},
    {"Flattened", BuildFlattened},
    {"Constraint", BuildConstraint},
    {"SlowTurnsFromHalfAFrame", BuildSlowTurnsFromHalfAFrame},
    {"BeforeFrameZero", BuildBeforeFrameZero},
    {"Uninherited", BuildUninherited},
    {"JointsBelowMirrors", BuildJointsBelowMirrors},
    {"JointsBelowUninheritedMirrors", BuildJointsBelowUninheritedMirrors},
    {"Seeded1", [] { BuildSeeded(1); }},
    {"Seeded2", [] { BuildSeeded(2); }},
    {"Seeded3", [] { BuildSeeded(3); }},
    {"Seeded4", [] { BuildSeeded(4); }},
    {"Seeded5", [] { BuildSeeded(5); }},
    {"Seeded6", [] { BuildSeeded(6); }},
    {"ShearOverShapes", BuildShearOverShapes},
    {"BlendTargetBelowATurnedScale", BuildBlendTargetBelowATurnedScale},
    {"BoundsOfCarriedShapes", BuildBoundsOfCarriedShapes},
};

/// A joint that undoes its parent's stretch after its own turn, and a transform below it. Within its parent as the
/// file places it without scale it needs no shear; with its scale, its matrix holds one, which no joint holds.
void BuildJointUndoingAStretchAfterATurn()
{
    SetTimeRange(1, 2);
    Node& wide = AddJoint("wide").Set("scale", {1, 2, 3}).Set("rotate", Degrees(10, 20, 30));
    Node& toe = AddJoint("toe", &wide).Set("translate", {1, 0, 0}).Set("rotate", Degrees(0, 0, 40));
    Node& tip = AddTransform("tip", &toe).Set("translate", {0, 1, 0}).Set("rotate", Degrees(0, 30, 0));
    AddMesh("nail", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 1}}, {{0, 1, 2, 3}}, &tip);
    Animate(toe["rotateZ"], {{1, Degrees(40)}, {2, Degrees(70)}});
}

/// Exact only without scale.
const Scene kScenesWithoutScale[] = {
    {"JointUndoingAStretchAfterATurn", BuildJointUndoingAStretchAfterATurn},
};

const Scene kInstanceScenes[] = {
    {"InstancesOfDifferentScales", BuildInstancesOfDifferentScales},
    {"MirroredInstance", BuildMirroredInstance},
    {"ShearedInstance", BuildShearedInstance},
    {"InstanceTurnedInANonUniformScale", BuildInstanceTurnedInANonUniformScale},
    {"InstanceUprightBesideATurnedFirst", BuildInstanceUprightBesideATurnedFirst},
    {"InstancesOfOneScale", BuildInstancesOfOneScale},
};

const Options kOptions[] = {
    {"-remove_scale=1", true, 1, 4},
    {"-remove_scale=0", false, 1, 4},
    {"-remove_scale=1;-scaling_factor=2", true, 2, 4},
    {"-remove_scale=0;-scaling_factor=2", false, 2, 4},
    {"-remove_scale=1;-zvk_version=3", true, 1, 3},
    {"-remove_scale=0;-zvk_version=3;-scaling_factor=2", false, 2, 3},
    {"-compact=1;-remove_scale=1", true, 1, 4},
    {"-compact=1;-remove_scale=0;-scaling_factor=2", false, 2, 4},
    {"-compact=1;-remove_scale=1;-zvk_version=3;-scaling_factor=2", true, 2, 3},
    {"-compact=1;-remove_scale=0;-zvk_version=3", false, 1, 3},
};

/// The binary form keeps instances apart too.
const Options kBinaryOptions[] = {
    {"-ascii=0;-remove_scale=1", true, 1, 4},
    {"-ascii=0;-remove_scale=0;-scaling_factor=2", false, 2, 4},
    {"-ascii=0;-remove_scale=1;-zvk_version=3", true, 1, 3},
};

std::vector<std::tuple<Scene, Options>> Cases()
{
    std::vector<std::tuple<Scene, Options>> cases;
    for (const Scene& scene : kScenes)
        for (const Options& options : kOptions)
            cases.emplace_back(scene, options);
    for (const Scene& scene : kScenesWithoutScale)
        for (const Options& options : kOptions)
            if (options.removeScale)
                cases.emplace_back(scene, options);
    for (const Scene& scene : kInstanceScenes)
    {
        for (const Options& options : kOptions)
            cases.emplace_back(scene, options);
        for (const Options& options : kBinaryOptions)
            cases.emplace_back(scene, options);
    }
    return cases;
}

void PrintTo(const Scene& scene, std::ostream* out)
{
    *out << scene.name;
}

void PrintTo(const Options& options, std::ostream* out)
{
    *out << options.text;
}

std::string CaseName(const testing::TestParamInfo<std::tuple<Scene, Options>>& info)
{
    return std::get<0>(info.param).name + std::string("_") + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(, Placement, testing::ValuesIn(Cases()), CaseName);

} // namespace
} // namespace ZVK
