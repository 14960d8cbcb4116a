/*
 * Implements the deformer function sets on the host's node graph. Shapes, influences, wires and
 * lattices are found by following plug connections, while point weights come from maps that the
 * deformer stores by shape. The work is done in lambdas handed to Perform, or to Query where a
 * value is returned; output arrays are cleared beforehand, so an early return leaves them empty.
 * Two kinds of index occur: wires and output connections are numbered by position among the
 * connected elements, blend shape weights and output geometry by the element's own index.
 */
#include <host/Call.h>
#include <host/Deformers.h>
#include <maya/MFnBlendShapeDeformer.h>
#include <maya/MFnLattice.h>
#include <maya/MFnLatticeDeformer.h>
#include <maya/MFnSkinCluster.h>
#include <maya/MFnWeightGeometryFilter.h>
#include <maya/MFnWireDeformer.h>

#include <numeric>

using namespace host;

namespace
{

/// The elements of an array that a node feeds, by rising index.
std::vector<Plug*> FedElements(const Plug& array)
{
    std::vector<Plug*> elements = array.ConnectedElements();
    // A connected element may merely feed other nodes; such elements have no source and are
    // dropped. Callers rely on this when they follow SourceNode without a null test.
    std::erase_if(elements, [](const Plug* element) { return !element->Source(); });
    return elements;
}

MStatus ListDeformedShapes(const char* call, const MFnBase& deformer, MObjectArray& shapes)
{
    shapes.clear();
    return Perform(call, deformer, [&](Node& node) {
        // An output that leads to no shape is skipped, so the list can be shorter than the number
        // of output connections.
        for (Plug* output : node["outputGeometry"].ConnectedElements())
            if (const Node* shape = DeformedShape(*output))
                shapes.append(*shape);
    });
}

/// Null for a shape on which the deformer has stored none.
template <class Weights>
const Weights* StoredWeights(const Node& deformer, const MDagPath& path)
{
    // Two things can be missing: the whole map, and the shape's entry in it. The result points at
    // the stored weights, not at a copy.
    const auto* all = deformer.Find<ByShape<Weights>>();
    if (!all)
        return nullptr;
    const auto found = all->find(NodeOf(path.node()));
    return found != all->end() ? &found->second : nullptr;
}

/// All the shape's points for a null component.
Component PointIndices(const MDagPath& path, const MObject& component)
{
    if (const auto* indices = DataOf<Component>(component))
        return *indices;
    // Four points give 0, 1, 2, 3. The path's node is followed without a null test, so callers
    // check the path first.
    Component indices(PointsOf(*NodeOf(path.node())).size());
    std::iota(indices.begin(), indices.end(), 0);
    return indices;
}

/// The element of "outputGeometry" whose chain ends at the shape; null for none.
const Plug* OutputToShape(Node& deformer, const MObject& shape)
{
    const Node* target = NodeOf(shape);
    return target ? OutputTo(deformer, *target) : nullptr;
}

/// Null, and a failure, for an index beyond the wires.
const Plug* WireAt(Node& deformer, unsigned index, MStatus* status)
{
    // The index is a position among the fed elements, not an element index: with elements 0 and 3
    // fed, wire 1 is element 3, and index 2 is a failure.
    const std::vector<Plug*> wires = FedElements(deformer["deformedWire"]);
    return Require(status, index < wires.size()) ? wires[index] : nullptr;
}

float QueryWire(const char* call, const MFnBase& deformer, MStatus* status, std::string_view array, unsigned index)
{
    return Query(call, deformer, status, [&](Node& node) {
        const Plug* wire = WireAt(node, index, status);
        // The array runs parallel to deformedWire, so it is read at the wire's element index: if
        // wire 1 is element 3, its number comes from element 3 here too.
        return wire ? static_cast<float>(node[array].Element(wire->Index()).Number()) : 0.0f;
    });
}

MObject QuerySource(const char* call, const MFnBase& functionSet, MStatus* status, std::string_view attribute)
{
    return Query(call, functionSet, status, [&](Node& node) {
        const Node* source = node[attribute].SourceNode();
        Report(status, source ? MS::kSuccess : MS::kFailure);
        return source ? MObject(*source) : MObject();
    });
}

} // namespace

float MFnGeometryFilter::envelope(MStatus* status) const
{
    return QueryAttribute<float>("MFnGeometryFilter::envelope", *this, status, "envelope");
}

MStatus MFnGeometryFilter::setEnvelope(float envelope)
{
    return Perform("MFnGeometryFilter::setEnvelope", *this, [&](Node& node) { node.Set("envelope", envelope); });
}

unsigned MFnGeometryFilter::numOutputConnections(MStatus* status) const
{
    return Query("MFnGeometryFilter::numOutputConnections", *this, status,
                 [](Node& node) { return static_cast<unsigned>(node["outputGeometry"].ConnectedElements().size()); });
}

unsigned MFnGeometryFilter::indexForOutputConnection(unsigned connection, MStatus* status) const
{
    return Query("MFnGeometryFilter::indexForOutputConnection", *this, status, [&](Node& node) {
        const std::vector<Plug*>& outputs = node["outputGeometry"].ConnectedElements();
        // Translates a position into an element index: with outputs 0 and 2 connected, connection
        // 1 gives 2.
        return Require(status, connection < outputs.size()) ? static_cast<unsigned>(outputs[connection]->Index()) : 0;
    });
}

unsigned MFnGeometryFilter::indexForOutputShape(const MObject& shape, MStatus* status) const
{
    return Query("MFnGeometryFilter::indexForOutputShape", *this, status, [&](Node& node) {
        const Plug* output = OutputToShape(node, shape);
        // 0 is also a valid element index, so only the status separates the first output from a
        // shape that isn't found.
        Report(status, output ? MS::kSuccess : MS::kFailure);
        return output ? static_cast<unsigned>(output->Index()) : 0;
    });
}

MStatus MFnGeometryFilter::getPathAtIndex(unsigned index, MDagPath& path) const
{
    return Perform("MFnGeometryFilter::getPathAtIndex", *this, [&](Node& node) -> MStatus {
        const Node* shape = DeformedShape(node["outputGeometry"].Element(static_cast<int>(index)));
        if (!shape)
            return MS::kInvalidParameter;
        path = shape->Path();
        return MS::kSuccess;
    });
}

MStatus MFnGeometryFilter::getOutputGeometry(MObjectArray& shapes) const
{
    return ListDeformedShapes("MFnGeometryFilter::getOutputGeometry", *this, shapes);
}

MObject MFnGeometryFilter::deformerSet(MStatus* status) const
{
    return Query("MFnGeometryFilter::deformerSet", *this, status, [&](Node& node) {
        // The set is found from the deformer's side: of the plugs that its message feeds, the
        // first that is a usedBy attribute gives the node.
        for (const Plug* user : node["message"].Destinations())
            if (user->GetAttribute().def.name == "usedBy")
                return MObject(user->GetNode());
        Report(status, MS::kFailure);
        return MObject();
    });
}

MStatus MFnWeightGeometryFilter::getWeights(const MDagPath& path, const MObject& component, MFloatArray& weights) const
{
    weights.clear();
    return Perform("MFnWeightGeometryFilter::getWeights", *this, [&](Node& node) -> MStatus {
        if (!path.isValid())
            return MS::kInvalidParameter;
        const auto* stored = StoredWeights<PointWeights>(node, path);
        // A point without a stored weight gets 1. For the component {2, 5}, with 0.25 stored for
        // point 5 alone, the result is {1, 0.25}: one weight for each requested point, in the
        // component's order.
        for (const int point : PointIndices(path, component))
            weights.append(stored && stored->contains(point) ? stored->at(point) : 1.0f);
        return MS::kSuccess;
    });
}

unsigned MFnSkinCluster::influenceObjects(MDagPathArray& paths, MStatus* status) const
{
    paths.clear();
    return Query("MFnSkinCluster::influenceObjects", *this, status, [&](Node& node) {
        for (const Plug* matrix : FedElements(node["matrix"]))
            paths.append(matrix->SourceNode()->Path());
        // Having no influences is reported as a failure, not as a successful count of 0.
        Report(status, paths.length() > 0 ? MS::kSuccess : MS::kFailure);
        return paths.length();
    });
}

MStatus MFnSkinCluster::getWeights(const MDagPath& path, const MObject& component, MFloatArray& weights,
                                   unsigned& influenceCount)
{
    weights.clear();
    influenceCount = 0;
    return Perform("MFnSkinCluster::getWeights", *this, [&](Node& node) -> MStatus {
        if (!path.isValid())
            return MS::kInvalidParameter;
        const auto* stored = StoredWeights<SkinWeights>(node, path);
        const Component points = PointIndices(path, component);
        influenceCount = static_cast<unsigned>(node["matrix"].Elements().size());
        // One row for each requested point, one column for each influence. Two points and three
        // influences make six floats, and the second point's third weight is at 1 * 3 + 2 = 5.
        weights.setLength(static_cast<unsigned>(points.size()) * influenceCount);
        // The row is the position in the request, the point its index on the shape; they differ
        // once a component picks out some points. Rows with nothing stored keep what setLength
        // gave them.
        for (unsigned row = 0; stored && row < points.size(); ++row)
        {
            const auto point = static_cast<std::size_t>(points[row]);
            if (point >= stored->size() || (*stored)[point].empty())
                continue;
            // A stored row that isn't empty has to hold a value for each influence, since at()
            // asks for all of them.
            for (unsigned i = 0; i < influenceCount; ++i)
                weights[row * influenceCount + i] = (*stored)[point].at(i);
        }
        return MS::kSuccess;
    });
}

MStatus MFnBlendShapeDeformer::getBaseObjects(MObjectArray& shapes) const
{
    return ListDeformedShapes("MFnBlendShapeDeformer::getBaseObjects", *this, shapes);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the API's own signature
MStatus MFnBlendShapeDeformer::getTargets(MObject base, int weightIndex, MObjectArray& targets) const
{
    targets.clear();
    return Perform("MFnBlendShapeDeformer::getTargets", *this, [&](Node& node) -> MStatus {
        const Plug* output = OutputToShape(node, base);
        if (!output || weightIndex < 0)
            return MS::kInvalidParameter;
        // The base shape's element index in outputGeometry picks the element of inputTarget, and
        // the weight index picks the group inside it. Both are used as indices here, so the test
        // above has to come first.
        Plug& group = node["inputTarget"].Element(output->Index())["inputTargetGroup"].Element(weightIndex);
        // One weight can have several items. Those without connected geometry are skipped, and a
        // group that yields no target is a failure.
        for (Plug* item : group["inputTargetItem"].Elements())
            if (const Node* target = (*item)["inputGeomTarget"].SourceNode())
                targets.append(*target);
        return targets.length() > 0 ? MS::kSuccess : MS::kFailure;
    });
}

MStatus MFnBlendShapeDeformer::weightIndexList(MIntArray& indices) const
{
    indices.clear();
    return Perform("MFnBlendShapeDeformer::weightIndexList", *this, [&](Node& node) {
        // These are element indices and may have gaps: weights 0 and 2 give {0, 2}, not {0, 1}.
        // The methods weight and setWeight take the same numbers.
        for (const Plug* element : node["weight"].Elements())
            indices.append(element->Index());
    });
}

float MFnBlendShapeDeformer::weight(unsigned index, MStatus* status) const
{
    return Query("MFnBlendShapeDeformer::weight", *this, status, [&](Node& node) {
        return static_cast<float>(node["weight"].Element(static_cast<int>(index)).Number());
    });
}

MStatus MFnBlendShapeDeformer::setWeight(unsigned index, float weight)
{
    return Perform("MFnBlendShapeDeformer::setWeight", *this,
                   [&](Node& node) { node["weight"].Element(static_cast<int>(index)).Set(weight); });
}

MStatus MFnWireDeformer::getAffectedGeometry(MObjectArray& shapes) const
{
    return ListDeformedShapes("MFnWireDeformer::getAffectedGeometry", *this, shapes);
}

unsigned MFnWireDeformer::numWires(MStatus* status) const
{
    // Counts with the same filter as WireAt, so the wire indices accepted there run from 0 to one
    // less than this.
    return Query("MFnWireDeformer::numWires", *this, status,
                 [](Node& node) { return static_cast<unsigned>(FedElements(node["deformedWire"]).size()); });
}

MObject MFnWireDeformer::wire(unsigned index, MStatus* status) const
{
    return Query("MFnWireDeformer::wire", *this, status, [&](Node& node) {
        const Plug* input = WireAt(node, index, status);
        return input ? MObject(*input->SourceNode()) : MObject();
    });
}

float MFnWireDeformer::wireDropOffDistance(unsigned index, MStatus* status) const
{
    return QueryWire("MFnWireDeformer::wireDropOffDistance", *this, status, "dropoffDistance", index);
}

float MFnWireDeformer::wireScale(unsigned index, MStatus* status) const
{
    return QueryWire("MFnWireDeformer::wireScale", *this, status, "scale", index);
}

float MFnWireDeformer::crossingEffect(MStatus* status) const
{
    return QueryAttribute<float>("MFnWireDeformer::crossingEffect", *this, status, "crossingEffect");
}

float MFnWireDeformer::localIntensity(MStatus* status) const
{
    return QueryAttribute<float>("MFnWireDeformer::localIntensity", *this, status, "localIntensity");
}

float MFnWireDeformer::rotation(MStatus* status) const
{
    return QueryAttribute<float>("MFnWireDeformer::rotation", *this, status, "rotation");
}

MStatus MFnLattice::getDivisions(unsigned& s, unsigned& t, unsigned& u)
{
    return Perform("MFnLattice::getDivisions", *this, [&](Node& node) {
        s = static_cast<unsigned>(node.Number("sDivisions"));
        t = static_cast<unsigned>(node.Number("tDivisions"));
        u = static_cast<unsigned>(node.Number("uDivisions"));
    });
}

MStatus MFnLatticeDeformer::getAffectedGeometry(MObjectArray& shapes)
{
    return ListDeformedShapes("MFnLatticeDeformer::getAffectedGeometry", *this, shapes);
}

MObject MFnLatticeDeformer::baseLattice(MStatus* status)
{
    // Each lattice is found as the source of the attribute it feeds: the base lattice through a
    // matrix, the deformed one below through its points.
    return QuerySource("MFnLatticeDeformer::baseLattice", *this, status, "baseLatticeMatrix");
}

MObject MFnLatticeDeformer::deformLattice(MStatus* status)
{
    return QuerySource("MFnLatticeDeformer::deformLattice", *this, status, "deformedLatticePoints");
}
