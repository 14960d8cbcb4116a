#pragma once

// Deformers: the weights that are stored on their nodes, and how to build them. None of them moves a point, but for
// the tweak nodes and the deleted targets of a blend shape.

#include <host/Builder.h>

#include <map>

namespace host
{

/// For each point one weight per influence, or none at all for a point that is not bound.
using SkinWeights = std::vector<std::vector<float>>;
/// By point index. A point that is not listed has the weight 1.
using PointWeights = std::map<int, float>;

/// By point index, in the shape's own space.
using PointOffsets = std::map<int, MVector>;

/// How a deformer stores either kind of weights.
template <class Weights>
using ByShape = std::map<const Node*, Weights>;

/// A deformer of any type that is last in the shape's chain, with the set "<name>Set" of its points.
Node& AddDeformer(const std::string& type, const std::string& name, Node& shape);

/// The tweak node that holds the shape's point tweaks, first in its chain, as Maya makes one with the first deformer.
Node& AddTweak(const std::string& name, Node& shape, const PointOffsets& offsets);

/// A skin cluster that deforms nothing until `Bind`.
Node& AddSkin(const std::string& name, const std::vector<Node*>& influences);
void Bind(Node& skin, Node& shape, SkinWeights weights);

/// A "cluster" or "jointCluster" that follows the transform, and deforms nothing until `AddClusterPoints`.
Node& AddCluster(const std::string& type, const std::string& name, Node& handle);
void AddClusterPoints(Node& cluster, Node& shape, PointWeights weights);

/// These return the target's weight, which has the given or the next logical index; the target is that of the blend
/// shape's first base at full weight.
Plug& AddBlendTarget(Node& blendShape, Node& target, std::optional<int> index = {});
/// A target whose shape has been deleted: it moves the points of the blend shape's first base.
Plug& AddDeletedBlendTarget(Node& blendShape, std::vector<MVector> offsets, std::optional<int> index = {});
/// One more target of a weight: of another base, which the blend shape then deforms if it did not, or in between, shown
/// in full at a weight between 0 and 1. As in Maya, it is the item 5000 + 1000 * `fullWeight` of
/// "inputTarget[base].inputTargetGroup[weight].inputTargetItem", where base is the index of the base's
/// "outputGeometry".
void AddTargetItem(Plug& weight, Node& target, Node& base, double fullWeight = 1.0);

/// Gives a wire deformer one more curve, at the given or the next logical index.
void AddWire(Node& deformer, Node& curve, Node* baseCurve, double dropoffDistance = 1.0, double scale = 1.0,
             std::optional<int> index = {});

Node& AddWrap(const std::string& name, Node& shape, Node* driver);

/// With the sphere "<name>SphereShape" and the locator "<name>OriginShape".
Node& AddSculpt(const std::string& name, Node& shape, Node* parent = nullptr);

/// Returns the handle "<name>HandleShape", of a type such as "deformBend", which holds the settings.
Node& AddNonLinear(const std::string& handleType, const std::string& name, Node& shape, Node* parent = nullptr);

} // namespace host
