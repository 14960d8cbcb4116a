/*
 * Reads a lattice's divisions and finds the nodes around a lattice deformer by following its
 * connections: outwards to the shapes it deforms, inwards to the base and deformed lattices.
 */
#include <host/Call.h>
#include <host/Points.h>
#include <maya/MFnLattice.h>
#include <maya/MFnLatticeDeformer.h>

using namespace host;

namespace
{

// Reports a missing connection through the status pointer, because the return value is the object,
// which is then null.
MObject QuerySource(const char* call, const MFnBase& functionSet, MStatus* status, std::string_view attribute)
{
    return Query(call, functionSet, status, [&](Node& node) {
        const Node* source = node[attribute].SourceNode();
        Report(status, source ? MS::kSuccess : MS::kFailure);
        return source ? MObject(*source) : MObject();
    });
}

} // namespace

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
    // Cleared ahead of Perform, so old entries are gone even when the call fails.
    shapes.clear();
    return Perform("MFnLatticeDeformer::getAffectedGeometry", *this, [&](Node& node) {
        // A connected output that leads to no deformed shape is skipped, so there may be fewer
        // shapes than connections.
        for (Plug* output : node["outputGeometry"].ConnectedElements())
            if (const Node* shape = DeformedShape(*output))
                shapes.append(*shape);
    });
}

MObject MFnLatticeDeformer::baseLattice(MStatus* status)
{
    // The answer is the node that feeds this attribute, not the attribute's value.
    return QuerySource("MFnLatticeDeformer::baseLattice", *this, status, "baseLatticeMatrix");
}

MObject MFnLatticeDeformer::deformLattice(MStatus* status)
{
    return QuerySource("MFnLatticeDeformer::deformLattice", *this, status, "deformedLatticePoints");
}
