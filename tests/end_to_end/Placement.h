#pragma once

// What the placement tests share: matrices as rows, what is left of them without scale and shear, and how a take's
// samples pose the bones of a model.

#include <host/Scene.h>
#include <host/Transforms.h>

#include <ZVK/model/Instance.h>
#include <ZVK/model/Model.h>
#include <ZVK/nodes/animation/AnimCycle.h>
#include <ZVK/nodes/animation/AnimationTake.h>
#include <ZVK/nodes/geometry/Geometry.h>
#include <ZVK/nodes/transform/Bone.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace ZVK::placement
{

using Rows = std::array<MVector, 4>;

/// The stand-in's matrices follow Maya's documented transform matrix; the file's are the library's.
inline Rows RowsOf(const MMatrix& matrix)
{
    return {MVector(matrix[0]), MVector(matrix[1]), MVector(matrix[2]), MVector(matrix[3])};
}

inline Rows RowsOf(const ZMatrix& matrix)
{
    Rows rows;
    for (unsigned row = 0; row < 4; ++row)
        rows[row] = MVector(matrix.elements[row * 4], matrix.elements[row * 4 + 1], matrix.elements[row * 4 + 2]);
    return rows;
}

/// The axes of the first three rows made orthonormal in Maya's order (x, then y, then z), a mirror kept: what
/// remains of a matrix once its scale and shear are taken out.
inline Rows Orientation(Rows rows)
{
    for (unsigned axis = 0; axis < 3; ++axis)
    {
        for (unsigned above = 0; above < axis; ++above)
            rows[axis] = rows[axis] - rows[above] * (rows[axis] * rows[above]);
        rows[axis] = rows[axis].normal();
    }
    // A flattened axis is the one at right angles to the others.
    for (unsigned axis = 0; axis < 3; ++axis)
        if (rows[axis].length() < 0.5)
            rows[axis] = (rows[(axis + 1) % 3] ^ rows[(axis + 2) % 3]).normal();
    rows[3] = MVector();
    return rows;
}

inline bool IsOrthogonal(const MMatrix& matrix, double tolerance = 1e-9)
{
    const Rows rows = RowsOf(matrix);
    for (unsigned axis = 0; axis < 3; ++axis)
    {
        const MVector& next = rows[(axis + 1) % 3];
        if (std::abs(rows[axis] * next) > tolerance * (1e-12 + rows[axis].length() * next.length()))
            return false;
    }
    return true;
}

/// Whether the rows are at right angles and of one length: a rotation, a mirror and a uniform scale at most.
inline bool IsSimilarity(const MMatrix& matrix)
{
    const Rows rows = RowsOf(matrix);
    const double length = rows[0].length();
    const auto isOfLength = [&](const MVector& row) { return std::abs(row.length() - length) <= 1e-9 * length; };
    return length > 1e-6 && IsOrthogonal(matrix) && isOfLength(rows[1]) && isOfLength(rows[2]);
}

inline MVector Place(const MVector& point, const Rows& rows)
{
    return rows[0] * point.x + rows[1] * point.y + rows[2] * point.z + rows[3];
}

/// The sum of the lengths of what `Place` adds up: the size against which its rounding is measured.
inline double ReachOf(const MVector& point, const Rows& rows)
{
    return std::abs(point.x) * rows[0].length() + std::abs(point.y) * rows[1].length() +
           std::abs(point.z) * rows[2].length() + rows[3].length();
}

inline std::string Shown(const MVector& v)
{
    return std::to_string(v.x) + " " + std::to_string(v.y) + " " + std::to_string(v.z);
}

inline MVector VectorOf(const ZVector3& v)
{
    return {v.x, v.y, v.z};
}

inline bool IsPointShape(const ZBase& node)
{
    const u32 types[] = {TypeId::kMesh, TypeId::kPolygonMesh, TypeId::kParametricBase, TypeId::kLattice};
    return std::ranges::any_of(types, [&](u32 type) { return node.GetFn(type) != nullptr; });
}

/// The model's instances of shapes that have points, each with its geometry.
inline std::vector<std::pair<const ZInstance*, const ZGeometry*>> PointShapeInstances(const ZModel& model)
{
    ZArray<ZInstance*> instances;
    model.GetInstances(instances);
    std::vector<std::pair<const ZInstance*, const ZGeometry*>> found;
    for (const ZInstance* instance : instances)
        if (const auto* geometry = NodeCast<ZGeometry>(instance->GetGeometry()); geometry && IsPointShape(*geometry))
            found.emplace_back(instance, geometry);
    return found;
}

inline bool IsRootOfPlacement(host::Node& node)
{
    return node.Parents().empty() || !node.Parents().front()->Is(MFn::kTransform);
}

/// Whether `test` holds for the node or for a transform above it, up to the root of its hierarchy.
template <class Test>
bool HoldsAtOrAbove(host::Node& node, Test test)
{
    for (host::Node* at = &node; at->Is(MFn::kTransform); at = at->Parents().front())
    {
        if (test(*at))
            return true;
        if (IsRootOfPlacement(*at))
            break;
    }
    return false;
}

/// Below this node, a file without shear cannot give the scene's matrices.
inline bool HasShearAbove(host::Node& node)
{
    return HoldsAtOrAbove(node, [](host::Node& at) { return at.Vector("shear").length() > 0; });
}

inline double Determinant(const MMatrix& m)
{
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

/// A reader of version 3 places every transform within its parent: one that does not inherit then needs, below a
/// parent whose non-uniform scale it does not follow, a shear that the file cannot hold; below a parent that no
/// matrix can undo, whatever the file holds.
inline bool NeedsShearWithinParent(host::Node& node, double tolerance = 1e-9)
{
    if (node.Number("inheritsTransform") != 0.0 || IsRootOfPlacement(node))
        return false;
    const MMatrix& parent = host::WorldMatrix(*node.Parents().front());
    return std::abs(Determinant(parent)) < 1e-12 ||
           !IsOrthogonal(host::WorldMatrix(node) * parent.inverse(), tolerance);
}

inline ZArray<ZBone*> Roots(const ZModel& model)
{
    ZArray<ZBone*> roots;
    for (ZBone* bone : model.ListNodes<ZBone>())
        if (!bone->GetParent())
            roots.Append(bone);
    return roots;
}

/// The value of a stream at a frame, as many floats as it holds.
inline std::vector<float> Evaluated(const ZAnimStream& stream, float frame)
{
    std::vector<float> value(stream.GetNumFloats());
    stream.Evaluate(frame, value.data());
    return value;
}

/// Poses each bone that the take animates as its first stream has it at the frame, from its bind pose.
inline void PoseFromTake(const ZModel& model, const ZAnimationTake& take, float frame)
{
    for (ZBone* bone : model.ListNodes<ZBone>())
        bone->ResetToBindPose();
    for (const auto& animNode : take.GetAnimNodes())
    {
        auto* bone = NodeCast<ZBone>(animNode->GetNode());
        if (!bone)
            continue;
        for (const auto& attribute : animNode->GetAttributes())
        {
            const std::vector<float> value = Evaluated(*attribute->GetStreams()[0], frame);
            if (attribute->GetName() == "translate" && value.size() == 3)
                bone->SetTranslate({value[0], value[1], value[2]});
            else if (attribute->GetName() == "scale" && value.size() == 3)
                bone->SetScale({value[0], value[1], value[2]});
            else if (attribute->GetName() == "rotation" && value.size() == 4)
                bone->SetRotation({value[0], value[1], value[2], value[3]});
        }
    }
    ZBone::UpdateHierarchies(Roots(model));
}

/// Poses each bone of the cycle as its sample of that index has it, from its bind pose.
inline void PoseFromCycle(const ZModel& model, const ZAnimCycle& cycle, u32 index)
{
    for (ZBone* bone : model.ListNodes<ZBone>())
        bone->ResetToBindPose();
    for (const auto& [id, anim] : cycle.GetBoneAnims())
    {
        auto* bone = NodeCast<ZBone>(model.FindNode(id));
        if (!bone || index >= anim.translations.Size())
            continue;
        bone->SetTranslate(anim.translations[index]);
        bone->SetScale(anim.scales[index]);
        bone->SetRotation(anim.rotations[index]);
    }
    ZBone::UpdateHierarchies(Roots(model));
}

} // namespace ZVK::placement
