// The sample scene on its whole way: out through the plug-in under each option, and back in through the library.

#include "exporter/ExportFixture.h"
#include "scene/ExportOptions.h"

#include <ZVK/ZVK.h>

#include <host/Deformers.h>
#include <host/Geometry.h>
#include <host/Sample.h>
#include <maya/MImage.h>

#include <cmath>
#include <map>
#include <numeric>
#include <set>

namespace ZVK
{
namespace
{

using namespace host;
using namespace testing;

using Words = std::vector<std::string>;

// A row names one test, which exports the scene twice, as text and as binary, and reads both files
// back. Rows with nothing but options still go through the checks of meshes, skin, materials and
// images, and through the comparison of the two forms.
struct Case
{
    // Joined behind the default options and "-ascii=1;" or "-ascii=0;", so it needs no semicolon
    // in front, but one between its own options.
    std::string options;
    /// The starts of chunk heads, such as "CAMERA" or "BONE hand", that the file has and that it has not.
    Words present = {};
    // Names match by whole words: "MESH" here does not forbid MESH_VTX_COLOURS, which has to be
    // listed by itself.
    Words absent = {};
    /// The whole scene when empty.
    Words selection = {};
    /// MEL that runs between adding the selection to a session and saving it. Without any, the translator exports.
    std::string script = {};
};

// GoogleTest finds this by argument-dependent lookup to describe the parameter of a failing test,
// so it has to stay in the namespace of Case.
void PrintTo(const Case& row, std::ostream* out)
{
    *out << row.options;
    for (const std::string& name : row.selection)
        *out << ' ' << name;
    *out << ' ' << row.script;
}

// These strings end in a semicolon so that more options can follow directly. They have to stand
// above kCases, because globals of one source file are initialised in the order of their
// definition and the rows are built from them.
const std::string kVertexData = "-vtxnormals=1;-vtxuvs=1;-vtxcolours=1;";
const std::string kTake = "-zvk_new_anims=1;";
const std::string kVersion3 = "-zvk_version=3;";

// Rows that switch a kind off list its chunks as absent. Where something else has to survive the
// switch, such as BLINN without textures, it is listed as present.
const Case kCases[] = {
    {"-zvk_version=4", {"POLYGON_MESH", "ANIM_CYCLE", "BONE hero:hand"}, {"MESH", "ANIMATION_TAKE"}},
    {kVersion3, {"MESH", "ANIM_CYCLE"}, {"POLYGON_MESH", "MESH_VTX_COLOURS"}},
    {"-zvk_new_mesh=0", {"MESH"}, {"POLYGON_MESH"}},

    {"-vtxnormals=1"},
    {"-vtxuvs=1"},
    {"-vtxcolours=1"},
    {kVertexData},
    {kVertexData + "-tangents=0"},
    {kVertexData + "-zvk_new_mesh=0", {"MESH_VTX_COLOURS"}},
    {kVertexData + kVersion3, {"MESH_VTX_COLOURS"}},

    {"-animTakeOptions=2", {"ANIM_CYCLE"}},
    {"-animTakeOptions=3", {"ANIM_CYCLE"}},
    {kVersion3 + "-animTakeOptions=3", {"ANIM_CYCLE"}},
    {kTake + "-animTakeOptions=1", {"ANIMATION_TAKE"}, {"ANIM_CYCLE"}},
    {kTake + "-animTakeOptions=2", {"ANIMATION_TAKE"}},
    {kTake + "-animTakeOptions=3", {"ANIMATION_TAKE"}},
    {kTake + kVersion3, {}, {"ANIMATION_TAKE", "ANIM_CYCLE"}},

    {"-compact=1"},
    {"-compact=1;-remove_scale=0;" + kTake},
    {"-compact=1;" + kVersion3},
    {"-remove_scale=0;-scaling_factor=2.5"},
    {"-stripNamespaces=1;" + kTake, {"BONE hand", "POLYGON_MESH shieldShape", "LAMBERT paint"}, {"BONE hero:hand"}},
    {"-dynamic_attrs=1;-animTakeOptions=3;" + kTake},
    {"-dynamic_attrs=1;-animTakeOptions=3;" + kVersion3},
    {"-fbxskinfix=1", {"SKIN"}},
    {"-selective=1", {"BONE body"}, {"BONE plan"}},

    {"-anim=0", {}, {"ANIM_CYCLE"}},
    {"-camera=0", {}, {"CAMERA"}},
    {"-constraints=0", {"BONE escortConstraint"}, {"POINT_CONSTRAINT", "AIM_CONSTRAINT"}},
    {"-field=0;-selective=1", {"PARTICLE"}, {"EMITTER"}},
    {"-ik=0", {}, {"IK_CHAIN"}},
    {"-lattice=0", {}, {"LATTICE", "BASE_LATTICE"}},
    {"-layers=0", {}, {"DISPLAY_LAYER"}},
    {"-light=0", {}, {"SPOT_LIGHT", "LIGHT"}},
    {"-locator=0", {}, {"LOCATOR"}},
    {"-material=0", {}, {"BLINN", "TEXTURE_2D"}},
    {"-mesh=0", {}, {"POLYGON_MESH"}},
    {"-nurbscurve=0", {}, {"NURBS_CURVE", "BEZIER_CURVE"}},
    {"-nurbssurface=0", {}, {"NURBS_SURFACE", "BEZIER_PATCH"}},
    {"-particles=0;" + kTake, {"BONE wind"}, {"PARTICLE", "EMITTER", "AIR_FIELD"}},
    {"-rlayers=0", {}, {"RENDER_LAYER"}},
    {"-sets=0", {}, {"OBJECT_SET"}},
    {"-shaders=0", {}, {"GADGET halo"}},
    {"-textures=0", {"BLINN"}, {"TEXTURE_2D", "BUMP_MAP", "TEXTURE_PLACEMENT_3D"}},
    {"-volumes=0", {}, {"VOLUME_BOX", "VOLUME_CONE", "VOLUME_SPHERE"}},

    // A shape brings its deformers whatever their switches say.
    {"-blendshape=0", {"BLEND_SHAPE"}},
    {"-jiggle=0", {"JIGGLE_DEFORMER"}},
    {"-jointcluster=0;-selective=1", {"CLUSTER", "JOINT_CLUSTER"}},
    {"-nonlinear=0;-selective=1", {"NONLINEAR_BEND"}},
    {"-sculpt=0", {"SCULPT_DEFORMER"}},
    {"-skinning=0", {"SKIN"}},
    {"-wire=0", {"WIRE_DEFORMER"}},
    {"-wrap=0", {"WRAP_DEFORMER"}},

    {kVertexData, {"SKIN", "BLEND_SHAPE", "JOINT rigKnee", "TEXTURE_2D"}, {"CAMERA", "BONE crate"}, {"body"}},
    {kVersion3, {"MESH bodyShape", "MESH crate|crateShape"}, {"MESH ribbonShape"}, {"body", "crate"}},
    {kTake + "-animTakeOptions=3", {"WIRE_DEFORMER", "NONLINEAR_WAVE"}, {"CAMERA"}, {"cape", "ribbon", "sail"}},
    {"-dynamic_attrs=1", {"BONE hero:hand", "PHONG brass"}, {"POLYGON_MESH"}, {"hero:hand", "brass", "rigLeg"}},
    {kVertexData + kTake,
     {"SKIN", "ANIMATION_TAKE \"kick\""},
     {"CAMERA"},
     {"bodyShape", "crateShape"},
     "zvkAnimation -tn kick -s 3 -e 9"},
};

/// What the sample cannot bring by itself: a light of no known kind, and a studio's types with their option file.
/// Two types share a header, as the binary form cannot tell apart those that the library gives one base.
constexpr char kStudioOptions[] = R"(
    NewNode { _type = "blob", _header = "BLOB", _base = "shape" }
    NewNode { _type = "melt", _header = "MELT", _base = "deformer" }
    NewNode { _type = "glow", _header = "GADGET", _base = "shader" }
    NewNode { _type = "rules", _header = "GADGET", _anim = true, gravity = "float" }
    NewNode { _type = "cue", _header = "CUE", _base = "anim" }
    InheritedNode { _type = "locator", _header = "SOCKET", slot = "int" }
    ExtendedNode { _type = "camera", _anim = true, shake = "float" })";

// Has to run after the sample scene is built, as it connects to "wood" and adds an attribute to
// "shotShape", neither of which is made here.
void AddStudioNodes()
{
    // The type names have to agree with those in kStudioOptions, and the attributes given here are
    // the ones that are connected or animated below. "slot" and "shake" belong to types that exist
    // already, so they are added to the single nodes instead.
    DefineNodeType("blob", "pluginShape", {attr::Generic("shapeIn")});
    DefineNodeType("melt", "pluginDeformer", {attr::Generic("shapeOut")});
    DefineNodeType("glow", "pluginHwShader");
    DefineNodeType("rules", "pluginNode", {attr::Float("gravity")});
    DefineNodeType("cue", "pluginNode");

    Node& blob = AddShape("blob", "blob");
    blob.Edit<Points>() = {{1, 2, 3}, {4, 5, 6}};
    Connect(AddNode("melt", "thaw")["shapeOut"], blob["shapeIn"]);
    Connect(AddNode("glow", "halo")["message"], GetNode("wood")["hardwareShader"]);
    Animate(AddNode("rules", "physics")["gravity"], {{1, 9.5}, {24, 1.5}});
    AddNode("cue", "curtain");
    AddShape("locator", "holder").Add(attr::Int("slot", "", 7));
    Animate(GetNode("shotShape").Add(attr::Float("shake"))["shake"], {{1, 0}, {24, 1}});
    // The plain "light" type is the light of no known kind. LoadCleanly allows for the warning it
    // causes, and NodeHeads leaves its chunk out of the comparison with the model.
    AddShape("light", "glimmer");
}

// "BONE hero:hand" gives "BONE". A head without a space is returned whole, since substr takes npos
// as the rest of the string.
std::string KeywordOf(const std::string& head)
{
    return head.substr(0, head.find(' '));
}

// The space added to both sides makes the match end at a word: "MESH" fits "MESH crate|crateShape"
// and a bare "MESH", but not "MESH_VTX_COLOURS", and "BONE hand" does not fit "BONE handle".
bool HasHead(const Words& heads, const std::string& start)
{
    return std::ranges::any_of(heads, [&](const std::string& head) { return (head + ' ').starts_with(start + ' '); });
}

/// The text of each node and cycle, by its first line.
using Chunks = std::multimap<std::string, std::string>;

// The result holds copies of text and no pointers to nodes, so it can be compared with a model
// that is loaded later. Chunks with the same first line are all kept, in the order in which the
// model lists them.
Chunks ChunksOf(const ZModel& model)
{
    Chunks chunks;
    // The writing function is a parameter because nodes are written with WriteNode and cycles with
    // WriteChunk.
    const auto add = [&](const ZBase* node, bool (ZBase::*write)(ZTextWriter&) const) {
        ZTextWriter out;
        EXPECT_TRUE((node->*write)(out)) << node->GetName() << " has the id " << node->GetId();
        const std::string text(out.GetText());
        chunks.emplace(text.substr(0, text.find('\n')), text);
    };
    for (const ZBase* node : model.ListNodes())
        add(node, &ZBase::WriteNode);
    for (const ZBase* cycle : model.GetAnimCycles())
        add(cycle, &ZBase::WriteChunk);
    return chunks;
}

/// Takes out each line that starts with the key; and with `isCount`, as many more as the number on it says.
void EraseLines(std::string& text, const std::string& key, bool isCount)
{
    // The search goes on from the same position after an erasure, because the text that followed
    // has moved up to it.
    for (std::size_t start = text.find(key); start != std::string::npos; start = text.find(key, start))
    {
        std::size_t end = start;
        // The loop runs once for the line with the key and once more for each line it counts:
        // "num_uv_sets 2" takes out three lines. Without a count it runs once. The lines taken out
        // have to end in a newline.
        for (int lines = isCount ? std::stoi(text.substr(start + key.size())) : 0; lines >= 0; --lines)
            end = text.find('\n', end) + 1;
        text.erase(start, end - start);
    }
}

/// The binary form has no room for an instance's uv set bindings, and holds animated attributes by id, not by name.
Chunks WithoutTextOnlyLines(Chunks chunks)
{
    // Only the texts change. The heads, which are the keys, stay as they are, so both forms can
    // still be paired by head afterwards.
    for (auto& [head, text] : chunks)
    {
        EraseLines(text, "\t\t\tnum_uv_sets ", true);
        EraseLines(text, "\t\tATTR ", false);
    }
    return chunks;
}

/// But for those of a field or a constraint that is written as a plain bone.
void ExpectTakesToAnimateProperties(const ZModel& model)
{
    for (const ZAnimationTake* take : model.ListNodes<ZAnimationTake>())
    {
        for (const auto& animated : take->GetAnimNodes())
        {
            const ZBase& node = *animated->GetNode();
            for (const auto& attribute : animated->GetAttributes())
            {
                // The attribute passes if it is a property, or if its node was read back as a
                // bone, whose attributes are not asked about. The message names node and
                // attribute, as a take can hold many of both.
                EXPECT_TRUE(attribute->IsProperty() || node.GetApiType() == TypeId::kBone)
                    << node.GetName() << '.' << attribute->GetName();
            }
        }
    }
}

// The heads come out sorted, with duplicates, because the multimap is ordered by them. That lets
// two lists be compared directly.
Words HeadsOf(const Chunks& chunks)
{
    Words heads;
    for (const auto& [head, text] : chunks)
        heads.push_back(head);
    return heads;
}

/// In any order, and whether or not a name is quoted.
void ExpectSameHeads(Words actual, Words expected)
{
    // The quotes have to go before the sorting, since they would change the order that the set
    // difference relies on.
    for (Words* heads : {&actual, &expected})
        for (std::string& head : *heads)
            std::erase(head, '"');
    std::ranges::sort(actual);
    std::ranges::sort(expected);
    Words different;
    // Leaves just the heads that one side lacks, so a failure prints a short list. Duplicates
    // count: a head that is there twice on one side and once on the other remains once.
    std::ranges::set_symmetric_difference(actual, expected, std::back_inserter(different));
    EXPECT_THAT(different, IsEmpty());
}

void ExpectSameChunks(const Chunks& actual, const Chunks& expected)
{
    // With different heads the texts would be paired wrongly, and the walk below could run past
    // the end of the shorter map. The difference in heads is reported instead.
    if (HeadsOf(actual) != HeadsOf(expected))
        return ExpectSameHeads(HeadsOf(actual), HeadsOf(expected));
    for (auto a = actual.begin(), e = expected.begin(); a != actual.end(); ++a, ++e)
        EXPECT_EQ(a->second, e->second);
}

// The scene's values, in the model.

/// Text has six digits, and nothing here is larger than 10.
constexpr float kTolerance = 1e-5f;

using Floats = std::vector<float>;

/// The points as the shape was built, but those of the body's middle ring, which its tweak raises by a quarter.
void ExpectPoints(const ZGeometry& geometry, Node& shape, const ExportOptions& options)
{
    // With the scale removed from the bones, the points themselves have to carry the scale of the
    // shape's parent. Otherwise the parent keeps it and the points are multiplied by 1.
    const MVector scale = options.removeScale ? ParentOf(shape).Vector("scale") : MVector(1, 1, 1);
    Floats expected;
    for (MPoint point : *shape.Find<Points>())
    {
        // The tweak belongs to the shape's own space, so it is applied before any scaling. The
        // loop works on a copy of the point, which leaves the scene as it was.
        if (shape.Name() == "bodyShape" && point.y == 1)
            point.y = 1.25;
        // With -remove_scale=0 and -scaling_factor=2.5, a coordinate of 2 is expected as 2 * 1 *
        // 2.5 = 5.
        for (unsigned axis = 0; axis < 3; ++axis)
            expected.push_back(static_cast<float>(point[axis] * scale[axis]) * options.scalingFactor);
    }

    // Laid out flat as x, y, z, so that one Pointwise match compares the values and also fails
    // when the number of points differs.
    Floats actual;
    for (const ZVector3& point : geometry.GetPoints())
        actual.insert(actual.end(), {point.x, point.y, point.z});
    EXPECT_THAT(actual, Pointwise(FloatNear(kTolerance), expected));
}

/// What a mesh has at each corner of its polygons.
struct Corners
{
    // One entry for each corner, polygon after polygon. The uv lists run in the same order with
    // two floats for each corner, so corner 3 has its u at 6 and its v at 7.
    std::vector<int> points;
    std::map<std::string, Floats> uvs;
};

// In this kind of mesh a corner carries its point and one uv index for each set. The position in
// uvIndices also picks the set's coordinates and its name, so the three have to stay parallel.
Corners CornersOf(const ZMesh& mesh)
{
    Corners corners;
    for (const ZArray<ZFaceVertex>& polygon : mesh.GetPolygons())
    {
        for (const ZFaceVertex& corner : polygon)
        {
            corners.points.push_back(static_cast<int>(corner.point));
            for (u32 set = 0; set < corner.uvIndices.Size(); ++set)
            {
                const ZVector2 uv = mesh.GetTexCoords()[set].ValueAt(corner.uvIndices[set]);
                Floats& uvs = corners.uvs[mesh.GetUvSetNames()[set]];
                uvs.insert(uvs.end(), {uv.x, uv.y});
            }
        }
    }
    return corners;
}

// Here points and uv sets have index lists of their own, already in corner order, so corners are
// gathered set by set instead of polygon by polygon.
Corners CornersOf(ZPolygonMesh& mesh)
{
    const ZArray<u32>& points = mesh.GetPointIndexSet()->indices;
    Corners corners{{points.begin(), points.end()}, {}};
    for (const auto& set : mesh.GetVertexSets())
    {
        if (set->GetUsage() != kUsageTexCoord)
            continue;
        Floats& uvs = corners.uvs[set->GetName()];
        // The elements lie flat with two floats to a uv, so index 5 reads elements 10 and 11.
        for (const std::size_t index : mesh.FindIndexSet(set->GetIndexSet())->indices)
            uvs.insert(uvs.end(), {set->GetElements()[2 * index], set->GetElements()[2 * index + 1]});
    }
    return corners;
}

/// Maya's tangent runs where u of the first uv set grows and its binormal where v grows, both of length 1. So along the
/// edges of each polygon, the steps of u and those of the points along the tangent add up to no less than 0.
void ExpectFramesToFollowUvs(ZPolygonMesh& mesh, const Corners& corners, const Mesh& source)
{
    // Tangents go to 0 and binormals to 1, so that the axis number below also selects u or v
    // within a uv pair.
    const ZVertexSet* axes[2] = {};
    for (const auto& set : mesh.GetVertexSets())
    {
        if (set->GetUsage() == kUsageTangent || set->GetUsage() == kUsageBiNormal)
            axes[set->GetUsage() == kUsageTangent ? 0 : 1] = &*set;
    }
    ASSERT_TRUE(axes[0] && axes[1]);

    // Only the first uv set of the source is used, as the frames are expected to follow that one.
    const Floats& uvs = corners.uvs.at(source.uvSets.front().name);
    const ZArray<ZVector3>& points = mesh.GetPoints();
    const auto step = [&](std::size_t from, std::size_t to) {
        const ZVector3 a = points[static_cast<u32>(corners.points[from])];
        const ZVector3 b = points[static_cast<u32>(corners.points[to])];
        return std::array{b.x - a.x, b.y - a.y, b.z - a.z};
    };
    for (std::size_t polygon = 0; polygon < source.PolygonCount(); ++polygon)
    {
        const std::size_t first = source.firstCorners[polygon];
        // The list of first corners has one entry more than there are polygons, so the last
        // polygon finds its end here too.
        const std::size_t end = source.firstCorners[polygon + 1];
        for (int axis = 0; axis < 2; ++axis)
        {
            const ZVertexSet& set = *axes[axis];
            const ZArray<u32>& frames = mesh.FindIndexSet(set.GetIndexSet())->indices;
            float rise = 0;
            for (std::size_t corner = first; corner < end; ++corner)
            {
                // The last corner is followed by the first, which closes the loop of edges around
                // the polygon.
                const std::size_t next = corner + 1 == end ? first : corner + 1;
                const std::span<const float> direction =
                    set.GetElements().subspan(3 * std::size_t{frames[static_cast<u32>(corner)]}, 3);
                const std::array<float, 3> edge = step(corner, next);
                const float along = std::inner_product(edge.begin(), edge.end(), direction.begin(), 0.0F);
                // On a unit square where u grows with x, the steps of u are 1, 0, -1, 0. Along a
                // tangent of (1, 0, 0) the edges measure the same, so the rise is 2. A tangent
                // that points the other way gives -2 and fails.
                rise += (uvs[2 * next + axis] - uvs[2 * corner + axis]) * along;
                EXPECT_NEAR(std::hypot(direction[0], direction[1], direction[2]), 1.0F, kTolerance) << corner;
            }
            // The small negative margin lets rounding pass, and a polygon whose uvs do not change
            // adds up to 0, which is accepted.
            EXPECT_GE(rise, -kTolerance) << "axis " << axis << " of polygon " << polygon;
        }
    }
}

void ExpectMesh(ZModel& model, const std::string& name, const ExportOptions& options)
{
    SCOPED_TRACE(name);
    // Chunks are looked up by partial path, since a name that is not unique in the scene is
    // written with its parent, as in "crate|crateShape".
    auto* const geometry = NodeCast<ZGeometry>(model.FindNode(GetNode(name).Path().partialPathName().asChar()));
    ASSERT_TRUE(geometry);
    ExpectPoints(*geometry, GetNode(name), options);

    const Mesh& mesh = *GetNode(name).Find<Mesh>();
    auto* const polygonMesh = NodeCast<ZPolygonMesh>(geometry);
    // The options decide which of the two mesh classes is read back. Both are brought into the
    // same form, so the checks that follow need not tell them apart.
    Corners corners = polygonMesh ? CornersOf(*polygonMesh) : CornersOf(*NodeCast<ZMesh>(geometry));
    EXPECT_EQ(corners.points, mesh.pointIndices);
    // Only the newer mesh leaves uvs out when they are not asked for. The older one is expected to
    // have them whatever the option says, so it goes on to the comparison.
    if (polygonMesh && !options.vtxUvs)
    {
        EXPECT_THAT(corners.uvs, IsEmpty());
        return;
    }
    for (const UvSet& set : mesh.uvSets)
    {
        Floats expected;
        for (const int index : set.indices)
            std::ranges::copy(set.uvs.at(static_cast<std::size_t>(index)), std::back_inserter(expected));
        // Values are compared and not indices, so the uvs may be numbered differently from the
        // source. A set that is missing from the model turns up as an empty list and fails here.
        EXPECT_THAT(corners.uvs[set.name], Pointwise(FloatNear(kTolerance), expected)) << set.name;
    }
    // Frames are expected only when both normals and tangents are asked for. Uvs are sure to be
    // there, as a polygon mesh without them has returned above.
    if (polygonMesh && options.vtxNormals && options.tangents)
        ExpectFramesToFollowUvs(*polygonMesh, corners, mesh);
}

void ExpectSkin(const ZModel& model)
{
    const auto* const skin = NodeCast<ZSkinCluster>(model.FindNode("bodySkin"));
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->GetAffected(), model.FindNode("bodyShape"));
    // The order matters as well as the members: the weights below are matched to the source by the
    // influence's position in this list.
    EXPECT_THAT(skin->GetInfluenceIds(), ElementsAre(IdOf(model.FindNode("rigHip")), IdOf(model.FindNode("rigKnee")),
                                                     IdOf(model.FindNode("rigAnkle"))));

    const SkinWeights& expected = GetNode("bodySkin").Find<ByShape<SkinWeights>>()->at(&GetNode("bodyShape"));
    ASSERT_EQ(skin->GetPointWeights().Size(), expected.size());
    for (u32 point = 0; point < expected.size(); ++point)
    {
        // The model lists shares by influence, while the source has a weight for each influence.
        // Starting from zeros, the shares 0.25 for influence 0 and 0.75 for influence 2 become
        // 0.25, 0, 0.75. An influence beyond the source's count makes at() throw.
        Floats weights(expected[point].size());
        for (const ZSkinWeight& share : skin->GetPointWeights()[point])
            weights.at(share.influence) = share.weight;
        EXPECT_THAT(weights, Pointwise(FloatNear(kTolerance), expected[point])) << point;
    }
}

/// The material of the bone's one instance; or each group's, and its faces.
std::string MaterialsOn(const ZModel& model, const std::string& boneName)
{
    ZArray<ZInstance*> instances;
    const ZBone* const bone = NodeCast<ZBone>(model.FindNode(boneName));
    // A missing bone, a node of another type and a wrong number of instances all give this text,
    // which fails the caller's comparison in place of a crash.
    if (!bone || !bone->GetInstances(instances) || instances.Size() != 1)
        return "not one instance";

    const ZInstance& instance = *instances[0];
    const auto nameOf = [](const ZBase* material) { return std::string(material ? material->GetName() : "none"); };
    // A single material gives just its name, such as "varnish". Groups give name, faces and a
    // semicolon each, as in "brass 10 11;", and the instance's own material is then left out.
    std::string text = instance.HasMaterialGroups() ? "" : nameOf(instance.GetMaterial());
    for (const ZMaterialGroup& group : instance.GetMaterialGroups())
    {
        text += nameOf(model.FindNode(group.materialId));
        for (const u32 face : group.faces)
            text += ' ' + std::to_string(face);
        text += ';';
    }
    return text;
}

// The image can hang on a chunk other than that of the texture: "weave" is expected on its
// placement, "clouds" on the chunk of its own name. The image itself still bears the texture's
// name.
void ExpectPixels(const ZModel& model, const std::string& name, const std::string& chunkName)
{
    SCOPED_TRACE(name);
    MImage source;
    unsigned width = 0;
    unsigned height = 0;
    ASSERT_TRUE(source.readFromTextureNode(GetNode(name)) && source.getSize(width, height));
    // An opaque image loses its alpha.
    std::vector<u8> rgb;
    // The source has four bytes to a pixel, of which the first three are kept, so pixel 2 is read
    // from bytes 8 to 10.
    for (std::size_t pixel = 0; pixel < std::size_t{width} * height; ++pixel)
        std::copy_n(source.pixels() + 4 * pixel, 3, std::back_inserter(rgb));

    const auto* const texture = NodeCast<ZTexPlacement2D>(model.FindNode(chunkName));
    ASSERT_TRUE(texture);
    // Checked before the index is used below. It also stops a texture that has no valid image.
    ASSERT_LT(texture->GetImage(), model.GetImages().Size());
    const ZImage& image = *model.GetImages()[texture->GetImage()];
    // FieldsAre goes by the order and number of the fields in ZImage, so a change to that struct
    // has to be repeated here. The second field is not compared.
    EXPECT_THAT(image, FieldsAre(name, _, texture->GetId(), width, height, 3U, ElementsAreArray(rgb)));
}

void ExpectSceneValues(ZModel& model, const Case& row)
{
    const ExportOptions options(kDefaultOptionString + row.options);
    // True when meshes are exported and the selection is empty or names the transform or its
    // shape. Both {"body"} and {"bodyShape"} therefore lead to the checks of the body.
    const auto exports = [&](const std::string& name) {
        return options.mesh &&
               (row.selection.empty() || testing::Value(row.selection, Contains(AnyOf(name, name + "Shape"))));
    };
    if (exports("body"))
    {
        ExpectMesh(model, "bodyShape", options);
        ExpectSkin(model);
        // Without materials the groups and their faces are still expected, but with no material on
        // them.
        EXPECT_EQ(MaterialsOn(model, "body"),
                  options.material ? "cloth 0 1 2 3 4 5 6 7 8 9;brass 10 11;" : "none 0 1 2 3 4 5 6 7 8 9;none 10 11;");
        if (options.material && options.textures)
            ExpectPixels(model, "weave", "weavePlacement");
    }
    if (exports("crate"))
    {
        ExpectMesh(model, "crateShape", options);
        EXPECT_EQ(MaterialsOn(model, "crate"), options.material ? "varnish" : "none");
        // Nothing selects this bone by name, so a selection of the crate is expected to bring this
        // second user of the shape with it.
        EXPECT_EQ(MaterialsOn(model, "spareCrate"), options.material ? "pearl" : "none");
        if (options.material && options.textures)
            ExpectPixels(model, "clouds", "clouds");
    }
}

class Sample : public ExportFixture
{
protected:
    Sample()
    {
        BuildSampleScene();
        AddStudioNodes();
        WriteOptionFile(kStudioOptions);
    }

    /// An export leaves the joints selected, so each makes its selection anew.
    void ExportCase(const Case& row, const std::string& form)
    {
        std::vector<MObject> nodes;
        for (const std::string& name : row.selection)
            nodes.push_back(GetNode(name));
        // Runs for an empty list too, so that nothing left over from the export before is still
        // selected when the whole scene is meant.
        Select(nodes);
        if (row.script.empty())
        {
            EXPECT_TRUE(TryExport(form + row.options, !nodes.empty()));
        }
        else
        {
            // The MEL session is given its options through this option variable and not as an
            // argument, so it has to be set before zvkInit.
            CurrentScene().settings.optionVars["ZVK ExportOptions"] = kDefaultOptionString + form + row.options;
            // The script has to come after zvkExport, when the session holds the nodes, and before
            // the save. The session is ended after that, so that the next export can start a new
            // one.
            Mel("zvkInit; zvkExport; " + row.script);
            EXPECT_TRUE(SaveFromMel());
            Mel("zvkTerminate");
        }
        EXPECT_THAT(Errors(), IsEmpty());
    }

    /// The only complaints are warnings: of version 3, the generic light, and an instance of a shape without a chunk.
    ZModel& LoadCleanly()
    {
        ZModel& model = Load();
        // Any other message in the log fails the test, so a new kind of warning has to be either
        // avoided or added here.
        EXPECT_THAT(Log(), Each(AnyOf(StartsWith("File is from an older"), HasSubstr("Unknown Chunk: header: LIGHT "),
                                      AllOf(StartsWith("Shape ID"), EndsWith("not found.")))));
        ExpectTakesToAnimateProperties(model);
        return model;
    }

    /// The heads of the chunks that stand for nodes of the library.
    Words NodeHeads() const
    {
        Words heads = Heads();
        // These chunks are in the file but have no counterpart among the model's nodes: the file's
        // information, the declarations of studio types and the light of no known kind.
        std::erase_if(heads, [](const std::string& head) {
            return testing::Value(KeywordOf(head), AnyOf("INFO", "NEW_NODE", "INHERITED_NODE", "LIGHT"));
        });
        return heads;
    }

    // Saves the loaded model as text under a new name and reads that file in turn. What the
    // library writes has to give the same chunks as what the exporter wrote.
    void ExpectTextSaveToKeep(ZModel& model, const Chunks& chunks)
    {
        SCOPED_TRACE("saved again as text");
        m_output = PathOf("again.zvk");
        ASSERT_EQ(model.Save(m_output), LoadResult::kSuccess);
        ExpectSameChunks(ChunksOf(LoadCleanly()), chunks);
    }

    Chunks CheckText(const Case& row)
    {
        SCOPED_TRACE("text");
        m_output = PathOf("text.zvk");
        ExportCase(row, "-ascii=1;");
        const Words heads = Heads();
        // The lists of a row are checked on the text form alone. The binary form is held to them
        // indirectly, when its chunks are compared with those of the text.
        for (const std::string& start : row.present)
            EXPECT_TRUE(HasHead(heads, start)) << start;
        for (const std::string& start : row.absent)
            EXPECT_FALSE(HasHead(heads, start)) << start;

        ZModel& model = LoadCleanly();
        Chunks chunks = ChunksOf(model);
        // Compares what the library understood with what stands in the file, so a chunk that is
        // dropped while loading is noticed. It comes before the model is saved again, which
        // changes m_output.
        ExpectSameHeads(HeadsOf(chunks), NodeHeads());
        ExpectSceneValues(model, row);
        ExpectTextSaveToKeep(model, chunks);
        return chunks;
    }

    Chunks CheckBinary(const Case& row)
    {
        SCOPED_TRACE("binary");
        m_output = PathOf("binary.zvk");
        ExportCase(row, "-ascii=0;");
        // The same start is expected for all rows, including those that ask for version 3.
        EXPECT_THAT(ReadFile(m_output).substr(0, 9), "|ZVK_004B");

        ZModel& model = LoadCleanly();
        Chunks chunks = ChunksOf(model);
        ExpectSceneValues(model, row);
        ExpectTextSaveToKeep(model, chunks);
        return chunks;
    }
};

TEST_F(Sample, HoldsEveryKindOfChunkThatIsExported)
{
    std::set<std::string> written;
    // One export cannot show all kinds, as takes replace cycles and version 3 has the older mesh.
    // The keywords of both are gathered in one set.
    for (const std::string& options : {kTake, kVersion3 + kVertexData})
    {
        Export(options);
        for (const std::string& head : Heads())
            written.insert(KeywordOf(head));
    }
    EXPECT_THAT(written, IsSupersetOf({"NEW_NODE", "INHERITED_NODE", "LIGHT", "BLOB", "MELT", "GADGET", "SOCKET"}));

    // What remains of the library's types, Maya has no node for, or the exporter writes as a bone.
    Load();
    Words unwritten;
    for (const auto& type : ZTypeRegistry::Get()->GetTypes())
    {
        // Types without a chunk name are passed over, as they cannot appear in a file by
        // themselves.
        if (const std::string keyword = type->GetChunkName(); !keyword.empty() && !written.contains(keyword))
            unwritten.push_back(keyword);
    }
    // The list has to match exactly. A type that is newly exported has to be taken out of it, and
    // a new library type that is not exported has to be added.
    ExpectSameHeads(unwritten, {"COLLISION_BOX", "COLLISION_CAPSULE", "COLLISION_CONE", "COLLISION_CYLINDER",
                                "COLLISION_MESH", "COLLISION_SPHERE", "HERMITE_CURVE", "HERMITE_PATCH", "HW_SHADER",
                                "LOOK_AT_CONSTRAINT", "POLE_VECTOR_CONSTRAINT", "TEXTURE", "VOLUME_CYLINDER"});
}

class SampleExport : public Sample, public WithParamInterface<Case>
{
};

// Both exports run on the same scene within one test, the text first. The lines that only text can
// hold are taken from both results, so that what remains has to be equal.
TEST_P(SampleExport, ReadsBackAlikeFromBothForms)
{
    const Chunks text = CheckText(GetParam());
    const Chunks binary = CheckBinary(GetParam());
    ExpectSameChunks(WithoutTextOnlyLines(binary), WithoutTextOnlyLines(text));
}

// ValuesIn numbers the tests by the position of their row, so a row put in the middle of kCases
// renumbers those after it.
INSTANTIATE_TEST_SUITE_P(, SampleExport, ValuesIn(kCases));

} // namespace
} // namespace ZVK
