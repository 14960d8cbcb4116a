#pragma once

#include <host/Node.h>
#include <maya/MBoundingBox.h>
#include <maya/MFnTransform.h>

#include <map>

namespace host
{

/// The limits of a transform that are switched on, stored on its node. They are reported, not enforced.
using Limits = std::map<MFnTransform::LimitType, double>;

/// The identity for a shape.
const MMatrix& LocalMatrix(Node& node);
/// The world matrix of a DAG node whose parent has the given one.
MMatrix WorldMatrixBelow(const MMatrix& parentMatrix, Node& node);
/// Along the node's first path.
const MMatrix& WorldMatrix(Node& node);

/// As `MFnDagNode::boundingBox`.
const MBoundingBox& Bounds(Node& node);

} // namespace host
