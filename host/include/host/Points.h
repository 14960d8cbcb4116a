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

/// What `MItGeometry` walks and the bounding box holds; empty for a shape without points.
Points PointsOf(Node& shape);

} // namespace host
