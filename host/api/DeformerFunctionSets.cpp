#include <host/Call.h>
#include <host/Points.h>
#include <maya/MFnSkinCluster.h>
#include <maya/MFnWireDeformer.h>

using namespace host;

namespace
{

/// The nodes that feed the elements of an array, by rising index.
std::vector<Node*> SourcesOf(const Plug& array)
{
    std::vector<Node*> sources;
    for (const Plug* element : array.ConnectedElements())
        if (Node* source = element->SourceNode())
            sources.push_back(source);
    return sources;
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

unsigned MFnSkinCluster::influenceObjects(MDagPathArray& paths, MStatus* status) const
{
    paths.clear();
    return Query("MFnSkinCluster::influenceObjects", *this, status, [&](Node& node) {
        for (const Node* influence : SourcesOf(node["matrix"]))
            paths.append(influence->Path());
        Report(status, paths.length() > 0 ? MS::kSuccess : MS::kFailure);
        return paths.length();
    });
}

MStatus MFnWireDeformer::getAffectedGeometry(MObjectArray& shapes) const
{
    shapes.clear();
    return Perform("MFnWireDeformer::getAffectedGeometry", *this, [&](Node& node) {
        for (Plug* output : node["outputGeometry"].ConnectedElements())
            if (const Node* shape = DeformedShape(*output))
                shapes.append(*shape);
    });
}

unsigned MFnWireDeformer::numWires(MStatus* status) const
{
    return Query("MFnWireDeformer::numWires", *this, status,
                 [](Node& node) { return static_cast<unsigned>(SourcesOf(node["deformedWire"]).size()); });
}

MObject MFnWireDeformer::wire(unsigned index, MStatus* status) const
{
    return Query("MFnWireDeformer::wire", *this, status, [&](Node& node) {
        const std::vector<Node*> wires = SourcesOf(node["deformedWire"]);
        return Require(status, index < wires.size()) ? MObject(*wires[index]) : MObject();
    });
}
