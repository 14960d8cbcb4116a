#pragma once

#include <host/Node.h>
#include <maya/MPoint.h>

#include <vector>

namespace host
{

/// The vertices or control points of a shape in its own space, stored on its node.
using Points = std::vector<MPoint>;

/// The point indices in a component: data of the kind `MFn::kComponent`.
using Component = std::vector<int>;

/// What is left of a blend shape's target once its shape is deleted. A list of them is stored on the base shape.
struct BlendOffsets
{
    Plug* weight = nullptr;
    std::vector<MVector> offsets; ///< per point, at full weight and envelope
};

/// What `MItGeometry` walks and the bounding box holds: the stored points, moved by the elements of a mesh's "pnts"
/// or replaced by those of "controlPoints", and then moved by any `BlendOffsets`. Empty for a shape without points.
Points PointsOf(Node& shape);

/// The shape at the end of the chain that leaves a deformer by one element of "outputGeometry"; null for none.
Node* DeformedShape(Plug& output);

} // namespace host
