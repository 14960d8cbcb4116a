// Every transform and every point lands in the file where the scene has it, under the options that move them.
#include "end_to_end/Placement.h"
#include "exporter/ExportFixture.h"

#include <host/Geometry.h>
#include <host/Sample.h>

#include <ZVK/model/Instance.h>
#include <ZVK/model/Model.h>
#include <ZVK/nodes/animation/AnimCycle.h>
#include <ZVK/nodes/animation/AnimationTake.h>
#include <ZVK/nodes/constraint/PointConstraint.h>
#include <ZVK/nodes/geometry/Geometry.h>
#include <ZVK/nodes/transform/Bone.h>
#include <maya/MAnimControl.h>

#include <functional>

namespace ZVK
{
namespace
{

using namespace host;
using namespace placement;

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
        return !options().removeScale && (options().version > 3 || !HasShearAbove(node));
    }

    /// Where no ancestor has a non-uniform scale, which makes a shear that no transform without scale can hold.
    bool ReaderMatchesOrientation(Node& node) const
    {
        const bool inherits = node.Number("inheritsTransform") != 0.0 || options().version <= 3;
        return !inherits || IsRootOfPlacement(node) || IsSimilarity(WorldMatrix(*node.Parents().front()));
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

const Scene kScenes[] = {
    {"Sample", [] { BuildSampleScene(); }},
    {"PivotsAndMirror", BuildPivotsAndMirror},
    {"RichHierarchy", BuildRichHierarchy},
    {"Joints", BuildJoints},
    {"Flattened", BuildFlattened},
    {"Constraint", BuildConstraint},
    {"SlowTurnsFromHalfAFrame", BuildSlowTurnsFromHalfAFrame},
    {"BeforeFrameZero", BuildBeforeFrameZero},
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

std::vector<std::tuple<Scene, Options>> Cases()
{
    std::vector<std::tuple<Scene, Options>> cases;
    for (const Scene& scene : kScenes)
        for (const Options& options : kOptions)
            cases.emplace_back(scene, options);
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
