// Scenes that no one chose: seeded random hierarchies, each exported under its own random options, read back and
// compared with the scene's world matrices and values. ZVK_RANDOM_SCENES sets the number of seeds; a failure names the
// seed, which `--gtest_filter='*RandomScenes*/<seed>'` replays.
#include "end_to_end/Placement.h"
#include "exporter/ExportFixture.h"

#include <host/Deformers.h>
#include <host/Geometry.h>

#include <ZVK/model/Instance.h>
#include <ZVK/nodes/constraint/Constraint.h>
#include <ZVK/nodes/constraint/PointConstraint.h>
#include <ZVK/nodes/deformer/BlendShape.h>
#include <maya/MAnimControl.h>

#include <cstdlib>
#include <random>
#include <sstream>

namespace ZVK
{
namespace
{

using namespace host;
using namespace placement;

/// `std::mt19937` gives the same numbers with every standard library; its distributions do not.
class Random
{
public:
    explicit Random(u32 seed) : m_engine(seed) {}

    double Uniform(double low, double high)
    {
        return low + (high - low) * (static_cast<double>(m_engine()) / 4294967296.0);
    }
    int Below(int count) { return static_cast<int>(m_engine() % static_cast<u32>(count)); }
    bool Chance(double probability) { return Uniform(0, 1) < probability; }
    MVector Vector(double low, double high) { return {Uniform(low, high), Uniform(low, high), Uniform(low, high)}; }
    template <class T>
    T& Pick(std::vector<T>& items)
    {
        return items[static_cast<std::size_t>(Below(static_cast<int>(items.size())))];
    }

private:
    std::mt19937 m_engine;
};

/// The option string, and what the checks need to know of it.
struct Options
{
    std::string text;
    bool removeScale = true;
    bool compact = false;
    double scalingFactor = 1;
    int version = 4;
    bool newTake = false;
    /// The range that the take covers, in frames.
    double start = 1;
    double end = 25;
};

/// What a user may give past a whole frame: nothing, a part of one, or a hair.
double RandomFraction(Random& random)
{
    const double fractions[] = {0, 0, 0.5, 0.25, 0.0005, 0.002};
    return fractions[random.Below(6)];
}

std::string Number(double value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

Options RandomOptions(Random& random)
{
    Options options;
    options.removeScale = random.Chance(0.5);
    options.compact = random.Chance(0.35);
    const double factors[] = {1, 1, 2, 0.5, 1.5};
    options.scalingFactor = factors[random.Below(5)];
    options.version = random.Chance(0.3) ? 3 : 4;
    options.newTake = options.version > 3 && random.Chance(0.5);
    options.start = std::floor(random.Uniform(-3, 3)) + RandomFraction(random);
    options.end = std::floor(options.start) + 1 + random.Below(4) + RandomFraction(random);
    const bool timeline = random.Chance(0.5);

    options.text = "-remove_scale=" + std::to_string(int{options.removeScale}) +
                   ";-compact=" + std::to_string(int{options.compact}) +
                   ";-scaling_factor=" + Number(options.scalingFactor) +
                   ";-zvk_version=" + std::to_string(options.version) + ";-ascii=" + std::to_string(random.Below(2)) +
                   ";-zvk_new_anims=" + std::to_string(int{options.newTake}) +
                   ";-animTakeOptions=" + (random.Chance(0.5) ? "1" : "3");
    if (timeline)
        SetTimeRange(options.start, options.end);
    else
    {
        SetTimeRange(1, 2);
        options.text += ";-timeline=0;-start=" + Number(options.start) + ";-end=" + Number(options.end);
    }
    return options;
}

/// A key before the take and one after it, so that the channel moves at every frame that it samples.
void AnimateAcross(Plug& plug, const Options& options, double from, double to)
{
    Animate(plug, {{std::floor(options.start) - 1, from}, {std::ceil(options.end) + 1, to}});
}

/// Transforms and joints up to five deep, with every part of their matrices set and some of them moving.
class SceneBuilder
{
public:
    SceneBuilder(Random& random, const Options& options) : m_random(random), m_options(options) {}

    void Build()
    {
        const int transforms = 3 + m_random.Below(5);
        for (int i = 0; i < transforms; ++i)
        {
            Node* parent = PickParent(4);
            const bool isJoint = m_random.Chance(0.4);
            Node& node =
                isJoint ? AddJoint("j" + std::to_string(i), parent) : AddTransform("t" + std::to_string(i), parent);
            Pose(node);
            Keep(node, parent);
        }
        const int shapes = 1 + m_random.Below(3);
        for (int i = 0; i < shapes; ++i)
            AddRandomShape("s" + std::to_string(i));
        for (std::size_t i = 0; i < m_meshes.size(); ++i)
            if (m_random.Chance(0.5))
                AddBlend(*m_meshes[i], "blend" + std::to_string(i));
        if (m_random.Chance(0.5))
            AddRandomConstraint("c0");
    }

private:
    /// Null, for the world, or a transform of at most `deepest` levels.
    Node* PickParent(int deepest)
    {
        std::vector<Node*> candidates = {nullptr};
        for (const auto& [node, depth] : m_depths)
            if (depth <= deepest)
                candidates.push_back(node);
        return m_random.Pick(candidates);
    }

    void Keep(Node& node, Node* parent) { m_depths.emplace_back(&node, parent ? DepthOf(*parent) + 1 : 1); }

    int DepthOf(const Node& node) const
    {
        for (const auto& [kept, depth] : m_depths)
            if (kept == &node)
                return depth;
        return 1;
    }

    MVector RandomScale()
    {
        MVector scale(1, 1, 1);
        switch (m_random.Below(6))
        {
        case 1:
            scale = MVector(1, 1, 1) * m_random.Uniform(0.5, 2);
            break;
        case 2:
            scale = m_random.Vector(0.3, 2.5);
            break;
        case 3: // a mirror, on one axis or on all
            scale = m_random.Chance(0.5) ? m_random.Vector(0.5, 2) : MVector(1, 1, 1) * m_random.Uniform(0.5, 2);
            if (m_random.Chance(0.5))
                scale = -scale;
            else
                scale[static_cast<unsigned>(m_random.Below(3))] *= -1;
            break;
        case 4: // tiny, whole or along one axis
            if (m_random.Chance(0.5))
                scale = MVector(1, 1, 1) * m_random.Uniform(0.02, 0.08);
            else
                scale[static_cast<unsigned>(m_random.Below(3))] = m_random.Uniform(0.001, 0.01);
            break;
        default:
            break;
        }
        return scale;
    }

    void Pose(Node& node)
    {
        const bool isJoint = node.Is(MFn::kJoint);
        node.Set("translate", m_random.Vector(-3, 3)).Set("rotate", m_random.Vector(-3.1, 3.1));
        node.Set("rotateOrder", m_random.Below(6)).Set("scale", RandomScale());
        if (m_random.Chance(0.3))
            node.Set("rotateAxis", m_random.Vector(-1.5, 1.5));
        if (!isJoint && m_random.Chance(0.3))
        {
            node.Set("scalePivot", m_random.Vector(-2, 2)).Set("rotatePivot", m_random.Vector(-2, 2));
            if (m_random.Chance(0.5))
                node.Set("scalePivotTranslate", m_random.Vector(-1, 1))
                    .Set("rotatePivotTranslate", m_random.Vector(-1, 1));
        }
        if (!isJoint && m_random.Chance(0.25))
            node.Set("shear", m_random.Vector(-0.6, 0.6));
        if (m_random.Chance(0.12))
            node.Set("inheritsTransform", false);
        if (isJoint && m_random.Chance(0.6))
            node.Set("jointOrient", m_random.Vector(-1.5, 1.5));
        if (isJoint && m_random.Chance(0.3))
            node.Set("segmentScaleCompensate", false);
        Animate(node);
    }

    void Animate(Node& node)
    {
        if (m_random.Chance(0.5))
        {
            const char* axis[] = {"X", "Y", "Z"};
            const std::string a = axis[m_random.Below(3)];
            AnimateAcross(node["rotate" + a], m_options, m_random.Uniform(-3, 3), m_random.Uniform(-3, 3));
        }
        if (m_random.Chance(0.3))
            AnimateAcross(node["translateY"], m_options, m_random.Uniform(-3, 3), m_random.Uniform(-3, 3));
        if (m_random.Chance(0.2))
        {
            const double scale = node.Vector("scale").z;
            AnimateAcross(node["scaleZ"], m_options, scale, scale * m_random.Uniform(0.5, 2));
        }
        if (!node.Is(MFn::kJoint) && m_random.Chance(0.05))
            AnimateAcross(node["shearXY"], m_options, 0, m_random.Uniform(-0.5, 0.5));
    }

    Points RandomPoints(int count)
    {
        Points points;
        for (int i = 0; i < count; ++i)
            points.emplace_back(m_random.Vector(-1.5, 1.5));
        return points;
    }

    void AddRandomShape(const std::string& name)
    {
        Node* parent = PickParent(4);
        Node* shape = nullptr;
        switch (m_random.Below(4))
        {
        case 0:
            shape = &AddMesh(name, RandomPoints(4), {{0, 1, 2, 3}}, parent);
            m_meshes.push_back(shape);
            break;
        case 1:
            shape = &AddCurve(name, Basis::Open(3, 5), RandomPoints(5), parent);
            break;
        case 2:
            shape = &AddSurface(name, {Basis::Open(3, 4), Basis::Open(1, 2)}, RandomPoints(8), parent);
            break;
        default:
            shape = &AddLattice(name, {2, 2, 2}, parent);
            break;
        }
        Node& transform = ParentOf(*shape);
        if (m_random.Chance(0.6))
            Pose(transform);
        Keep(transform, parent);
        if (m_random.Chance(0.3))
            if (Node* other = PickParent(4); other && other != &transform)
                AddInstance(*shape, *other);
    }

    void AddBlend(Node& base, const std::string& name)
    {
        Node& blend = AddDeformer("blendShape", name, base);
        const int targets = 1 + m_random.Below(2);
        for (int i = 0; i < targets; ++i)
        {
            Points points = *base.Find<Points>();
            for (MPoint& point : points)
                point += m_random.Vector(-0.5, 0.5);
            Node& target = AddMesh(name + "Target" + std::to_string(i), points, {{0, 1, 2, 3}}, PickParent(4));
            if (m_random.Chance(0.5))
                Pose(ParentOf(target));
            Plug& weight = AddBlendTarget(blend, target);
            if (m_random.Chance(0.7))
                AnimateAcross(weight, m_options, 0, m_random.Uniform(0.2, 1));
        }
    }

    void AddRandomConstraint(const std::string& name)
    {
        std::vector<Node*> transforms;
        for (const auto& [node, depth] : m_depths)
            transforms.push_back(node);
        const char* types[] = {"pointConstraint", "orientConstraint", "aimConstraint", "scaleConstraint",
                               "parentConstraint"};
        const std::string type = types[m_random.Below(5)];
        Node& constrained = *m_random.Pick(transforms);
        Node& constraint = AddConstraint(type, name, constrained);
        if (type != "parentConstraint")
            constraint.Set("offset", m_random.Vector(-1, 1));
        const int targets = 1 + m_random.Below(2);
        for (int i = 0; i < targets; ++i)
        {
            Node* target = m_random.Pick(transforms);
            if (target == &constrained)
                continue;
            Plug& weight = AddTarget(constraint, *target, m_random.Uniform(0.2, 1));
            if (m_random.Chance(0.5))
                AnimateAcross(weight, m_options, m_random.Uniform(0, 1), m_random.Uniform(0, 1));
        }
    }

    Random& m_random;
    const Options& m_options;
    std::vector<std::pair<Node*, int>> m_depths;
    std::vector<Node*> m_meshes;
};

/// The first and the last frame that a take of the range samples: from its start or the frame before it, to its end
/// or the frame after it when the end lies more than a thousandth past one.
std::pair<double, double> SampledFrames(double start, double end)
{
    const double last = std::floor(end) + (end - std::floor(end) > 0.001 ? 1 : 0);
    return {std::floor(start), last};
}

MMatrix WithoutScale(const MVector& scale, const MMatrix& matrix)
{
    MMatrix unscaled = matrix;
    for (unsigned row = 0; row < 3; ++row)
        for (unsigned column = 0; column < 3; ++column)
            unscaled[row][column] = std::abs(scale[row]) > 1e-12 ? matrix[row][column] / scale[row] : 0.0;
    return unscaled;
}

/// The node's placement parent in the scene, or null where it has none: a root, or a transform that does not inherit.
Node* PlacementParent(Node& node)
{
    return IsRootOfPlacement(node) ? nullptr : node.Parents().front();
}

/// The matrix of the node relative to its parent, taken from world matrices as a reader sees it; none where the
/// parent's is singular.
std::optional<MMatrix> LocalFromWorld(Node& node)
{
    if (IsRootOfPlacement(node))
        return WorldMatrix(node);
    const MMatrix& parent = WorldMatrix(*node.Parents().front());
    if (std::abs(Determinant(parent)) < 1e-12)
        return std::nullopt;
    return WorldMatrix(node) * parent.inverse();
}

/// What the checks of one node leave out, and the entry of the README's list that says why.
struct Excused
{
    bool matrix = false;
    bool orientation = false;
    bool origin = false;
};

class RandomScenes : public ExportFixture, public testing::WithParamInterface<u32>
{
protected:
    // The README's "Some poses are near, not exact", one predicate for each of its entries.

    /// "With -remove_scale, below a non-uniform scale that a rotation has turned, a transform's orientation differs
    /// from the scene's; so does that of a joint that undoes its parent's non-uniform scale after its own turn, whether
    /// or not it inherits": the frame that the node's own matrix stands in is no similarity. A joint that compensates
    /// stands in its parent's frame without the parent's scale, and in the world without it where it does not inherit.
    bool IsBelowTurnedNonUniformScale(Node& node) const
    {
        if (!m_options.removeScale || (IsRootOfPlacement(node) && !node.Is(MFn::kJoint)))
            return false;
        // A joint that does not inherit still undoes its parent's scale.
        MMatrix frame = node.Number("inheritsTransform") == 0.0 || node.Parents().empty() ||
                                !node.Parents().front()->Is(MFn::kTransform)
                            ? MMatrix()
                            : WorldMatrix(*node.Parents().front());
        if (node.Is(MFn::kJoint) && node.Number("segmentScaleCompensate") != 0.0)
            frame = WithoutScale(node.Vector("inverseScale"), frame);
        return !IsSimilarity(frame);
    }

    /// "Version 3 has no shear, so a sheared transform and all below it keep their origins but not their matrices."
    bool IsVersion3BelowShear(Node& node) const { return m_options.version <= 3 && HasShearAbove(node); }

    /// "In version 3, a joint below a parent whose scale a reader undoes and Maya does not takes that scale into its
    /// own, which is exact only where the scale is uniform or the joint's rotation keeps its axes; with -remove_scale
    /// this is a mirror above it. With -compact the joint's rotation takes it too, which is exact wherever that needs
    /// no shear": such a joint at or above the node, below a parent whose scale in the file is not uniform; with
    /// -compact, only where the matrix that the joint would hold before the reader undoes that scale has a shear.
    bool IsVersion3BelowJointTakingScale(Node& node, const ZModel& model, bool atSample) const
    {
        if (m_options.version > 3)
            return false;
        for (Node* at = &node; Node* parent = PlacementParent(*at); at = parent)
        {
            if (!at->Is(MFn::kJoint) || (parent->Is(MFn::kJoint) && at->Number("segmentScaleCompensate") != 0.0))
                continue;
            const auto* bone = NodeCast<ZBone>(model.FindNode(parent->Name()));
            if (!bone)
                continue;
            // At a sample, the parent's scale is the sampled one.
            const ZVector3& scale = bone->GetScale(!atSample);
            const bool isUniform = std::abs(scale.x - scale.y) <= 1e-6 * std::abs(scale.x) &&
                                   std::abs(scale.x - scale.z) <= 1e-6 * std::abs(scale.x);
            if (isUniform)
                continue;
            if (!m_options.compact)
                return true;
            // A mirror, which is all that -remove_scale leaves of the scale, never needs one.
            const std::optional<MMatrix> local = LocalFromWorld(*at);
            MMatrix undone;
            undone[0][0] = scale.x;
            undone[1][1] = scale.y;
            undone[2][2] = scale.z;
            if (!m_options.removeScale && local && !IsOrthogonal(*local * undone, 1e-7))
                return true;
        }
        return false;
    }

    /// "Version 3 cannot say that a transform does not inherit, so a reader places it within its parent. With
    /// -remove_scale=0, below a non-uniform scale that the transform is turned against, its matrix within the parent
    /// needs a shear: it and all below it keep their origins but not their matrices": such a transform at or above the
    /// node.
    bool IsVersion3BelowShearedNonInheriting(Node& node) const
    {
        return m_options.version <= 3 && !m_options.removeScale &&
               HoldsAtOrAbove(node, [](Node& at) { return NeedsShearWithinParent(at, 1e-7); });
    }

    /// "A joint has no shear in the file, so with -compact and -remove_scale=0 one whose matrix holds a shear, from
    /// undoing a non-uniform scale of its parent under a rotation, keeps its origin but not its matrix": such a joint
    /// at or above the node.
    bool IsCompactBelowShearedJoint(Node& node) const
    {
        if (!m_options.compact || m_options.removeScale)
            return false;
        for (Node* at = &node; at; at = PlacementParent(*at))
            if (at->Is(MFn::kJoint))
                if (const std::optional<MMatrix> local = LocalFromWorld(*at); local && !IsOrthogonal(*local, 1e-7))
                    return true;
        return false;
    }

    /// "Samples carry translation, rotation and scale alone: an animated shear, pivot or orientation keeps its value
    /// from the chunk, and the translation makes up for it at the origin only": at a sampled frame, the node or one
    /// above it has such a channel moving. Below the node that has it, the origins follow its matrix.
    Excused AnimatedShearPivotOrOrientation(Node& node) const
    {
        const char* channels[] = {
            "shear",      "rotatePivot", "scalePivot", "rotatePivotTranslate", "scalePivotTranslate",
            "rotateAxis", "jointOrient"};
        Excused excused;
        for (Node* at = &node; at; at = PlacementParent(*at))
            for (const char* channel : channels)
                if (Plug* plug = at->FindPlug(channel))
                    for (std::size_t i = 0; i < plug->ChildCount(); ++i)
                        if (plug->Child(i).Source())
                        {
                            excused.matrix = excused.orientation = true;
                            excused.origin = excused.origin || at != &node;
                        }
        return excused;
    }

    Excused ExcusedFor(Node& node, const ZModel& model, bool atSample) const
    {
        Excused excused = atSample ? AnimatedShearPivotOrOrientation(node) : Excused{};
        const bool inexactMatrix = IsVersion3BelowShear(node) ||
                                   IsVersion3BelowJointTakingScale(node, model, atSample) ||
                                   IsCompactBelowShearedJoint(node) || IsVersion3BelowShearedNonInheriting(node);
        excused.matrix = excused.matrix || inexactMatrix;
        excused.orientation = excused.orientation || inexactMatrix || IsBelowTurnedNonUniformScale(node);
        return excused;
    }

    /// Bounds for the rounding of each row of the node's world matrix: what its parent's rows can add to it.
    std::array<double, 4> Reach(Node& node) const
    {
        std::array<double, 4> above = {1, 1, 1, 0};
        MMatrix matrix = LocalMatrix(node);
        // Nothing above a transform that does not inherit enters its world matrix, but where version 3 places it
        // within its parent: then its matrix in the file is its world matrix over the parent's.
        const bool inherits = node.Number("inheritsTransform") != 0.0;
        const std::optional<MMatrix> fromWorld = LocalFromWorld(node);
        if (Node* parent = PlacementParent(node); parent && (inherits || (m_options.version <= 3 && fromWorld)))
        {
            above = Reach(*parent);
            if (!inherits)
                matrix = *fromWorld;
        }
        const double longest = std::max({above[0], above[1], above[2]});
        const Rows local = RowsOf(matrix);
        std::array<double, 4> reach{};
        for (unsigned row = 0; row < 3; ++row)
            reach[row] = local[row].length() * longest;
        double pivots = 0;
        for (const char* pivot : {"rotatePivot", "scalePivot", "rotatePivotTranslate", "scalePivotTranslate"})
            if (node.FindPlug(pivot))
                pivots += node.Vector(pivot).length();
        reach[3] = (local[3].length() + pivots) * longest + above[3];
        return reach;
    }

    /// What the reader sums for a bone's origin: its own translation through its parent's rows in the file, which are
    /// far from the scene's where the file's parent holds a scale that the scene's does not.
    static double OriginReachInFile(const ZBone& bone)
    {
        const ZBone* parent = bone.GetParent();
        const double translation = RowsOf(bone.GetLocal())[3].length();
        if (!parent)
            return translation;
        const Rows above = RowsOf(parent->GetWorld());
        return translation * std::max({above[0].length(), above[1].length(), above[2].length()}) +
               OriginReachInFile(*parent);
    }

    void ExpectPlaced(const ZBone& bone, Node& node, const ZModel& model, bool atSample, const std::string& where) const
    {
        const Excused excused = ExcusedFor(node, model, atSample);
        const std::array<double, 4> reach = Reach(node);
        const Rows scene = RowsOf(WorldMatrix(node));
        const Rows file = RowsOf(bone.GetWorld());
        const MVector origin = scene[3] * m_options.scalingFactor;
        if (!excused.origin)
        {
            const double sum = std::max(reach[3] * m_options.scalingFactor, OriginReachInFile(bone));
            EXPECT_LE((file[3] - origin).length(), kTolerance * (sum + 1e-3 * m_options.scalingFactor))
                << where << " " << node.Name() << ": origin " << Shown(file[3]) << ", in the scene " << Shown(origin);
        }
        for (unsigned axis = 0; !m_options.removeScale && !excused.matrix && axis < 3; ++axis)
        {
            EXPECT_LE((file[axis] - scene[axis]).length(), kTolerance * reach[axis] + 1e-9)
                << where << " " << node.Name() << ": row " << axis << " " << Shown(file[axis]) << ", in the scene "
                << Shown(scene[axis]);
        }
        if (m_options.removeScale && !excused.orientation)
        {
            const Rows wanted = Orientation(scene);
            const Rows got = Orientation(file);
            for (unsigned axis = 0; axis < 3; ++axis)
            {
                // A row shortened by cancellation turns by what its rounding leaves.
                const double length = scene[axis].length();
                if (length < 1e-6 * reach[axis])
                    return;
                EXPECT_LE((got[axis] - wanted[axis]).length(), kTolerance * (1 + reach[axis] / length))
                    << where << " " << node.Name() << ": axis " << axis << " " << Shown(got[axis]) << ", in the scene "
                    << Shown(wanted[axis]);
            }
        }
    }

    void ExpectBonesPlaced(const ZModel& model, bool atSample, const std::string& where) const
    {
        for (const ZBone* bone : model.ListNodes<ZBone>())
        {
            Node& node = GetNode(bone->GetName());
            ExpectPlaced(*bone, node, model, atSample, where);
            const auto* constraint = NodeCast<ZPointConstraint>(bone);
            if (constraint && !atSample)
                ExpectOffset(VectorOf(constraint->GetOffset()), node, where);
        }
    }

    /// A point constraint's offset is a distance in its parent's space; under "-remove_scale" it takes a scale that
    /// the placement tests leave to its own.
    void ExpectOffset(const MVector& offset, Node& constraint, const std::string& where) const
    {
        if (m_options.removeScale)
            return;
        const MVector wanted = constraint.Vector("offset") * m_options.scalingFactor;
        EXPECT_LE((offset - wanted).length(), kTolerance * (1 + wanted.length()))
            << where << " offset of " << constraint.Name() << " " << Shown(offset);
    }

    /// Points as the file places them against the scene's points in the world of `transform`.
    void ExpectPointsAt(const ZArray<ZVector3>& points, const Points& scene, const ZBone& placedBy, Node& transform,
                        const std::string& what) const
    {
        ASSERT_EQ(points.Size(), scene.size()) << what;
        const Rows world = RowsOf(WorldMatrix(transform));
        const Rows file = RowsOf(placedBy.GetWorld());
        const std::array<double, 4> reach = Reach(transform);
        for (u32 i = 0; i < points.Size(); ++i)
        {
            const MVector point(scene[i].x, scene[i].y, scene[i].z);
            const MVector wanted = Place(point, world) * m_options.scalingFactor;
            const MVector got = Place(VectorOf(points[i]), file);
            const double size = std::abs(point.x) * reach[0] + std::abs(point.y) * reach[1] +
                                std::abs(point.z) * reach[2] + reach[3] + 1e-3;
            EXPECT_LE((got - wanted).length(), kTolerance * size * m_options.scalingFactor)
                << what << " under " << transform.Name() << " point " << i << " " << Shown(got) << ", in the scene "
                << Shown(wanted);
        }
    }

    /// Every point of every instance of a shape, and every point of a blend shape's targets as its base is placed.
    void ExpectPointsPlaced(const ZModel& model) const
    {
        for (const auto& [instance, geometry] : PointShapeInstances(model))
        {
            Node& transform = GetNode(instance->GetTransform()->GetName());
            ExpectPointsAt(geometry->GetPoints(), PointsOf(GetNode(geometry->GetName())), *instance->GetTransform(),
                           transform, geometry->GetName());
            for (const ZBlendShape* blend : model.ListNodes<ZBlendShape>())
                if (blend->GetBaseShape() == geometry)
                    for (const ZBlendShapeTarget& target : blend->GetTargetRecords())
                        ExpectPointsAt(target.points, PointsOf(GetNode(target.name)), *instance->GetTransform(),
                                       transform, std::string(blend->GetName()) + " target " + target.name);
        }
    }

    static bool HoldsShapes(const ZBone& bone)
    {
        ZArray<ZInstance*> instances;
        bone.GetInstances(instances);
        for (const ZInstance* instance : instances)
            if (const auto* geometry = NodeCast<ZGeometry>(instance->GetGeometry());
                geometry && IsPointShape(*geometry))
                return true;
        ZArray<ZBone*> children;
        bone.GetChildren(children);
        return std::ranges::any_of(children, [](const ZBone* child) { return HoldsShapes(*child); });
    }

    /// A bone's bounds, in its parent's space, hold the points of its shapes and the bounds of its children as its
    /// local matrix in the file places them.
    void ExpectBoundsHold(const ZModel& model) const
    {
        for (const ZBone* bone : model.ListNodes<ZBone>())
        {
            const MVector low = VectorOf(bone->GetMinBound());
            const MVector high = VectorOf(bone->GetMaxBound());
            const Rows local = RowsOf(bone->GetLocal());
            const auto expectHeld = [&](const MVector& point, const std::string& what) {
                const MVector placed = Place(point, local);
                const double slack = kTolerance * (ReachOf(point, local) + (high - low).length() + 1e-3);
                for (unsigned axis = 0; axis < 3; ++axis)
                    EXPECT_TRUE(placed[axis] >= low[axis] - slack && placed[axis] <= high[axis] + slack)
                        << bone->GetName() << " bounds " << Shown(low) << " to " << Shown(high) << " do not hold "
                        << what << " at " << Shown(placed);
            };
            ZArray<ZInstance*> instances;
            bone->GetInstances(instances);
            for (const ZInstance* instance : instances)
                if (const auto* geometry = NodeCast<ZGeometry>(instance->GetGeometry());
                    geometry && IsPointShape(*geometry))
                    for (u32 i = 0; i < geometry->GetPoints().Size(); ++i)
                        expectHeld(VectorOf(geometry->GetPoints()[i]),
                                   std::string(geometry->GetName()) + " point " + std::to_string(i));
            ZArray<ZBone*> children;
            bone->GetChildren(children);
            for (const ZBone* child : children)
            {
                if (!HoldsShapes(*child))
                    continue;
                const MVector childLow = VectorOf(child->GetMinBound());
                const MVector childHigh = VectorOf(child->GetMaxBound());
                for (int corner = 0; corner < 8; ++corner)
                    expectHeld({(corner & 1) ? childHigh.x : childLow.x, (corner & 2) ? childHigh.y : childLow.y,
                                (corner & 4) ? childHigh.z : childLow.z},
                               std::string("a corner of ") + child->GetName());
            }
        }
    }

    /// The scene's value of a sampled array element that the file names by its node and attribute; none for others.
    static std::optional<double> SceneElement(const ZBase& node, const std::string& attribute, u32 index)
    {
        if (attribute != "weights")
            return std::nullopt;
        const std::string element = "[" + std::to_string(index) + "]";
        if (NodeCast<ZBlendShape>(&node))
            return GetNode(node.GetName())["weight" + element].Number();
        if (NodeCast<ZConstraint>(&node))
            return GetNode(node.GetName())["target" + element + ".targetWeight"].Number();
        return std::nullopt;
    }

    /// The streams of everything but bones against the scene at the frame: array weights and point constraints'
    /// offsets.
    void ExpectStreamsAt(const ZAnimationTake& take, double frame, const std::string& where) const
    {
        for (const auto& animNode : take.GetAnimNodes())
        {
            const ZBase* node = animNode->GetNode();
            if (!node)
                continue;
            for (const auto& attribute : animNode->GetAttributes())
                for (const auto& stream : attribute->GetStreams())
                {
                    if (stream->GetStreamType() == kStreamCurves)
                        continue;
                    const std::vector<float> value = Evaluated(*stream, static_cast<float>(frame));
                    const std::string what = where + " " + node->GetName() + " " + attribute->GetName();
                    if (attribute->GetName() == "offset" && NodeCast<ZPointConstraint>(node) && value.size() == 3)
                        ExpectOffset({value[0], value[1], value[2]}, GetNode(node->GetName()), what);
                    if (attribute->GetValueKind() != kValueFloatArray)
                        continue;
                    for (u32 i = 0; i < value.size(); ++i)
                    {
                        if (const std::optional<double> wanted = SceneElement(*node, attribute->GetName(), i))
                        {
                            EXPECT_NEAR(value[i], *wanted, 1e-5) << what << "[" << i << "]";
                        }
                    }
                }
        }
    }

    void ExpectTake(const ZModel& model, const std::pair<double, double>& frames) const
    {
        const auto takes = model.ListNodes<ZAnimationTake>();
        ASSERT_EQ(takes.Size(), 1U);
        const ZAnimationTake& take = *takes[0];
        EXPECT_EQ(take.GetStartTime(), frames.first) << "start_time";
        EXPECT_EQ(take.GetEndTime(), frames.second) << "end_time";
        const auto count = static_cast<u32>(frames.second - frames.first + 1);
        for (const auto& animNode : take.GetAnimNodes())
            for (const auto& attribute : animNode->GetAttributes())
                for (const auto& stream : attribute->GetStreams())
                {
                    if (const auto* sampled = dynamic_cast<const ZSampledStream*>(stream.get()))
                    {
                        EXPECT_EQ(sampled->GetNumSamples(), count)
                            << animNode->GetNode()->GetName() << " " << attribute->GetName();
                    }
                }
        for (double frame = frames.first; frame <= frames.second; ++frame)
        {
            PoseFromTake(model, take, static_cast<float>(frame));
            SetFrame(frame);
            const std::string where = "ANIMATION_TAKE frame " + Number(frame);
            ExpectBonesPlaced(model, true, where);
            ExpectStreamsAt(take, frame, where);
        }
    }

    void ExpectCycle(const ZModel& model, const std::pair<double, double>& frames) const
    {
        ASSERT_EQ(model.GetAnimCycles().Size(), 1U);
        const auto& cycle = *NodeCast<ZAnimCycle>(model.GetAnimCycles()[0]);
        EXPECT_EQ(cycle.GetStartFrame(), frames.first) << "ANIM_CYCLE start";
        EXPECT_EQ(cycle.GetNumFrames(), static_cast<u32>(frames.second - frames.first + 1)) << "ANIM_CYCLE frames";
        for (u32 index = 0; index < cycle.GetNumFrames(); ++index)
        {
            const double frame = double{cycle.GetStartFrame()} + index;
            PoseFromCycle(model, cycle, index);
            SetFrame(frame);
            ExpectBonesPlaced(model, true, "ANIM_CYCLE frame " + Number(frame));
        }
    }

    static constexpr double kTolerance = 1e-4;
    Options m_options;
};

TEST_P(RandomScenes, LandWhereTheSceneHasThem)
{
    Random random(GetParam());
    m_options = RandomOptions(random);
    SceneBuilder(random, m_options).Build();
    SCOPED_TRACE("seed " + std::to_string(GetParam()) + " options " + m_options.text + " range " +
                 Number(m_options.start) + " to " + Number(m_options.end));

    const ZModel& model = ExportAndLoad(m_options.text);
    for (ZBone* bone : model.ListNodes<ZBone>())
    {
        const ZQuaternion& q = bone->GetRotation(true);
        EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1, 1e-4) << bone->GetName();
    }
    const MTime before = MAnimControl::currentTime();
    ExpectBonesPlaced(model, false, "chunk");
    ExpectPointsPlaced(model);
    ExpectBoundsHold(model);
    const std::pair<double, double> frames = SampledFrames(m_options.start, m_options.end);
    if (m_options.newTake)
        ExpectTake(model, frames);
    else
        ExpectCycle(model, frames);
    MAnimControl::setCurrentTime(before);
}

/// `make test` runs as many as take the time of a few hand-made scenes; ZVK_RANDOM_SCENES=5000 runs that many.
u32 SeedCount()
{
    const char* count = std::getenv("ZVK_RANDOM_SCENES");
    return count ? static_cast<u32>(std::strtoul(count, nullptr, 10)) : 25;
}

INSTANTIATE_TEST_SUITE_P(, RandomScenes, testing::Range(0U, SeedCount()),
                         [](const testing::TestParamInfo<u32>& info) { return std::to_string(info.param); });

/// Seeds beyond those that each found a fault once: a take's end past a negative frame, a tiny scale sampled, a
/// mirrored joint taken from its matrix above a joint, a joint bounded where the file places it otherwise than the
/// scene, and rows and origins measured by what the reader sums.
INSTANTIATE_TEST_SUITE_P(Found, RandomScenes, testing::Values(156U, 3115U, 1686U, 2345U, 295U, 1928U),
                         [](const testing::TestParamInfo<u32>& info) { return std::to_string(info.param); });

} // namespace
} // namespace ZVK
