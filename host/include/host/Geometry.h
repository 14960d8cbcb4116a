#pragma once

// Meshes, NURBS and lattices: what is stored on their nodes beside the `Points`, and how to build them. As with
// `AddShape`, each Add function makes a transform of the given name and returns the shape "<name>Shape" below it.

#include <host/Builder.h>
#include <maya/MColor.h>
#include <maya/MFloatVector.h>
#include <maya/MFnNurbsCurve.h>
#include <maya/MFnNurbsSurface.h>

#include <array>

namespace host
{

/// The index of a corner that has no uv or colour.
inline constexpr int kUnmapped = -1;

using Uv = std::array<float, 2>;

struct UvSet
{
    std::string name;
    std::vector<Uv> uvs = {};
    std::vector<int> indices = {}; ///< per corner; a polygon is mapped whole or not at all
    std::vector<MObject> textures = {};
};

struct ColourSet
{
    std::string name;
    std::vector<MColor> colours = {};
    std::vector<int> indices = {}; ///< per corner
};

/// The corners are numbered through all polygons. Indices that end early leave the remaining corners unmapped.
struct Mesh
{
    std::size_t PolygonCount() const { return firstCorners.size() - 1; }

    std::vector<std::size_t> firstCorners = {0}; ///< per polygon, and then the number of corners
    std::vector<int> pointIndices;               ///< per corner
    std::vector<MFloatVector> normals;
    std::vector<int> normalIndices; ///< per corner
    std::vector<UvSet> uvSets = {{"map1"}};
    std::vector<ColourSet> colourSets;
};

/// Each polygon lists its points.
using Polygons = std::vector<std::vector<int>>;

/// Each polygon has three corners or more, and gets one normal. The uv set "map1" starts empty.
Node& AddMesh(const std::string& name, const Points& points, const Polygons& polygons, Node* parent = nullptr);
/// Unit squares from the origin along x and y, their points numbered row by row. "map1" spans them from 0 to 1.
Node& AddGrid(const std::string& name, int columns = 1, int rows = 1, Node* parent = nullptr);

/// These fill the set of that name, or add one. Without indices there is one value per point.
void SetUvs(Node& mesh, const std::string& set, std::vector<Uv> uvs, std::vector<int> indices = {});
void SetColours(Node& mesh, const std::string& set, std::vector<MColor> colours, std::vector<int> indices = {});
/// Makes the texture one of those that read the uv set.
void LinkUvSet(Node& mesh, const std::string& set, Node& texture);

/// The shading group that the material feeds, made as "<material>SG" on first use. A shading group stands for itself.
Node& ShadingGroupOf(Node& material);
/// Puts one instance of any shape into the material's shading group.
void AssignMaterial(Node& shape, Node& material, int instance = 0);
void AssignFaces(Node& mesh, Node& material, const Component& faces, int instance = 0);

/// A curve, or one direction of a surface, without its control points.
struct Basis
{
    /// Evenly spaced knots, repeated at both ends.
    static Basis Open(int degree, int cvCount);
    /// The last `degree` control points repeat the first.
    static Basis Periodic(int degree, int cvCount);

    int CvCount() const { return static_cast<int>(knots.size()) - degree + 1; }

    int degree = 1;
    std::vector<double> knots = {};
    MFnNurbsCurve::Form form = MFnNurbsCurve::kOpen;
};

/// A curve that is not a node.
struct CurveData
{
    Basis basis;
    Points cvs;
};

struct TrimEdge
{
    std::optional<CurveData> parametric; ///< in the surface's u and v
    std::optional<CurveData> local;      ///< in the surface's own space
};

struct TrimBoundary
{
    MFnNurbsSurface::BoundaryType type = MFnNurbsSurface::kOuter;
    std::vector<TrimEdge> edges;
};

using TrimRegion = std::vector<TrimBoundary>;

struct Surface
{
    Basis u;
    Basis v;
    std::vector<TrimRegion> regions = {}; ///< none unless it is trimmed
};

/// Stores the `Basis` on the shape.
Node& AddCurve(const std::string& name, const Basis& basis, const Points& cvs, Node* parent = nullptr);
/// Control point (i, j) has the index i * v.CvCount() + j. Unless given, it lies at (i, j, 0).
Node& AddSurface(const std::string& name, const Surface& surface, Points cvs = {}, Node* parent = nullptr);

/// Its points fill the unit cube around the origin, s changing fastest.
Node& AddLattice(const std::string& name, const std::array<int, 3>& divisions, Node* parent = nullptr);
/// A lattice deformer on the shapes, which is returned, and beside the lattice its base "<name>BaseShape".
Node& AddFfd(const std::string& name, Node& lattice, const std::vector<Node*>& shapes);

} // namespace host
