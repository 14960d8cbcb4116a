/*
 * Writes the INSTANCE blocks that tie a transform to a shape's chunk and its materials, and
 * repeats a shape's chunk where one placement cannot serve all of its instances. The two exporters
 * turn the given paths back into nodes, pick the chunk with FindInstanceChunk and then write its
 * id, the uv bindings and the materials. The pick relies on the export context:
 * WriteChunkForEachPlacement acquires an id under an instance's partial path, and
 * FindInstanceChunk later looks up that same name. The chunks therefore have to come before the
 * instances that name them.
 */
#include "writers/Instances.h"

#include "output/LineWriters.h"
#include "scene/ExportContext.h"
#include "scene/ExportOptions.h"
#include "scene/MeshData.h"
#include "scene/SceneCollector.h"
#include "scene/WorldScale.h"
#include "support/Messages.h"
#include "writers/LegacyMesh.h"
#include "writers/ShadingInputs.h"

#include <maya/MDagPath.h>
#include <maya/MFnMesh.h>
#include <maya/MObjectArray.h>

#include <algorithm>

namespace ZVK
{
namespace
{

/// A null object when the transform has no such shape. An intermediate object does not count: it has no chunk, and a
/// reader gives up the rest of the list at an instance without one.
MObject FindShape(const MObject& transform, const std::string& shapePath)
{
    // The result of FindTransform is handed in untested, so a null transform is caught here. Both
    // exporters then return false before anything is written.
    if (transform.isNull())
        return {};
    MStatus status;
    const MFnDagNode parent(transform, &status);
    // The condition tests first the attachment and then each child lookup, so a failure ends the
    // search with a null object.
    for (unsigned i = 0; Check(status) && i < parent.childCount(); ++i)
    {
        const MObject child = parent.child(i, &status);
        if (child.hasFn(MFn::kShape) && PartialPathName(child) == shapePath)
            return MFnDagNode(child).isIntermediateObject() ? MObject() : child;
    }
    return {};
}

/// The position of the transform among the mesh's parents.
unsigned FindInstanceNumber(const MFnMesh& mesh, const MObject& transform, const std::string& shapePath)
{
    if (mesh.parentCount() == 1)
        return 0;

    // Collection numbers a shape's parents in a row, which spares the search unless they have changed since.
    const auto pairId = [&](const MObject& parent) {
        return GetExportContext()->FindPairId(FullPathName(parent), shapePath);
    };
    // The difference of the ids is only a guess, which mesh.parent confirms. With 12 for the first
    // parent and 14 for this transform the guess is 2. If this transform has the lower id, the
    // unsigned subtraction wraps to a huge number, no parent matches and the search below decides.
    if (const unsigned number = pairId(transform) - pairId(mesh.parent(0)); mesh.parent(number) == transform)
        return number;
    const std::vector<MObject> parents = Parents(mesh.object());
    return static_cast<unsigned>(std::ranges::find(parents, transform) - parents.begin());
}

/// The id of the shading group's material; 0 for none, and after a failure, which is shown.
u32 FindSurfaceShader(const MObject& shadingGroup)
{
    return IdForNode(FindInput(MFnDependencyNode(shadingGroup), "surfaceShader", {}).value_or(MObject()));
}

/// The id of the material of the shape's first shading group that has one.
u32 FindNurbsSurfaceShader(const MObject& shape)
{
    MStatus status;
    const std::vector<MObject> fed = ConnectedNodes(shape, Side::kDestination, &status);
    if (!Check(status))
        return 0;
    // A shape can feed other nodes than shading groups, and a group may have nothing connected as
    // its surface shader. Both are passed over.
    const auto group = std::ranges::find_if(fed, [](const MObject& node) {
        return node.apiType() == MFn::kShadingEngine && !FirstSourceNode(node, "surfaceShader").isNull();
    });
    return group != fed.end() ? FindSurfaceShader(*group) : 0;
}

void WriteUvSetBindings(ExportStream& out, const MObject& shape)
{
    std::vector<UvSetTexture> links = FindUvSetTextures(shape);
    // Links to textures without an id go before the count is written, as num_uv_sets has to equal
    // the number of lines below it. Of three links with one such texture, 2 are announced and
    // written.
    std::erase_if(links, [](const UvSetTexture& link) { return IdForNode(link.texture) == 0; });

    WriteLine(out, "num_uv_sets", links.size());
    const ScopedIndent indent(out);
    for (const UvSetTexture& link : links)
    {
        // A reader keeps a binding only if the set is named as the mesh's chunk names it, between quotes.
        const std::string name =
            GetExportOptions().WritesPolygonMesh() ? ToString(link.setName) : MakeChunkSafeName(link.setName);
        WriteLine(out, IdForNode(link.texture), NameEndingALine(TextInQuotes(name)));
    }
}

void WriteMaterialGroup(ExportStream& out, u32 materialId, const std::vector<unsigned>& faces)
{
    WriteLine(out, "MATERIAL_GROUP {");
    {
        const ScopedIndent indent(out);
        WriteLine(out, "material_id", materialId);
        WriteLine(out, "num_face_indices", faces.size());
        WriteIndent(out << '\t');
        for (const unsigned face : faces)
            out << face << ' ';
        out << '\n';
    }
    WriteLine(out, '}');
}

void WriteMaterialGroups(ExportStream& out, const MObjectArray& groups, const MIntArray& groupOfFace)
{
    // The faces without a group, whose index is negative, come last.
    std::vector<std::vector<unsigned>> faces(groups.length() + 1);
    // The index of a face picks its list. The cast turns a negative index into a very large one,
    // which min brings back to the last list: with two groups, 1 goes to faces[1], while -1
    // becomes 4294967295 and then 2.
    for (unsigned face = 0; face < groupOfFace.length(); ++face)
        faces[std::min(static_cast<unsigned>(groupOfFace[face]), groups.length())].push_back(face);

    for (unsigned i = 0; i < groups.length(); ++i)
    {
        // A group whose material has no id falls back to the default material, whereas the faces
        // without a group get 0 below. A group has its block even when no face uses it.
        const u32 material = FindSurfaceShader(groups[i]);
        WriteMaterialGroup(out, material != 0 ? material : IdForName(DefaultMaterialName()), faces[i]);
    }
    if (!faces.back().empty())
        WriteMaterialGroup(out, 0, faces.back());
}

void WriteMaterials(ExportStream& out, const MFnMesh& mesh, unsigned instance)
{
    MObjectArray groups;
    MIntArray groupOfFace;
    // Maya assigns materials to each instance separately, so the number has to be this transform's
    // position among the parents of the shape.
    mesh.getConnectedShaders(instance, groups, groupOfFace);
    // Without a group no line is written. A single group needs no face lists, and its material
    // then stands for the whole mesh.
    if (groups.length() == 1)
        WriteLine(out, "material", FindSurfaceShader(groups[0]));
    else if (groups.length() > 1)
        WriteMaterialGroups(out, groups, groupOfFace);
}

} // namespace

InstanceChunk FindInstanceChunk(const MObject& shape, const MObject& transform)
{
    const std::vector<MDagPath> paths = InstancePaths(shape);
    // The path is taken by value because pop shortens it, and the one in the vector must still end
    // in the shape when its name is asked for below.
    const auto under =
        std::ranges::find_if(paths, [&](MDagPath path) { return path.pop() && path.node() == transform; });
    // The first path is the one that the shape's own chunk stands for, so only a later path can
    // have a chunk to itself. If the context holds none under that path's name, the shape's chunk
    // serves.
    if (under != paths.end() && under != paths.begin())
    {
        const std::string name = ToString(under->partialPathName());
        if (const u32 id = IdForName(name); GetExportContext()->HoldsChunk(id))
            return {name, id};
    }
    return {PartialPathName(shape), IdForNode(shape)};
}

bool WriteChunkForEachPlacement(ExportStream& out, const MObject& shape,
                                bool (*write)(ExportStream& out, const MObject& shape))
{
    if (!write(out, shape))
        return false;
    for (const MDagPath& path : PathsPlacedApart(shape))
    {
        // The id is acquired before the chunk is written, under the name that FindInstanceChunk
        // uses. As `write` is given no path, ScopedInstancePath is what makes this pass differ
        // from the first, and it ends with the pass.
        GetExportContext()->AcquireId(ToString(path.partialPathName()));
        const ScopedInstancePath instance(path);
        if (!write(out, shape))
            return false;
    }
    return true;
}

bool ExportMeshInstances(ExportStream& out, const std::string& transformPath, const std::string& shapePath)
{
    const MObject transform = GetExportContext()->FindTransform(transformPath);
    const MObject shape = FindShape(transform, shapePath);
    if (shape.isNull())
        return false;
    MStatus status;
    const MFnMesh mesh(shape, &status);
    if (!status)
    {
        // The failure is shown but the result is true, although no block was written. False is
        // left for a shape that was not found and for a failed write.
        ShowError("Failed to attach function set to child of " + transformPath);
        return true;
    }

    const InstanceChunk chunk = FindInstanceChunk(shape, transform);
    WriteLine(out, "INSTANCE", chunk.name, '{');
    {
        const ScopedIndent indent(out);
        WriteLine(out, "object_id", chunk.id);
        if (GetExportOptions().version > 3)
            WriteUvSetBindings(out, shape);
        WriteMaterials(out, mesh, FindInstanceNumber(mesh, transform, shapePath));
    }
    return WriteLine(out, '}');
}

bool ExportNurbsInstances(ExportStream& out, const std::string& transformPath, const std::string& shapePath)
{
    const MObject transform = GetExportContext()->FindTransform(transformPath);
    const MObject shape = FindShape(transform, shapePath);
    if (shape.isNull())
        return false;

    const InstanceChunk chunk = FindInstanceChunk(shape, transform);
    out << "\t\tINSTANCE " << chunk.name << " {\n";
    out << "\t\t\tobject_id " << chunk.id << '\n';
    if (GetExportOptions().version > 3)
        WriteLine(out, "num_uv_sets", 0);
    // The surface has one material for all of it, so there are no groups, and the line is written
    // even when the id is 0.
    out << "\t\t\tmaterial " << FindNurbsSurfaceShader(shape) << '\n';
    return (out << "\t\t}\n").IsGood();
}

} // namespace ZVK
