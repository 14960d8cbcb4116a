// Which writer a node goes to. A node of a kind without a row may still be of a plug-in's or a studio's own type.

#include "scene/PluginNodes.h"
#include "session/ExportSession.h"
#include "support/Messages.h"
#include "writers/AttributeDeformers.h"
#include "writers/Cameras.h"
#include "writers/CustomNodes.h"
#include "writers/Deformers.h"
#include "writers/Instances.h"
#include "writers/Lattices.h"
#include "writers/LegacyMesh.h"
#include "writers/Lights.h"
#include "writers/Nurbs.h"
#include "writers/Particles.h"
#include "writers/PolygonMesh.h"
#include "writers/TextureImages.h"
#include "writers/Textures.h"
#include "writers/Volumes.h"

#include <maya/MItDependencyNodes.h>

#include <algorithm>

namespace ZVK
{
namespace
{

using NodeWriter = bool (*)(ExportStream& out, const MObject& node);

// Ties node kinds to their writer. The first row that lists a kind wins, so a kind repeated in a
// later row would have no effect there.
struct WriterRow
{
    std::vector<MFn::Type> kinds; ///< exactly these, not those derived from them
    NodeWriter write = nullptr;
    // Null for nodes that are written without a switch of their own.
    bool ExportSettings::*option = nullptr; ///< the nodes are passed over while it is off
};
using WriterTable = std::vector<WriterRow>;

bool WriteLocator(ExportStream& out, const MObject& node)
{
    return WriteEmptyChunk(out, node, "LOCATOR");
}

// No row needs an option, because WriteShading runs the whole stage only while textures are on.
const WriterTable kTextureWriters = {
    {{MFn::kEnvCube}, WriteCubeMap},
    {{MFn::kBump}, WriteBumpMap},
    {{MFn::kEnvSphere}, WriteSphereMap},
    {{MFn::kLayeredTexture}, WriteLayeredTexture},
};

bool WriteOtherTexture(ExportStream& out, const MObject& node)
{
    // The base has to agree with the one DefinitionsToDeclare uses for textures, or a definition
    // found here could lack its declaration in the file.
    return WriteCustomNode(out, node, NodeBase::kShape);
}

bool WriteMesh(ExportStream& out, const MObject& node)
{
    // The options pick one of two mesh writers for the whole export; both take the same node.
    return GetExportOptions().WritesPolygonMesh() ? ExportPolygonMesh(out, node) : ExportMeshLegacy(out, node);
}

/// For the shapes that have points, which each instance places.
template <NodeWriter Write>
bool WriteEachPlacement(ExportStream& out, const MObject& node)
{
    // The writer is a template argument, so each instantiation is a plain function that fits
    // NodeWriter and can stand in a table.
    return WriteChunkForEachPlacement(out, node, Write);
}

// Because kinds match exactly, each kind of light is listed beside kLight; a spot light would
// otherwise go to WriteOtherShape. Rows without WriteEachPlacement call their writer once for the
// node and leave instances to it.
const WriterTable kShapeWriters = {
    {{MFn::kMesh}, WriteEachPlacement<WriteMesh>, &ExportSettings::mesh},
    {{MFn::kNurbsCurve}, WriteEachPlacement<ExportNurbsCurve>, &ExportSettings::nurbsCurve},
    {{MFn::kNurbsSurface}, WriteEachPlacement<ExportNurbsSurface>, &ExportSettings::nurbsSurface},
    {{MFn::kBaseLattice}, ExportBaseLattice, &ExportSettings::lattice},
    {{MFn::kLattice}, WriteEachPlacement<ExportLatticeShape>, &ExportSettings::lattice},
    {{MFn::kCamera}, ExportCamera, &ExportSettings::camera},
    {{MFn::kParticle}, ExportParticles, &ExportSettings::particles},
    {{MFn::kRenderCone, MFn::kImplicitCone}, WriteVolumeCone, &ExportSettings::volumes},
    {{MFn::kRenderSphere, MFn::kImplicitSphere}, WriteVolumeSphere, &ExportSettings::volumes},
    {{MFn::kBox, MFn::kRenderBox}, WriteVolumeBox, &ExportSettings::volumes},
    {{MFn::kLight, MFn::kAmbientLight, MFn::kAreaLight, MFn::kDirectionalLight, MFn::kPointLight, MFn::kSpotLight,
      MFn::kVolumeLight},
     WriteLight,
     &ExportSettings::light},
    {{MFn::kLocator}, WriteLocator, &ExportSettings::locator},
};

bool WriteOtherShape(ExportStream& out, const MObject& node)
{
    // The condition takes in both kind checks, since || binds tighter than the conditional
    // operator. A shape that is neither goes to the custom shape writer.
    return IsPluginNodeKind1(node) || IsPluginNodeKind3(node) ? ExportPluginNode(out, node)
                                                              : WriteCustomShape(out, node);
}

// The six non-linear deformers share one writer, which has to tell them apart itself.
const WriterTable kDeformerWriters = {
    {{MFn::kFFD}, ExportFfdDeformer},
    {{MFn::kSkinClusterFilter}, ExportSkinCluster},
    {{MFn::kBlendShape}, ExportBlendShape},
    {{MFn::kJointCluster}, ExportJointCluster},
    {{MFn::kClusterFilter}, ExportCluster},
    {{MFn::kWire}, ExportWireDeformer},
    {{MFn::kWrapFilter}, ExportWrapDeformer},
    {{MFn::kSculpt}, ExportSculptDeformer},
    {{MFn::kJiggleDeformer}, ExportJiggleDeformer},
    {{MFn::kDeformBend, MFn::kDeformTwist, MFn::kDeformSquash, MFn::kDeformFlare, MFn::kDeformSine, MFn::kDeformWave},
     ExportNonLinearDeformer},
};

bool WriteOtherDeformer(ExportStream& out, const MObject& node)
{
    // Each stage asks for its own plug-in kind: 1 and 3 for shapes, 2 for deformers and 0 for
    // dependency nodes.
    return IsPluginNodeKind2(node) ? ExportPluginNode(out, node) : WriteCustomDeformer(out, node);
}

bool WriteDependencyNode(ExportStream& out, const MObject& node)
{
    return IsPluginNodeKind0(node) ? ExportPluginNode(out, node) : WriteCustomNode(out, node, NodeBase::kNone);
}

/// Stops at the first writer that fails.
bool WriteNodes(ExportStream& out, const std::vector<MObject>& nodes, const WriterTable& table, NodeWriter writeOther)
{
    // A writer's false ends the walk and becomes the result of the stage. An empty list succeeds.
    return std::ranges::all_of(nodes, [&](const MObject& node) {
        const MFn::Type kind = node.apiType();
        for (const WriterRow& row : table)
        {
            // A row whose option is off returns true: the node is neither written nor passed to
            // writeOther, and the nodes after it still get their turn. With meshes off, a mesh is
            // thus not tried as a custom shape.
            if (std::ranges::count(row.kinds, kind) != 0)
                return (row.option && !(GetExportOptions().*row.option)) || row.write(out, node);
        }
        // Reached only by a kind that no row lists.
        return writeOther(out, node);
    });
}

} // namespace

bool ExportSession::WriteTextureFile(ExportStream& out, const std::string& sidePath)
{
    // The images go to the side file, while the placements and the remaining textures go to the
    // main stream. A failure of the first two is shown here; one from WriteNodes is only passed
    // on.
    if (!WriteTextureImageFile(sidePath))
    {
        ShowError("Unable to write texture file " + sidePath);
        return false;
    }
    if (!WriteFileTextures(out))
    {
        ShowError("Unable to write texture placements");
        return false;
    }
    return WriteNodes(out, m_context.CollectTextures(), kTextureWriters, WriteOtherTexture);
}

bool ExportSession::WriteGeometry(ExportStream& out)
{
    // Runs inside the rest pose that WriteAtRest holds, so the shape writers see the scene
    // undeformed.
    return WriteNodes(out, m_context.CollectGeometry(), kShapeWriters, WriteOtherShape);
}

bool ExportSession::WriteDeformers(ExportStream& out)
{
    return WriteNodes(out, m_context.CollectDeformers(), kDeformerWriters, WriteOtherDeformer);
}

bool ExportSession::WriteDependencyNodes(ExportStream& out)
{
    MStatus status;
    // With kInvalid as its filter the iterator visits nodes of every type. It walks the scene and
    // not the context, so nodes that were never added come by as well; DefinitionsToDeclare looks
    // through the scene's nodes for the same reason.
    MItDependencyNodes node(MFn::kInvalid, &status);
    if (!status)
    {
        ShowError("Could not iterate through scene\n");
        return false;
    }
    for (; !node.isDone(); node.next())
    {
        // There is no table here: a node is of plug-in kind 0 or is offered to the custom node
        // writer. The first failure ends the walk.
        if (!WriteDependencyNode(out, node.item()))
            return false;
    }
    return true;
}

} // namespace ZVK
