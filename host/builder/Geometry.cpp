/*
 * Builds mesh, curve, surface and lattice shapes, and adds the UV sets, colour sets, materials and
 * deformers that go on them. Geometry is stored on the shape node as typed values reached through
 * Edit, such as Points, Mesh or Basis, while materials and deformers are attached by connecting
 * plugs. Bad input makes Demand throw std::invalid_argument. The polygons must be in place before
 * SetUvs, SetColours or AssignFaces is called, as these check their indices against them.
 */
#include <host/Geometry.h>

#include <algorithm>
#include <concepts>
#include <stdexcept>

namespace host
{
namespace
{

void Demand(bool condition, const std::string& complaint)
{
    if (!condition)
        throw std::invalid_argument(complaint);
}

/// As above, where the complaint is worth making only when it is made.
template <std::invocable Complaint>
void Demand(bool condition, Complaint complaint)
{
    if (!condition)
        throw std::invalid_argument(complaint());
}

/// True when an index names one of the `count` items, or is `kUnmapped` where that is allowed.
bool Names(int index, std::size_t count, bool mayBeUnmapped = false)
{
    // The sign is tested before the cast, since a negative int would become a huge std::size_t.
    return (mayBeUnmapped && index == kUnmapped) || (index >= 0 && static_cast<std::size_t>(index) < count);
}

void AddPolygon(Mesh& mesh, const Points& points, const std::vector<int>& polygon, const std::string& name)
{
    // The whole polygon is checked before the mesh is touched, so a refused one adds no corners.
    Demand(polygon.size() >= 3, [&] { return "a polygon of " + name + " has fewer than three corners"; });
    for (const int point : polygon)
        Demand(Names(point, points.size()), [&] { return name + " has no point " + std::to_string(point); });
    const auto offset = [&](std::size_t corner) {
        return points[static_cast<std::size_t>(polygon[corner])] - points[static_cast<std::size_t>(polygon[0])];
    };
    // Sums the cross products of a fan of triangles about corner 0. The sum points along the
    // normal, and concave polygons work too because triangles that turn the other way subtract.
    // The square (0,0), (1,0), (1,1), (0,1) gives (0,0,1) twice, so the normal is (0,0,1).
    MVector area;
    for (std::size_t corner = 2; corner < polygon.size(); ++corner)
        area = area + (offset(corner - 1) ^ offset(corner));
    const MVector normal = area.normal();

    mesh.pointIndices.insert(mesh.pointIndices.end(), polygon.begin(), polygon.end());
    const std::size_t end = mesh.pointIndices.size();
    // Stores where this polygon's corners end, which is where the next one's begin: two quads
    // append 4 and then 8.
    mesh.firstCorners.push_back(end);
    // Only the new corners are filled, all with the index that the normal gets on the next line,
    // so the resize has to come first.
    mesh.normalIndices.resize(end, static_cast<int>(mesh.normals.size()));
    mesh.normals.emplace_back(normal);
}

// Finds the set of that name or appends an empty one. The reference holds only until another set
// is added, as the vector may then move its items.
template <class Set>
Set& SetNamed(std::vector<Set>& sets, const std::string& name)
{
    const auto found = std::ranges::find(sets, name, &Set::name);
    return found != sets.end() ? *found : sets.emplace_back(Set{name});
}

/// Fills a set's indices in with those of the points when there are none.
std::vector<int> CornerIndices(const Mesh& mesh, std::vector<int> indices, std::size_t valueCount,
                               const std::string& set)
{
    // This suits one value per point: a grid of 2 by 1 squares has 6 points and 8 corners, so 6
    // values serve 8 indices. If there are too few values, a copied index fails the check below.
    if (indices.empty() && valueCount > 0)
        indices = mesh.pointIndices;
    // Fewer indices than corners are accepted.
    Demand(indices.size() <= mesh.pointIndices.size(),
           [&] { return "the set " + set + " has more indices than corners"; });
    for (const int index : indices)
        Demand(Names(index, valueCount, true),
               [&] { return "the set " + set + " has no value " + std::to_string(index); });
    return indices;
}

void Join(Plug& member, Node& material)
{
    Connect(member, NextElement(ShadingGroupOf(material)["dagSetMembers"]));
}

} // namespace

Node& AddMesh(const std::string& name, const Points& points, const Polygons& polygons, Node* parent)
{
    Node& shape = AddShape("mesh", name, parent);
    shape.Edit<Points>() = points;
    Mesh& mesh = shape.Edit<Mesh>();
    for (const std::vector<int>& polygon : polygons)
        AddPolygon(mesh, points, polygon, name);
    return shape;
}

Node& AddGrid(const std::string& name, int columns, int rows, Node* parent)
{
    // This also keeps the UV divisions below from dividing by zero.
    Demand(columns > 0 && rows > 0, "a grid has at least one square each way");
    Points points;
    std::vector<Uv> uvs;
    Polygons squares;
    for (int row = 0; row <= rows; ++row)
    {
        for (int column = 0; column <= columns; ++column)
        {
            const int point = static_cast<int>(points.size());
            points.emplace_back(column, row);
            uvs.push_back({static_cast<float>(column) / static_cast<float>(columns),
                           static_cast<float>(row) / static_cast<float>(rows)});
            // Each point starts the square towards the next column and row, so the last of either
            // starts none. A row has columns + 1 points: with 3 columns, point 0 gives the corners
            // 0, 1, 5, 4.
            if (row < rows && column < columns)
                squares.push_back({point, point + 1, point + columns + 2, point + columns + 1});
        }
    }
    Node& shape = AddMesh(name, points, squares, parent);
    SetUvs(shape, "map1", std::move(uvs));
    return shape;
}

void SetUvs(Node& mesh, const std::string& set, std::vector<Uv> uvs, std::vector<int> indices)
{
    Mesh& stored = mesh.Edit<Mesh>();
    // Checked before SetNamed, so refused indices neither add a set nor alter an old one.
    indices = CornerIndices(stored, std::move(indices), uvs.size(), set);
    // A set that exists already keeps its linked textures; only its indices and values are
    // replaced.
    UvSet& uvSet = SetNamed(stored.uvSets, set);
    uvSet.indices = std::move(indices);
    uvSet.uvs = std::move(uvs);
}

void SetColours(Node& mesh, const std::string& set, std::vector<MColor> colours, std::vector<int> indices)
{
    Mesh& stored = mesh.Edit<Mesh>();
    indices = CornerIndices(stored, std::move(indices), colours.size(), set);
    ColourSet& colourSet = SetNamed(stored.colourSets, set);
    colourSet.indices = std::move(indices);
    colourSet.colours = std::move(colours);
}

void LinkUvSet(Node& mesh, const std::string& set, Node& texture)
{
    // The set is made if need be, so a texture can be linked before the UVs are set.
    SetNamed(mesh.Edit<Mesh>().uvSets, set).textures.push_back(texture);
}

// Returns a shading group as it is, else the first one that the material's outColor feeds. Only
// when there is none is one added, so assigning a material repeatedly reuses its group.
Node& ShadingGroupOf(Node& material)
{
    if (material.Is(MFn::kShadingEngine))
        return material;
    Plug& colour = material["outColor"];
    for (const Plug* input : colour.Destinations())
        if (input->GetNode().Is(MFn::kShadingEngine))
            return input->GetNode();

    Node& group = AddNode("shadingEngine", material.Name() + "SG");
    Connect(colour, group["surfaceShader"]);
    return group;
}

void AssignMaterial(Node& shape, Node& material, int instance)
{
    Join(shape["instObjGroups"].Element(instance), material);
}

void AssignFaces(Node& mesh, Node& material, const Component& faces, int instance)
{
    // A node without mesh data counts as having no faces, so every face is refused.
    const std::size_t count = mesh.Find<Mesh>() ? mesh.Find<Mesh>()->PolygonCount() : 0;
    for (const int face : faces)
        Demand(Names(face, count), [&] { return mesh.Name() + " has no face " + std::to_string(face); });
    // Each call takes a further object group of this instance, which joins the material in place
    // of the whole instance.
    Plug& group = NextElement(mesh["instObjGroups"].Element(instance)["objectGroups"]);
    group["objectGrpCompList"].Set(MakeData(MFn::kComponent, faces));
    Join(group, material);
}

// Clamps the periodic knots to the range 0 to cvCount - degree, which repeats each end value
// degree times. Degree 3 with 5 points turns -2, -1, 0, 1, 2, 3, 4 into 0, 0, 0, 1, 2, 2, 2.
Basis Basis::Open(int degree, int cvCount)
{
    Basis basis = Periodic(degree, cvCount);
    basis.form = MFnNurbsCurve::kOpen;
    for (double& knot : basis.knots)
        knot = std::clamp<double>(knot, 0, cvCount - degree);
    return basis;
}

Basis Basis::Periodic(int degree, int cvCount)
{
    Demand(degree > 0 && cvCount > degree, "too few control points for the degree");
    Basis basis{degree, {}, MFnNurbsCurve::kPeriodic};
    // Makes cvCount + degree - 1 knots, the number Maya uses, one apart and placed so that the
    // curve's range starts at 0.
    for (int knot = 1 - degree; knot < cvCount; ++knot)
        basis.knots.push_back(knot);
    return basis;
}

Node& AddCurve(const std::string& name, const Basis& basis, const Points& cvs, Node* parent)
{
    Demand(std::ssize(cvs) == basis.CvCount(), "the control points of " + name + " do not fit its knots");
    Node& shape = AddShape("nurbsCurve", name, parent);
    shape.Edit<Points>() = cvs;
    shape.Edit<Basis>() = basis;
    return shape;
}

Node& AddSurface(const std::string& name, const Surface& surface, Points cvs, Node* parent)
{
    const int countV = surface.v.CvCount();
    const int count = surface.u.CvCount() * countV;
    // Without points the surface becomes a flat unit grid. V varies fastest, so point (i, j) lies
    // at i * countV + j.
    if (cvs.empty())
        for (int i = 0; i < surface.u.CvCount(); ++i)
            for (int j = 0; j < countV; ++j)
                cvs.emplace_back(i, j);
    Demand(std::ssize(cvs) == count, "the control points of " + name + " do not fit its knots");

    Node& shape = AddShape("nurbsSurface", name, parent);
    shape.Edit<Points>() = std::move(cvs);
    shape.Edit<Surface>() = surface;
    return shape;
}

Node& AddLattice(const std::string& name, const std::array<int, 3>& divisions, Node* parent)
{
    Demand(std::ranges::min(divisions) > 1, "a lattice has at least two divisions each way");
    // Spreads the points over a unit cube about the origin: 3 divisions put steps 0, 1 and 2 at
    // -0.5, 0 and 0.5. It divides by divisions - 1, hence the check for at least two.
    const auto place = [&](int step, std::size_t axis) { return step / (divisions[axis] - 1.0) - 0.5; };

    Node& shape = AddShape("lattice", name, parent);
    shape.Set("sDivisions", divisions[0]).Set("tDivisions", divisions[1]).Set("uDivisions", divisions[2]);
    Points& points = shape.Edit<Points>();
    // S varies fastest, then T, then U.
    for (int u = 0; u < divisions[2]; ++u)
        for (int t = 0; t < divisions[1]; ++t)
            for (int s = 0; s < divisions[0]; ++s)
                points.emplace_back(place(s, 0), place(t, 1), place(u, 2));
    return shape;
}

Node& AddFfd(const std::string& name, Node& lattice, const std::vector<Node*>& shapes)
{
    // The base goes two levels above the lattice shape, so moving the lattice's own transform
    // leaves the base behind, and that difference is what deforms the shapes.
    Node& base = AddShape("baseLattice", name + "Base", &ParentOf(ParentOf(lattice)));
    Node& ffd = AddNode("ffd", name);
    Connect(lattice["latticeOutput"], ffd["deformedLatticePoints"]);
    Connect(base["worldMatrix[0]"], ffd["baseLatticeMatrix"]);
    for (Node* shape : shapes)
        Deform(ffd, *shape);
    return ffd;
}

} // namespace host
