/*
 * Writes a mesh as a POLYGON_MESH chunk in two stages. First everything that the options ask for
 * is read into one MeshContents; then MeshSets lays index sets and vertex sets over it, and these
 * are written in the order in which they were added. The sets hold pointers and references into
 * the contents rather than copies, so the contents must outlive them and stay unchanged. Each
 * vertex set names the index set that picks its elements, corner by corner.
 */
#include "writers/PolygonMesh.h"

#include "output/LineWriters.h"
#include "scene/ExportOptions.h"
#include "scene/MeshData.h"
#include "support/Graph.h"
#include "support/Messages.h"
#include "writers/GeometryLines.h"
#include "writers/NodeChunk.h"

#include <maya/MColor.h>
#include <maya/MFloatVector.h>
#include <maya/MFnMesh.h>

#include <algorithm>
#include <functional>

namespace ZVK
{
namespace
{

// Names both the first index set and the "point_index_set" line, which have to agree for the
// points to be found.
constexpr const char* kPointIndexSet = "points";

/// What the options ask for of one mesh.
struct MeshContents
{
    MeshPolygons polygons;
    bool hasNormals = false;
    bool hasTangents = false;
    // Holds the tangents and bitangents too when hasTangents is set.
    MeshNormals normals;
    std::vector<MeshUvSet> uvSets;
    std::vector<MeshColourSet> colourSets;
};

// The polygons come first because each later reader is given them. A false leaves the contents
// partly filled, and the caller then drops the mesh.
bool ReadContents(MFnMesh& mesh, MeshContents& contents)
{
    const ExportOptions& options = GetExportOptions();
    const MeshPolygons& polygons = contents.polygons;
    if (!ReadPolygons(mesh, contents.polygons))
        return false;
    if (options.vtxUvs && !ReadUvSets(mesh, polygons, contents.uvSets))
        return false;
    if (options.vtxColours && !ReadColourSets(mesh, polygons, contents.colourSets))
        return false;
    // A set without colours would become a vertex set of no elements. It has to go before MeshSets
    // is built, since erasing moves the sets that its references point to.
    std::erase_if(contents.colourSets, [](const MeshColourSet& set) { return set.colours.length() == 0; });

    contents.hasNormals = options.vtxNormals;
    // Tangents need normals and at least one UV set. With both options on but no UV set, this is
    // false and the plain normals are read below instead.
    contents.hasTangents = options.vtxNormals && options.tangents && !contents.uvSets.empty();
    if (contents.hasTangents)
        return ReadTangentFrames(mesh, polygons, contents.normals);
    return !contents.hasNormals || ReadNormals(mesh, polygons, contents.normals);
}

// The indices belong to the MeshContents; there is one for each polygon corner.
struct NamedIndexSet
{
    std::string name;
    const MIntArray* indices = nullptr;
};

struct VertexSet
{
    std::string name;
    unsigned numElements = 0;
    unsigned elementSize = 0;
    const char* usage = "";
    std::string indexSet;
    // Writes the line of one element, which lets sets of two, three and four numbers share
    // WriteVertexSet.
    std::function<void(ExportStream& out, unsigned index)> writeElement;
};

/// The sets of a chunk in the order in which they are written. They refer to the contents.
class MeshSets
{
public:
    explicit MeshSets(const MeshContents& contents)
    {
        // Added first, so that the points keep their plain name and any later set of that name is
        // the one lengthened.
        AddIndexSet(kPointIndexSet, contents.polygons.pointIndices);
        if (contents.hasNormals)
            AddNormals(contents.normals, contents.hasTangents);
        for (const MeshUvSet& set : contents.uvSets)
            AddUvs(set);
        for (const MeshColourSet& set : contents.colourSets)
            AddColours(set);
    }

    std::vector<NamedIndexSet> indexSets;
    std::vector<VertexSet> vertexSets;

private:
    /// Returns the set's name. Readers find an index set by it, so one that is taken is lengthened.
    std::string AddIndexSet(std::string name, const MIntArray& indices)
    {
        // With normals exported, a UV set called "normals" gets the index set "normals_", and a
        // colour set of the same name gets "normals__". The vertex sets keep their own names, so
        // callers must use the returned name to refer to the indices.
        while (std::ranges::count(indexSets, name, &NamedIndexSet::name) != 0)
            name += '_';
        indexSets.push_back({name, &indices});
        return name;
    }

    void AddNormals(const MeshNormals& normals, bool withTangents)
    {
        // Normals, tangents and bitangents share this one index set, so an index picks the same
        // entry from all three arrays.
        const std::string indexSet = AddIndexSet("normals", normals.indices);
        AddDirections("normals", "kNormal", indexSet, normals.normals);
        if (!withTangents)
            return;
        AddDirections("tangents", "kTangent", indexSet, normals.tangents);
        AddDirections("bitangents", "kBiNormal", indexSet, normals.bitangents);
    }

    void AddDirections(const char* name, const char* usage, const std::string& indexSet,
                       const MFloatVectorArray& directions)
    {
        // Captures by reference. The array is a member of the contents, not a local, so the
        // reference still holds when the element is written later.
        const auto write = [&directions](ExportStream& out, unsigned index) {
            // A copy, since the array is const and normalize() changes the vector in place.
            MFloatVector direction = directions[index];
            direction.normalize();
            WriteLine(out, direction.x, direction.y, direction.z);
        };
        vertexSets.push_back({name, directions.length(), 3, usage, indexSet, write});
    }

    void AddUvs(const MeshUvSet& set)
    {
        const auto write = [&set](ExportStream& out, unsigned index) { WriteLine(out, set.u[index], set.v[index]); };
        const std::string name = ToString(set.name);
        vertexSets.push_back({name, set.u.length(), 2, "kTexCoord", AddIndexSet(name, set.indices), write});
    }

    void AddColours(const MeshColourSet& set)
    {
        const auto write = [&set](ExportStream& out, unsigned index) {
            const MColor& colour = set.colours[index];
            WriteLine(out, colour.r, colour.g, colour.b, colour.a);
        };
        const std::string name = ToString(set.name);
        vertexSets.push_back({name, set.colours.length(), 4, "kColour", AddIndexSet(name, set.indices), write});
    }
};

void WritePolyCounts(ExportStream& out, const MIntArray& sizes)
{
    const ScopedBlock block(out, "POLY_COUNTS", sizes.length());
    for (unsigned i = 0; i < sizes.length(); ++i)
        WriteLine(out, sizes[i]);
}

void WriteIndexSet(ExportStream& out, const MeshPolygons& polygons, const NamedIndexSet& set)
{
    WriteStringLine(out, "INDEX_SET", set.name);
    const ScopedBlock block(out);
    // Corners are numbered through the whole mesh, and end is one past the polygon's last. A
    // triangle followed by a quad gives corners 0 to 2 on one line and 3 to 6 on the next.
    polygons.ForEach([&](unsigned first, unsigned end) {
        WriteIndent(out);
        for (unsigned corner = first; corner < end; ++corner)
            out << (*set.indices)[corner] << (corner + 1 < end ? ' ' : '\n');
    });
}

void WriteVertexSet(ExportStream& out, const VertexSet& set)
{
    WriteStringLine(out, "VERTEX_SET", set.name);
    const ScopedBlock block(out);
    WriteLine(out, "num_elements", set.numElements);
    WriteLine(out, "element_size", set.elementSize);
    WriteLine(out, "usage", set.usage);
    WriteStringLine(out, "index_set", set.indexSet);
    WriteLine(out, "elements");
    const ScopedIndent indent(out);
    for (unsigned i = 0; i < set.numElements; ++i)
        set.writeElement(out, i);
}

} // namespace

bool ExportPolygonMesh(ExportStream& out, const MObject& shape)
{
    MStatus status;
    MFnMesh mesh(shape, &status);
    if (!status)
    {
        // Answers true after the errors, so one mesh that cannot be attached does not count as a
        // failed export.
        ShowError("Failed to attach MFnMesh to mesh shape " + NodeName(shape));
        ShowError("Continuing export, but there may be errors");
        return true;
    }
    if (mesh.isIntermediateObject())
        return true;

    MeshContents contents;
    // All reading is done before the header is written, so a failure here leaves no unfinished
    // chunk in the stream.
    if (!ReadContents(mesh, contents))
        return false;
    const MeshSets sets(contents);

    if (!WriteNodeHeader(out, shape, "POLYGON_MESH") || !WritePoints(out, shape) || !WriteDeformationLines(out, shape))
        return false;
    WriteStringLine(out, "point_index_set", kPointIndexSet);
    WritePolyCounts(out, contents.polygons.sizes);
    // The counts come from the same vectors as the loops below them, so they match what follows.
    WriteLine(out, "num_index_sets", sets.indexSets.size());
    for (const NamedIndexSet& set : sets.indexSets)
        WriteIndexSet(out, contents.polygons, set);
    WriteLine(out, "num_vertex_sets", sets.vertexSets.size());
    for (const VertexSet& set : sets.vertexSets)
        WriteVertexSet(out, set);
    return WriteNodeFooter(out, shape);
}

} // namespace ZVK
