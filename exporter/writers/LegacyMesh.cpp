/*
 * Exports a polygon mesh as a MESH chunk and, if the options ask for it, its colour sets as a
 * second chunk that refers to the first by id. ExportMeshLegacy reads the polygons once and hands
 * them to both writers. Points, normals, uvs and colours are all looked up by the same running
 * corner number, so each index array must have an entry for every corner, in the order of the
 * polygons.
 */
#include "writers/LegacyMesh.h"

#include "output/LineWriters.h"
#include "scene/ExportContext.h"
#include "scene/ExportOptions.h"
#include "scene/MeshData.h"
#include "support/Messages.h"
#include "writers/GeometryLines.h"
#include "writers/NodeChunk.h"

#include <maya/MFloatVector.h>
#include <maya/MFnMesh.h>
#include <maya/MStringArray.h>

#include <algorithm>

namespace ZVK
{
namespace
{

void WriteNormals(ExportStream& out, const MFloatVectorArray& normals)
{
    // With no normals the heading is left out as well; normal_count has already said 0.
    if (normals.length() == 0)
        return;
    WriteLine(out, "normals");
    const ScopedIndent indent(out);
    for (unsigned i = 0; i < normals.length(); ++i)
    {
        // A copy is normalized, so the mesh data stays as it was read: (0, 0, 2) is written as 0 0
        // 1.
        MFloatVector normal = normals[i];
        normal.normalize();
        // A normal without a finite direction becomes the Y axis. Leaving it out would shift the
        // lines after it, and faces refer to normals by position.
        if (HasNonFiniteFloat3(normal))
            normal = {0, 1, 0};
        WriteLine(out, normal.x, normal.y, normal.z);
    }
}

void WriteTexCoords(ExportStream& out, const MeshUvSet& set)
{
    // The count comes from v, and u is read at the same positions, so the two must be equally
    // long.
    WriteLine(out, "tex_coords", '"' + TextInQuotes(MakeChunkSafeName(set.name)) + '"', set.v.length());
    const ScopedIndent indent(out);
    for (unsigned i = 0; i < set.v.length(); ++i)
        WriteLine(out, set.u[i], set.v[i]);
}

void WriteFaces(ExportStream& out, const MeshPolygons& polygons, const MIntArray& normalIndices,
                const std::vector<MeshUvSet>& uvSets)
{
    // Each polygon arrives as a range of corners whose end is excluded. A triangle followed by a
    // quad gives 0 to 3 and 3 to 7, hence FACE 3 and FACE 4.
    polygons.ForEach([&](unsigned first, unsigned end) {
        WriteLine(out, "FACE", end - first);
        const ScopedIndent indent(out);
        for (unsigned corner = first; corner < end; ++corner)
        {
            // A normal's index has no sign in the file.
            WriteIndent(out);
            out << polygons.pointIndices[corner] << ' ' << std::max(normalIndices[corner], 0);
            // One index for each uv set, in the order of the tex_coords blocks. It is not clamped
            // as the normal's is, so a negative index goes out with its sign.
            for (const MeshUvSet& set : uvSets)
                out << ' ' << set.indices[corner];
            out << '\n';
        }
    });
}

/// One extra attribute, with an element for each texture.
template <class ElementOf>
void WriteTextureList(ExportStream& out, const char* head, const std::vector<UvSetTexture>& links, ElementOf elementOf)
{
    const ScopedBlock block(out, head, links.size());
    for (const UvSetTexture& link : links)
        WriteLine(out, elementOf(link));
}

/// Which texture reads which uv set, where there is a choice.
void WriteMeshUvTextureExtras(ExportStream& out, const MObject& shape)
{
    const MFnMesh mesh(shape);
    MStringArray setNames;
    if (!Check(mesh.getUVSetNames(setNames)) || setNames.length() < 2)
        return;
    const std::vector<UvSetTexture> links = FindUvSetTextures(shape);
    if (links.empty())
        return;

    // The three lists walk the same links in the same order, so entries at one position describe
    // one binding. A texture without an id keeps its place here, unlike in the INSTANCE blocks.
    WriteTextureList(out, "uv_set_ids vector<int>", links, [](const UvSetTexture& link) { return link.setIndex; });
    WriteTextureList(out, "uv_set_textures vector<string> ", links,
                     [](const UvSetTexture& link) { return QuoteString(NodeName(link.texture)); });
    WriteTextureList(out, "texture_placement_nodes vector<int> ", links,
                     [](const UvSetTexture& link) { return IdForNode(link.texture); });
}

bool WriteMeshChunk(ExportStream& out, const MFnMesh& mesh, const MeshPolygons& polygons)
{
    const MObject shape = mesh.object();
    std::vector<MeshUvSet> uvSets;
    MeshNormals normals;
    // Both reads come before the header, so a mesh that cannot be read leaves no opened chunk
    // behind.
    if (!ReadUvSets(mesh, polygons, uvSets) || !ReadNormals(mesh, polygons, normals))
        return false;

    if (!WriteNodeHeader(out, shape, "MESH") || !WritePoints(out, shape) || !WriteDeformationLines(out, shape))
        return false;
    // These counts announce what follows: a line for each normal, a tex_coords block for each uv
    // set and a FACE block for each polygon.
    WriteLine(out, "normal_count", normals.normals.length());
    WriteLine(out, "num_uv_sets", uvSets.size());
    WriteLine(out, "face_count", polygons.sizes.length());
    WriteNormals(out, normals.normals);
    for (const MeshUvSet& set : uvSets)
        WriteTexCoords(out, set);
    WriteFaces(out, polygons, normals.indices, uvSets);
    return uvSets.empty() ? WriteNodeFooter(out, shape)
                          : WriteNodeFooterWithCallback(out, shape, WriteMeshUvTextureExtras);
}

void WriteColourSet(ExportStream& out, const MeshPolygons& polygons, const MeshColourSet& set)
{
    WriteLine(out, "colour_set", '"' + TextInQuotes(ToString(set.name)) + '"', set.colours.length());
    {
        // The braces end this indent early, so that the "faces" line stands level with
        // "colour_set".
        const ScopedIndent indent(out);
        for (unsigned i = 0; i < set.colours.length(); ++i)
            WriteLine(out, set.colours[i].r, set.colours[i].g, set.colours[i].b, set.colours[i].a);
    }
    WriteLine(out, "faces", polygons.sizes.length());
    const ScopedIndent indent(out);
    polygons.ForEach([&](unsigned first, unsigned end) {
        WriteIndent(out);
        // A face takes one line: its number of corners, then for each corner an index into the
        // colours above. A triangle with colours 4, 5 and 6 gives 3 followed by 4 5 6.
        out << end - first << "  ";
        for (unsigned corner = first; corner < end; ++corner)
            out << ' ' << set.indices[corner];
        out << '\n';
    });
}

/// No Maya node stands behind this chunk, so it has neither extra attributes nor a studio's header.
bool WriteColoursChunk(ExportStream& out, MFnMesh& mesh, const MeshPolygons& polygons)
{
    std::vector<MeshColourSet> sets;
    if (!ReadColourSets(mesh, polygons, sets))
        return false;
    if (sets.empty())
        return true;

    // The id goes by the path, as meshes may share a name.
    const MObject shape = mesh.object();
    const ScopedBlock block(out, "MESH_VTX_COLOURS", NodeName(shape) + "Colours");
    WriteChunkIdLine(out, GetExportContext()->AcquireId(PartialPathName(shape) + "Colours"));
    // The face lines follow the same polygons as the FACE blocks of the mesh named here, corner
    // for corner.
    WriteLine(out, "mesh_id", IdForNode(shape));
    WriteLine(out, "num_colour_sets", sets.size());
    for (const MeshColourSet& set : sets)
        WriteColourSet(out, polygons, set);
    return true;
}

} // namespace

bool ExportMeshLegacy(ExportStream& out, const MObject& shape)
{
    MStatus status;
    MFnMesh mesh(shape, &status);
    if (!status)
    {
        // The failure is shown and the result is still true, so this mesh alone does not count as
        // a failed export.
        ShowError("Failed to attach MFnMesh to mesh shape " + NodeName(shape) +
                  ".\n     - Continuing export, but things may be very wrong with the exported file");
        return true;
    }
    if (mesh.isIntermediateObject())
        return true;

    MeshPolygons polygons;
    // The chain stops at the first failure, so no colours follow a MESH chunk that failed.
    return ReadPolygons(mesh, polygons) && WriteMeshChunk(out, mesh, polygons) &&
           (!GetExportOptions().vtxColours || WriteColoursChunk(out, mesh, polygons));
}

std::string MakeChunkSafeName(const MString& name)
{
    std::string word = ToString(name);
    // Only the blank is replaced: "map 1" becomes "map_1". The uv bindings of an instance can go
    // through this function too, and both spellings have to agree.
    std::ranges::replace(word, ' ', '_');
    return word;
}

} // namespace ZVK
