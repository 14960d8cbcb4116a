/*
 * Exports the parts of a lattice deformation as separate chunks: the base lattice, the lattice
 * shape with its points, and the FFD deformer, which refers to the other two by id. The lattice
 * shape and the deformer are read before their headers are written, so a failed read leaves no
 * chunk half done. Passing over a node counts as success.
 */
#include "writers/Lattices.h"

#include "output/LineWriters.h"
#include "scene/ExportContext.h"
#include "scene/ExportOptions.h"
#include "scene/WorldScale.h"
#include "support/PlugValues.h"
#include "writers/Deformers.h"
#include "writers/GeometryLines.h"
#include "writers/NodeChunk.h"

#include <maya/MFnLattice.h>
#include <maya/MFnLatticeDeformer.h>
#include <maya/MObjectArray.h>

namespace ZVK
{

bool ExportBaseLattice(ExportStream& out, const MObject& node)
{
    MStatus status;
    const MFnDagNode base(node, &status);
    if (!Check(status))
        return false;
    if (base.isIntermediateObject())
        return true;

    if (!WriteNodeHeader(out, node, "BASE_LATTICE"))
        return false;
    // The size of the base is its world scale, one component for each axis. Before version 4 the
    // chunk goes without these lines.
    if (GetExportOptions().version > 3)
    {
        const AxisScale size = GetWorldScale(node);
        WriteFloatLine(out, "x_size", size[0]);
        WriteFloatLine(out, "y_size", size[1]);
        WriteFloatLine(out, "z_size", size[2]);
    }
    return WriteNodeFooter(out, node);
}

bool ExportLatticeShape(ExportStream& out, const MObject& node)
{
    MStatus status;
    MFnLattice lattice(node, &status);
    if (!Check(status))
        return false;
    // This comes before the test for an intermediate object, so such a lattice is handed to the
    // context too, although it gets no chunk.
    GetExportContext()->AddPendingNode(node);
    if (lattice.isIntermediateObject())
        return true;

    unsigned s = 0;
    unsigned t = 0;
    unsigned u = 0;
    if (!Check(lattice.getDivisions(s, t, u)))
        return false;

    if (!WriteNodeHeader(out, node, "LATTICE") || !WritePoints(out, node) || !WriteDeformationLines(out, node))
        return false;
    WriteLine(out, "divisions_s", s);
    WriteLine(out, "divisions_t", t);
    WriteLine(out, "divisions_u", u);
    return WriteNodeFooter(out, node);
}

bool ExportFfdDeformer(ExportStream& out, const MObject& node)
{
    MStatus status;
    MFnLatticeDeformer deformer(node, &status);
    MObjectArray shapes;
    MObject base;
    MObject deformed;
    if (!Check(status) || !Check(deformer.getAffectedGeometry(shapes)) ||
        !Ask(deformer, &MFnLatticeDeformer::baseLattice, base) ||
        !Ask(deformer, &MFnLatticeDeformer::deformLattice, deformed))
        return false;

    // Only shapes with an id in this export remain. A deformer that acts on three shapes, one of
    // them exported, lists that one; if none is left there is nothing to refer to, and the
    // deformer is skipped.
    const std::vector<u32> affected = ExportedIds(ToVector(shapes));
    if (affected.empty())
        return true;

    if (!WriteDeformerHeader(out, node, "FFD", affected))
        return false;
    WriteLine(out, "base", IdForNode(base));
    WriteLine(out, "deformed", IdForNode(deformed));
    return WriteNodeFooter(out, node);
}

} // namespace ZVK
