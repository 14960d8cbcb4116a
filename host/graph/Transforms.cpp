#include <host/Points.h>
#include <host/Scene.h>
#include <host/Transforms.h>
#include <maya/MEulerRotation.h>

#include <array>
#include <bit>
#include <cstdint>
#include <optional>

namespace host
{
namespace
{

/// A result, and the scene's revision at which it was computed.
template <class T>
struct Cached
{
    template <class Compute>
    const T& Get(Compute compute)
    {
        if (revision != CurrentScene().Revision())
        {
            value = compute();
            revision = CurrentScene().Revision();
        }
        return value;
    }

    T value;
    unsigned long long revision = 0;
};

/// The bits of a vector and of a number beside it. Equal bits give equal results, which equal values do not: 0 and -0
/// are equal, and a NaN is equal to nothing.
using Bits = std::array<std::uint64_t, 4>;

Bits BitsOf(const MVector& vector, double beside = 0.0)
{
    return {std::bit_cast<std::uint64_t>(vector.x), std::bit_cast<std::uint64_t>(vector.y),
            std::bit_cast<std::uint64_t>(vector.z), std::bit_cast<std::uint64_t>(beside)};
}

/// A result, and the bits of what it was computed from: what stays as it was costs nothing the next time.
template <class T>
struct Remembered
{
    template <class Compute>
    const T& Get(const Bits& from, Compute compute)
    {
        if (!isKept || from != source)
        {
            value = compute();
            source = from;
            isKept = true;
        }
        return value;
    }

    T value = {};
    Bits source = {};
    bool isKept = false;
};

/// The plugs of a vector's three numbers.
class VectorPlugs
{
public:
    VectorPlugs(Node& node, std::string_view name)
        : m_plugs{&node[name].Child(0), &node[name].Child(1), &node[name].Child(2)}
    {
    }

    MVector Get() const { return {m_plugs[0]->Number(), m_plugs[1]->Number(), m_plugs[2]->Number()}; }

private:
    std::array<Plug*, 3> m_plugs;
};

/// What a transform's matrix is made of, found once: a name costs a search, and a node keeps its plugs while it lives.
struct MatrixPlugs
{
    explicit MatrixPlugs(Node& node)
        : scale(node, "scale"), rotate(node, "rotate"), rotateAxis(node, "rotateAxis"), translate(node, "translate"),
          rotateOrder(&node["rotateOrder"]), inheritsTransform(&node["inheritsTransform"])
    {
    }

    VectorPlugs scale;
    VectorPlugs rotate;
    VectorPlugs rotateAxis;
    VectorPlugs translate;
    Plug* rotateOrder;
    Plug* inheritsTransform;
};

struct JointPlugs
{
    explicit JointPlugs(Node& joint)
        : jointOrient(joint, "jointOrient"), inverseScale(joint, "inverseScale"),
          segmentScaleCompensate(&joint["segmentScaleCompensate"])
    {
    }

    VectorPlugs jointOrient;
    VectorPlugs inverseScale;
    Plug* segmentScaleCompensate;
};

struct PivotPlugs
{
    explicit PivotPlugs(Node& node)
        : scalePivot(node, "scalePivot"), rotatePivot(node, "rotatePivot"), shear(node, "shear"),
          scalePivotTranslate(node, "scalePivotTranslate"), rotatePivotTranslate(node, "rotatePivotTranslate")
    {
    }

    VectorPlugs scalePivot;
    VectorPlugs rotatePivot;
    VectorPlugs shear;
    VectorPlugs scalePivotTranslate;
    VectorPlugs rotatePivotTranslate;
};

struct Results
{
    Cached<MMatrix> local;
    Cached<MMatrix> world;
    Cached<MBoundingBox> bounds;
    Remembered<MQuaternion> rotation;
    Remembered<MQuaternion> rotateAxis;
    Remembered<MQuaternion> jointOrient;
    Remembered<MMatrix> inverseScaling;
    std::optional<MatrixPlugs> plugs;
    std::optional<JointPlugs> jointPlugs;
    std::optional<PivotPlugs> pivotPlugs;
};

template <class Plugs>
const Plugs& Found(std::optional<Plugs>& plugs, Node& node)
{
    if (!plugs)
        plugs.emplace(node);
    return *plugs;
}

MMatrix Scaling(const MVector& scale)
{
    MMatrix matrix;
    for (unsigned axis = 0; axis < 3; ++axis)
        matrix[axis][axis] = scale[axis];
    return matrix;
}

MMatrix Shearing(const MVector& shear)
{
    MMatrix matrix;
    matrix[1][0] = shear.x;
    matrix[2][0] = shear.y;
    matrix[2][1] = shear.z;
    return matrix;
}

/// The matrix, followed by a translation.
MMatrix Moved(MMatrix matrix, const MVector& offset)
{
    for (unsigned axis = 0; axis < 3; ++axis)
        matrix[3][axis] += offset[axis];
    return matrix;
}

MEulerRotation::RotationOrder RotateOrderOf(double order)
{
    const bool isKnown = order >= double{MEulerRotation::kXYZ} && order <= double{MEulerRotation::kZYX};
    return isKnown ? static_cast<MEulerRotation::RotationOrder>(static_cast<int>(order)) : MEulerRotation::kXYZ;
}

const MQuaternion& QuaternionOf(Remembered<MQuaternion>& kept, const MVector& angles,
                                MEulerRotation::RotationOrder order = MEulerRotation::kXYZ)
{
    return kept.Get(BitsOf(angles, static_cast<double>(order)),
                    [&] { return MEulerRotation(angles, order).asQuaternion(); });
}

/// The rotate axis, then the rotation.
MQuaternion Turn(Results& results, const MatrixPlugs& plugs)
{
    return QuaternionOf(results.rotateAxis, plugs.rotateAxis.Get()) *
           QuaternionOf(results.rotation, plugs.rotate.Get(), RotateOrderOf(plugs.rotateOrder->Number()));
}

MMatrix JointMatrix(Results& results, const MatrixPlugs& plugs, const JointPlugs& joint)
{
    MMatrix matrix = Scaling(plugs.scale.Get()) *
                     (Turn(results, plugs) * QuaternionOf(results.jointOrient, joint.jointOrient.Get())).asMatrix();
    if (joint.segmentScaleCompensate->Number() != 0.0)
    {
        const MVector inverseScale = joint.inverseScale.Get();
        matrix *= results.inverseScaling.Get(BitsOf(inverseScale), [&] { return Scaling(inverseScale).inverse(); });
    }
    return Moved(matrix, plugs.translate.Get());
}

MMatrix TransformMatrix(Results& results, const MatrixPlugs& plugs, const PivotPlugs& pivots)
{
    const MVector scalePivot = pivots.scalePivot.Get();
    const MVector rotatePivot = pivots.rotatePivot.Get();

    MMatrix matrix = Moved({}, -scalePivot) * Scaling(plugs.scale.Get()) * Shearing(pivots.shear.Get());
    matrix =
        Moved(matrix, scalePivot + pivots.scalePivotTranslate.Get() - rotatePivot) * Turn(results, plugs).asMatrix();
    return Moved(matrix, rotatePivot + pivots.rotatePivotTranslate.Get() + plugs.translate.Get());
}

MBoundingBox ShapeBounds(Node& shape)
{
    MBoundingBox box;
    for (const MPoint& point : PointsOf(shape))
        box.expand(point);
    if (shape.Is(MFn::kLocator))
        for (const double side : {-1.0, 1.0})
            box.expand(shape.Vector("localPosition") + shape.Vector("localScale") * side);
    return box;
}

MBoundingBox TransformBounds(Node& transform)
{
    MBoundingBox box;
    for (Node* child : transform.Children())
        if (child->Number("intermediateObject") == 0.0)
            box.expand(Bounds(*child));
    box.transformUsing(LocalMatrix(transform));
    return box;
}

} // namespace

MEulerRotation::RotationOrder RotateOrder(Node& transform)
{
    return RotateOrderOf(transform.Number("rotateOrder"));
}

MQuaternion Rotation(Node& transform)
{
    return QuaternionOf(transform.Cache<Results>().rotation, transform.Vector("rotate"), RotateOrder(transform));
}

MQuaternion Orientation(Node& transform, std::string_view attribute)
{
    return MEulerRotation(transform.Vector(attribute)).asQuaternion();
}

const MMatrix& LocalMatrix(Node& node)
{
    if (!node.Is(MFn::kTransform))
        return MMatrix::identity;
    Results& results = node.Cache<Results>();
    return results.local.Get([&] {
        const MatrixPlugs& plugs = Found(results.plugs, node);
        return node.Is(MFn::kJoint) ? JointMatrix(results, plugs, Found(results.jointPlugs, node))
                                    : TransformMatrix(results, plugs, Found(results.pivotPlugs, node));
    });
}

MMatrix WorldMatrixBelow(const MMatrix& parentMatrix, Node& node)
{
    if (!node.Is(MFn::kTransform))
        return parentMatrix;
    const bool inherits = Found(node.Cache<Results>().plugs, node).inheritsTransform->Number() != 0.0;
    return inherits ? LocalMatrix(node) * parentMatrix : LocalMatrix(node);
}

const MMatrix& WorldMatrix(Node& node)
{
    if (node.Parents().empty())
        return MMatrix::identity;
    return node.Cache<Results>().world.Get(
        [&] { return WorldMatrixBelow(WorldMatrix(*node.Parents().front()), node); });
}

const MBoundingBox& Bounds(Node& node)
{
    return node.Cache<Results>().bounds.Get(
        [&] { return node.Is(MFn::kTransform) ? TransformBounds(node) : ShapeBounds(node); });
}

} // namespace host
