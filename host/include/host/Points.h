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
/// or replaced by those of "controlPoints", then moved by the tweak nodes of the shape's chain and by any
/// `BlendOffsets`. Empty for a shape without points.
///
/// A tweak node holds a mesh's offsets in "vlist[i].vertex", those of other shapes in "plist[i].controlPoints", where i
/// is the index of its "outputGeometry" on the way to the shape; they count as far as its envelope lets them.
Points PointsOf(Node& shape);

/// The plug by which a shape takes its geometry from a deformer: "inMesh", "latticeInput" or "create".
Plug& GeometryInput(Node& shape);

/// The elements of "outputGeometry" by which a chain of deformers feeds the shape, from the last deformer to the first.
std::vector<Plug*> ChainOutputs(Node& shape);
/// The "inputGeometry" of a deformer that matches one element of its "outputGeometry".
Plug& InputOf(const Plug& output);

/// The shape at the end of the chain that leaves a deformer by one element of "outputGeometry"; null for none.
Node* DeformedShape(Plug& output);
/// The element of a deformer's "outputGeometry" whose chain ends at the shape; null for none.
Plug* OutputTo(Node& deformer, const Node& shape);

/// A tweak node's offsets for the shape that its "outputGeometry" of that index feeds.
Plug& TweakOffsets(Node& tweak, int index, const Node& shape);

} // namespace host
