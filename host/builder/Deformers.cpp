/*
 * Adds deformers to shapes and wires up what each kind needs, such as influences, targets, curves
 * or handles. A deformer is made along with a set; AddMember then puts it in a shape's chain and
 * records the shape in that set. AddSkin and AddCluster make deformers that have no shape yet, so
 * Bind or AddClusterPoints must follow. AddBlendTarget and AddDeletedBlendTarget need a blend
 * shape that already deforms something, while AddTargetItem adds the base if necessary.
 */
#include <host/Deformers.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace host
{
namespace
{

/// A weight's targets for one base are its items 5001 to 6000: the item 5000 + n shows in full at the weight n / 1000.
constexpr int kInBetweenItems = 5000;
// The item of a target that shows in full at the weight 1.
constexpr int kFullWeightItem = 6000;

// AddMember looks the set up by the deformer's name plus "Set", and GetNode throws if there is
// none, so a deformer that is to take members has to be made here.
Node& AddNodeAndSet(const std::string& type, const std::string& name)
{
    Node& deformer = AddNode(type, name);
    Connect(deformer["message"], AddNode("objectSet", name + "Set")["usedBy[0]"]);
    return deformer;
}

/// A null component stands for all points. Returns the index of the deformer's "outputGeometry" to the shape.
int AddMember(Node& deformer, Node& shape, const MObject& component = {}, bool isFirst = false)
{
    const int index = Deform(deformer, shape, isFirst);
    Plug& group = NextElement(shape["instObjGroups[0].objectGroups"]);
    group["objectGrpCompList"].Set(component);
    Connect(group, NextElement(GetNode(deformer.Name() + "Set")["dagSetMembers"]));
    return index;
}

Plug& ElementOrNext(Plug& array, std::optional<int> index)
{
    return index ? array.Element(*index) : NextElement(array);
}

Plug& AddWeight(Node& blendShape, std::optional<int> index)
{
    Plug& weight = ElementOrNext(blendShape["weight"], index);
    // A new target has no effect until its weight is raised.
    weight.Set(0.0);
    return weight;
}

Plug& WorldGeometry(Node& shape)
{
    // The plug that offers the geometry depends on the kind of shape; what is neither mesh nor
    // lattice, such as a NURBS shape, uses worldSpace.
    return shape[shape.Is(MFn::kMesh) ? "worldMesh[0]" : shape.Is(MFn::kLattice) ? "latticeOutput" : "worldSpace[0]"];
}

Plug& FirstOutput(Node& blendShape)
{
    const std::vector<Plug*>& outputs = blendShape["outputGeometry"].ConnectedElements();
    // A connection alone is not enough: it must lead on to a shape, since the callers treat that
    // shape as the base.
    if (outputs.empty() || !DeformedShape(*outputs.front()))
        throw std::invalid_argument(blendShape.Name() + " deforms nothing");
    return *outputs.front();
}

/// The blend shape deforms the base from then on, if it did not already.
int BaseIndex(Node& blendShape, Node& base)
{
    const Plug* output = OutputTo(blendShape, base);
    // Looking first keeps one blend shape from deforming the same base twice.
    return output ? output->Index() : AddMember(blendShape, base);
}

void ConnectTargetItem(Plug& weight, Node& target, int base, int item)
{
    // Three indices place a target: the base, the weight's own index and the item. For base 0 and
    // weight 2, a target in full at 0.5 goes to
    // inputTarget[0].inputTargetGroup[2].inputTargetItem[5500].
    Plug& group = weight.GetNode()["inputTarget"].Element(base)["inputTargetGroup"].Element(weight.Index());
    Plug& geometry = group["inputTargetItem"].Element(item)["inputGeomTarget"];
    // A second target in the same place is refused rather than replacing the first.
    if (geometry.Source())
        throw std::invalid_argument(geometry.Name() + " has a target already");
    Connect(WorldGeometry(target), geometry);
}

} // namespace

Node& AddDeformer(const std::string& type, const std::string& name, Node& shape)
{
    Node& deformer = AddNodeAndSet(type, name);
    AddMember(deformer, shape);
    return deformer;
}

Node& AddTweak(const std::string& name, Node& shape, const PointOffsets& offsets)
{
    Node& tweak = AddNodeAndSet("tweak", name);
    // Passing true puts the tweak ahead of the deformers already on the shape, so its offsets move
    // the points before they act.
    Plug& list = TweakOffsets(tweak, AddMember(tweak, shape, {}, true), shape);
    for (const auto& [point, offset] : offsets)
        list.Element(point).Set(offset);
    return tweak;
}

Node& AddSkin(const std::string& name, const std::vector<Node*>& influences)
{
    Node& skin = AddNodeAndSet("skinCluster", name);
    // The order of the influences fixes their matrix indices, and the weight rows given to Bind
    // must follow it.
    for (Node* influence : influences)
        Connect((*influence)["worldMatrix[0]"], NextElement(skin["matrix"]));
    return skin;
}

void Bind(Node& skin, Node& shape, SkinWeights weights)
{
    // Checked before the shape joins the skin, so a refused call leaves its chain alone. An empty
    // row is allowed; with three influences a filled row must have three weights. Influences
    // therefore have to be there before a shape is bound.
    for (const std::vector<float>& row : weights)
        if (!row.empty() && row.size() != skin["matrix"].Elements().size())
            throw std::invalid_argument(skin.Name() + " has another number of influences");
    AddMember(skin, shape);
    skin.Edit<ByShape<SkinWeights>>()[&shape] = std::move(weights);
}

Node& AddCluster(const std::string& type, const std::string& name, Node& handle)
{
    Node& cluster = AddNodeAndSet(type, name);
    Connect(handle["worldMatrix[0]"], cluster["matrix"]);
    return cluster;
}

void AddClusterPoints(Node& cluster, Node& shape, PointWeights weights)
{
    // Just the weighted points become members of the set. They are collected here because weights
    // is moved from at the end.
    Component points;
    for (const auto& [point, weight] : weights)
        points.push_back(point);
    AddMember(cluster, shape, MakeData(MFn::kComponent, std::move(points)));
    cluster.Edit<ByShape<PointWeights>>()[&shape] = std::move(weights);
}

Plug& AddBlendTarget(Node& blendShape, Node& target, std::optional<int> index)
{
    // The target goes to the shape behind the first connected output, even if the blend shape
    // deforms several.
    const int base = FirstOutput(blendShape).Index();
    Plug& weight = AddWeight(blendShape, index);
    ConnectTargetItem(weight, target, base, kFullWeightItem);
    return weight;
}

Plug& AddDeletedBlendTarget(Node& blendShape, std::vector<MVector> offsets, std::optional<int> index)
{
    Node& base = *DeformedShape(FirstOutput(blendShape));
    Plug& weight = AddWeight(blendShape, index);
    // With no target shape to connect, the offsets are kept on the base and tied to the weight by
    // its address, so the plug must stay where it is in memory.
    base.Edit<std::vector<BlendOffsets>>().push_back({&weight, std::move(offsets)});
    return weight;
}

void AddTargetItem(Plug& weight, Node& target, Node& base, double fullWeight)
{
    // Written as a negated range so that a NaN is refused as well.
    if (!(fullWeight > 0 && fullWeight <= 1))
        throw std::invalid_argument("a target's full weight is above 0 and at most 1");
    const auto item = static_cast<int>(kInBetweenItems + std::lround(1000 * fullWeight));
    // A full weight of 0.25 gives item 5250. A tiny one would round to 5000, below the range of
    // items, so it is raised: 0.0003 gives 5001.
    ConnectTargetItem(weight, target, BaseIndex(weight.GetNode(), base), std::max(item, kInBetweenItems + 1));
}

void AddWire(Node& deformer, Node& curve, Node* baseCurve, double dropoffDistance, double scale,
             std::optional<int> index)
{
    // The wire's index is reused for its base curve, dropoff distance and scale, which keeps the
    // four arrays in step.
    Plug& wire = ElementOrNext(deformer["deformedWire"], index);
    Connect(WorldGeometry(curve), wire);
    if (baseCurve)
        Connect(WorldGeometry(*baseCurve), deformer["baseWire"].Element(wire.Index()));
    deformer["dropoffDistance"].Element(wire.Index()).Set(dropoffDistance);
    deformer["scale"].Element(wire.Index()).Set(scale);
}

Node& AddWrap(const std::string& name, Node& shape, Node* driver)
{
    Node& wrap = AddDeformer("wrap", name, shape);
    Connect(shape["worldMatrix[0]"], wrap["geomMatrix"]);
    // Without a driver the wrap still joins the shape's chain, but driverPoints[0] stays
    // unconnected.
    if (driver)
        Connect(WorldGeometry(*driver), wrap["driverPoints[0]"]);
    return wrap;
}

Node& AddSculpt(const std::string& name, Node& shape, Node* parent)
{
    Node& sculpt = AddDeformer("sculpt", name, shape);
    // The sphere and the origin each get a transform of their own under the parent, so they can be
    // moved apart.
    Connect(AddShape("implicitSphere", name + "Sphere", parent)["message"], sculpt["sculptObjectGeometry"]);
    Connect(AddShape("locator", name + "Origin", parent)["worldPosition[0]"], sculpt["startPosition"]);
    return sculpt;
}

Node& AddNonLinear(const std::string& handleType, const std::string& name, Node& shape, Node* parent)
{
    Node& deformer = AddDeformer("nonLinear", name, shape);
    Node& handle = AddShape(handleType, name + "Handle", parent);
    Connect(handle["deformerData"], deformer["deformerData"]);
    // The matrix comes from the handle's transform, so moving that moves the deformation.
    Connect(ParentOf(handle)["worldMatrix[0]"], deformer["matrix"]);
    // Returns the handle's shape, not the deformer as AddWrap and AddSculpt do.
    return handle;
}

} // namespace host
