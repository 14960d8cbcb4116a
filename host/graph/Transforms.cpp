#include <host/Points.h>
#include <host/Scene.h>
#include <host/Transforms.h>
#include <maya/MEulerRotation.h>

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

struct Results
{
    Cached<MMatrix> local;
    Cached<MMatrix> world;
    Cached<MBoundingBox> bounds;
};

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

/// The rotate axis, then the rotation.
MQuaternion Turn(Node& node)
{
    return Orientation(node, "rotateAxis") * Rotation(node);
}

MMatrix JointMatrix(Node& joint)
{
    MMatrix matrix = Scaling(joint.Vector("scale")) * (Turn(joint) * Orientation(joint, "jointOrient")).asMatrix();
    if (joint.Number("segmentScaleCompensate") != 0.0)
        matrix *= Scaling(joint.Vector("inverseScale")).inverse();
    return Moved(matrix, joint.Vector("translate"));
}

MMatrix TransformMatrix(Node& node)
{
    const MVector scalePivot = node.Vector("scalePivot");
    const MVector rotatePivot = node.Vector("rotatePivot");

    MMatrix matrix = Moved({}, -scalePivot) * Scaling(node.Vector("scale")) * Shearing(node.Vector("shear"));
    matrix = Moved(matrix, scalePivot + node.Vector("scalePivotTranslate") - rotatePivot) * Turn(node).asMatrix();
    return Moved(matrix, rotatePivot + node.Vector("rotatePivotTranslate") + node.Vector("translate"));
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
    const double order = transform.Number("rotateOrder");
    const bool isKnown = order >= double{MEulerRotation::kXYZ} && order <= double{MEulerRotation::kZYX};
    return isKnown ? static_cast<MEulerRotation::RotationOrder>(static_cast<int>(order)) : MEulerRotation::kXYZ;
}

MQuaternion Rotation(Node& transform)
{
    return MEulerRotation(transform.Vector("rotate"), RotateOrder(transform)).asQuaternion();
}

MQuaternion Orientation(Node& transform, std::string_view attribute)
{
    return MEulerRotation(transform.Vector(attribute)).asQuaternion();
}

const MMatrix& LocalMatrix(Node& node)
{
    if (!node.Is(MFn::kTransform))
        return MMatrix::identity;
    return node.Cache<Results>().local.Get(
        [&] { return node.Is(MFn::kJoint) ? JointMatrix(node) : TransformMatrix(node); });
}

MMatrix WorldMatrixBelow(const MMatrix& parentMatrix, Node& node)
{
    if (!node.Is(MFn::kTransform))
        return parentMatrix;
    return node.Number("inheritsTransform") != 0.0 ? LocalMatrix(node) * parentMatrix : LocalMatrix(node);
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
