#pragma once

#include <host/Node.h>
#include <maya/MBoundingBox.h>
#include <maya/MEulerRotation.h>
#include <maya/MFnTransform.h>

#include <map>

namespace host
{

/// The limits of a transform that are switched on, stored on its node. They are reported, not enforced.
using Limits = std::map<MFnTransform::LimitType, double>;

MEulerRotation::RotationOrder RotateOrder(Node& transform);
MQuaternion Rotation(Node& transform);
/// Of "rotateAxis" or "jointOrient", whose angles always apply in the order x, y, z.
MQuaternion Orientation(Node& transform, std::string_view attribute);

/// The identity for a shape.
const MMatrix& LocalMatrix(Node& node);
/// The world matrix of a DAG node whose parent has the given one.
MMatrix WorldMatrixBelow(const MMatrix& parentMatrix, Node& node);
/// Along the node's first path.
const MMatrix& WorldMatrix(Node& node);

/// As `MFnDagNode::boundingBox`.
const MBoundingBox& Bounds(Node& node);

} // namespace host
