/*
 * Builds small scenes and checks which nodes the context collects, under which key and in what
 * order they get their ids. CollectScene walks the whole scene under the current options, while
 * AddNodeToContext takes one node and what it brings along. Each new id is also passed to MEL, and
 * most tests compare the names read back from there, so one string covers membership, naming and
 * order. Expected orders follow the walk through the scene, whereas the Collect lists are sorted
 * by key.
 */
#include "exporter/ContextFixture.h"

#include <maya/MGlobal.h>

using namespace ZVK;
using namespace host;
using namespace testing;

namespace
{

class Collection : public ContextFixture
{
protected:
    /// The registered names in the order of their ids, as a script sees them.
    static std::string NamesById()
    {
        MString names;
        // The names come from the global MEL array and not from the context, so this also proves
        // that they arrived there. Index 0 holds the name with id 1.
        EXPECT_TRUE(MGlobal::executeCommand(R"(
            global proc string namesById() {
                global string $g_NNs[];
                string $all = "";
                for ($i = 0; $i < size($g_NNs); ++$i) $all = $all + $g_NNs[$i] + " ";
                return $all;
            }
            namesById();)",
                                            names));
        return names.asChar();
    }

    // Empties the MEL arrays before collecting, so that NamesById shows this collection alone and
    // not the names of an earlier one as well.
    void Recollect()
    {
        ClearMelIdArrays();
        context.CollectScene();
    }

    static std::string Names(const std::vector<MObject>& nodes)
    {
        std::string names;
        for (const MObject& node : nodes)
            names += NodeName(node) + ' ';
        return names;
    }

    /// A connection between two nodes, of no particular attributes.
    void Link(Node& source, Node& destination)
    {
        // The counter gives each link an attribute name of its own, so one destination can take
        // several links.
        const std::string name = "link" + std::to_string(++m_links);
        Connect(source["message"], destination.Add(attr::Message(name.c_str()))[name]);
    }

    // Wires a new shader to a new shading group and the shape to that group, which is the path
    // from a shape to its material. It returns the shader so that textures can be connected to it.
    Node& Shade(Node& shape, const std::string& type, const std::string& name)
    {
        Node& shader = AddNode(type, name);
        Node& group = AddNode("shadingEngine", name + "SG");
        Connect(shader["message"], group["surfaceShader"]);
        Link(shape, group);
        return shader;
    }

private:
    int m_links = 0;
};

} // namespace

TEST_F(Collection, IdsCountUpAndReachMel)
{
    // The quote and the backslash would end or spoil a MEL string literal if they were passed on
    // unescaped.
    const std::string awkward = "a\"; error \\";
    EXPECT_EQ(context.AcquireId("first"), 1u);
    EXPECT_EQ(context.AcquireId(awkward), 2u);
    EXPECT_EQ(context.AcquireId("first"), 1u);
    EXPECT_EQ(context.AcquireId(""), 0u);
    // Forgetting a name does not free its id: the same name gets 3 next, not 1. The empty name
    // gets 0, which stands for no id.
    context.ForgetName("first");
    EXPECT_EQ(context.IdForName("first"), 0u);
    EXPECT_EQ(context.AcquireId("first"), 3u);

    EXPECT_EQ(NamesById(), "first " + awkward + " first ");
    int id = 0;
    // MEL still holds both entries for the name and finds the older one, so it answers 1 where the
    // context answers 3.
    MGlobal::executeCommand("getDataID(\"first\")", id);
    EXPECT_EQ(id, 1);
    EXPECT_EQ(context.IdForNode(AddTransform("first")), 3u);
}

TEST_F(Collection, DagNodesAreKeyedByPathAndListedInKeyOrder)
{
    Node& b = AddTransform("b");
    Node& a = AddTransform("a");
    AddTransform("unused");
    // Two shapes share a name, so their keys need the parent: b|shape and a|shape. The second one
    // is also instanced below |b|c, which adds that transform but no further shape id.
    Node& underB = AddNode("locator", "shape", &b);
    AddInstance(AddNode("locator", "shape", &a), AddTransform("c", &b));
    // The intermediate shape and the orthographic camera are left out below, and so are their
    // transforms as long as selective is on.
    AddShape("locator", "hidden").Set("intermediateObject", 1);
    AddShape("camera", "top").Set("orthographic", 1);

    Recollect();
    EXPECT_EQ(NamesById(), "b|shape |b a|shape |a |b|c ");
    EXPECT_EQ(Names(context.CollectTransforms()), "a b c ");
    EXPECT_EQ(context.IdForNode(underB), 1u);
    // Any parent of an instanced shape pairs with the shape's one id, here 3. A transform that
    // does not hold the shape gives 0.
    EXPECT_EQ(context.FindPairId("|b|c", "a|shape"), 3u);
    EXPECT_EQ(context.FindPairId("|a", "b|shape"), 0u);
    EXPECT_TRUE(context.FindTransform("|a") == MObject(a));

    // With selective off, transforms are collected even when nothing exported hangs below them, so
    // unused, hidden and top now appear although no shape does. Ids start again from 1.
    options.selective = false;
    options.locator = false;
    Recollect();
    EXPECT_EQ(NamesById(), "|b |a |unused |b|c |hidden |top ");
    EXPECT_EQ(context.IdForName("|b"), 1u);
    EXPECT_EQ(context.GetTransformAnimatedNodes().size(), 6u);
}

TEST_F(Collection, EachKindFollowsItsOwnSwitch)
{
    // Each row holds a node type, the option that governs it, and whether the node is made as a
    // shape below a transform. The pointer to member lets one loop flip a different switch for
    // each row.
    const std::tuple<const char*, bool ExportSettings::*, bool> cases[] = {
        {"mesh", &ExportSettings::mesh, true},
        {"nurbsCurve", &ExportSettings::nurbsCurve, true},
        {"nurbsSurface", &ExportSettings::nurbsSurface, true},
        {"baseLattice", &ExportSettings::lattice, true},
        {"camera", &ExportSettings::camera, true},
        {"spotLight", &ExportSettings::light, true},
        {"renderSphere", &ExportSettings::volumes, true},
        {"particle", &ExportSettings::particles, true},
        {"pointEmitter", &ExportSettings::field, false},
        {"volumeAxisField", &ExportSettings::field, false},
        {"ikHandle", &ExportSettings::ik, false},
        {"parentConstraint", &ExportSettings::constraints, false},
        {"objectSet", &ExportSettings::sets, false},
        {"displayLayer", &ExportSettings::layers, false},
        {"renderLayer", &ExportSettings::renderLayers, false},
    };
    for (const auto& [type, option, isShape] : cases)
    {
        const MObject node = isShape ? AddShape(type, type) : AddNode(type, type);
        // Off comes first, while the node has no id yet, so the id seen in the second pass can
        // only come from the switch.
        for (const bool on : {false, true})
        {
            options.*option = on;
            context.CollectScene();
            EXPECT_EQ(context.IdForNode(node) != 0, on) << type;
        }
    }
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(Collection, ASelectedTransformComesAloneAndAShapeWithItsParents)
{
    // A turn of 180 degrees about x is a quaternion with x = sin(90) = 1. The second add, after
    // the orientation was set to zero, must keep this first record.
    Node& joint = AddJoint("joint", &AddTransform("rig")).Set("jointOrient", Degrees(180, 0, 0));
    context.AddNodeToContext(joint);
    joint.Set("jointOrient", {0, 0, 0});
    context.AddNodeToContext(joint);
    // The shape brings its transform and the group above it, from the inside out, whereas the
    // joint did not bring rig.
    context.AddNodeToContext(AddShape("locator", "mark", &AddTransform("group")));

    EXPECT_EQ(NamesById(), "|rig|joint markShape |group|mark |group ");
    EXPECT_NEAR(context.FindOrientationRecord(joint)->jointOrient.x, 1, 1e-9);
    EXPECT_FALSE(context.FindOrientationRecord(GetNode("rig")));
}

TEST_F(Collection, ChainsOfHandlesThatShareANameHaveIdsOfTheirOwn)
{
    // Both handles are named ik, so the chain's name is prefixed with the handle's parent, as in
    // left|ikChain; otherwise the two chains would share one id.
    AddNode("ikHandle", "ik", &AddTransform("left"));
    AddNode("ikHandle", "ik", &AddTransform("right"));
    Recollect();
    EXPECT_EQ(NamesById(), "|left|ik |left left|ikChain |right|ik |right right|ikChain ");
}

TEST_F(Collection, ConstraintTargetsAfterAGapAreCollected)
{
    Node& constraint = AddNode("geometryConstraint", "stick");
    Connect(AddShape("locator", "one")["message"], constraint["target[0].targetGeometry"]);
    // Indices 1 and 2 are unused. A loop that stopped at the first empty target, or counted 0 and
    // 1, would miss this one.
    Connect(AddShape("locator", "two")["message"], constraint["target[3].targetGeometry"]);
    Node& point = AddNode("pointConstraint", "follow");
    Connect(AddTransform("lead")["parentMatrix[0]"], point["target[2].targetParentMatrix"]);

    context.AddNodeToContext(constraint);
    context.AddNodeToContext(point);
    EXPECT_EQ(NamesById(), "|stick oneShape |one twoShape |two |follow |lead ");
}

TEST_F(Collection, AMaterialBringsItsTexturesHardwareShaderAndEnvironment)
{
    Node& blinn = Shade(AddShape("mesh", "box"), "blinn", "metal");
    Node& layers = AddNode("layeredTexture", "layers");
    // A textured layer at index 4 with none before it checks that gaps in the inputs do not hide
    // it. In the expected order rust precedes layers, since a texture's inputs get their ids
    // first.
    Connect(AddNode("file", "rust")["outColor"], layers["inputs[4].color"]);
    Connect(layers["outColor"], blinn["color"]);
    Node& bump = AddNode("bump2d", "bump");
    Connect(AddNode("file", "dents")["outAlpha"], bump["bumpValue"]);
    Link(bump, blinn);
    DefineNodeType("cg", "pluginHwShader");
    Node& effect = AddNode("cg", "effect");
    Connect(effect["message"], blinn["hardwareShader"]);
    // The texture hangs on the hardware shader and not on the material, so it is found only if the
    // walk goes on through effect.
    Link(AddNode("file", "lookup"), effect);
    Node& sky = AddNode("envSphere", "sky");
    Connect(sky["outColor"], blinn["reflectedColor"]);
    Connect(AddNode("place3dTexture", "place")["worldInverseMatrix[0]"], sky["placementMatrix"]);

    Recollect();
    EXPECT_EQ(NamesById(), "boxShape |box metal rust layers dents bump effect lookup sky |place ");
    // The layered texture is listed among the file textures, while the bump and the environment
    // come from CollectTextures.
    EXPECT_EQ(Names(context.CollectFileTextures()), "dents layers lookup rust ");
    EXPECT_EQ(Names(context.CollectTextures()), "bump sky ");
    EXPECT_EQ(Names(context.CollectCustomNodes()), "effect ");

    options.material = false;
    Recollect();
    EXPECT_EQ(NamesById(), "boxShape |box ");
}

TEST_F(Collection, AnUnknownShaderGivesWayToTheDefaultMaterial)
{
    // This lambert is made first, so picking any lambert instead of lambert1 would fail the test.
    AddNode("lambert", "other");
    AddNode("lambert", "lambert1");
    DefineNodeType("toon", "pluginNode");
    Shade(AddShape("mesh", "box"), "toon", "ink");

    Recollect();
    EXPECT_EQ(Names(context.CollectMaterials()), "lambert1 ");
    EXPECT_THAT(Warnings(), ElementsAre("Shader type \"kPluginDependNode\"not supported on surface \"ink\" belonging "
                                        "to \"boxShape\""));
}

TEST_F(Collection, UpstreamDeformersAreAlwaysCollectedAndTheirHandlesOnlyWithTheirSwitch)
{
    Node& mesh = AddShape("mesh", "box");
    Node& cluster = AddNode("cluster", "cluster");
    Node& bend = AddNode("nonLinear", "bend");
    Connect(AddTransform("clusterHandle")["worldMatrix[0]"], cluster["matrix"]);
    Connect(AddShape("deformBend", "bendHandle")["deformerData"], bend["deformerData"]);
    // AddShape returned the shape, so its transform is fetched by name to serve as the handle.
    Connect(GetNode("bendHandle")["worldMatrix[0]"], bend["matrix"]);
    // Only the cluster is linked to the mesh; the bend is reached by going upstream through it.
    Link(bend, cluster);
    Link(cluster, mesh);
    Node& set = AddNode("objectSet", "bendSet");
    Link(mesh, set);
    Link(bend, set);

    Recollect();
    EXPECT_EQ(NamesById(), "boxShape cluster bendHandleShape |box |clusterHandle bendSet |bendHandle ");
    // Both handle transforms vanish while the deformers stay. The bend is registered under the
    // name of its handle's shape, so bendHandleShape remains.
    options.jointCluster = options.nonLinear = false;
    Recollect();
    EXPECT_EQ(NamesById(), "boxShape cluster bendHandleShape |box bendSet ");
    EXPECT_EQ(Names(context.CollectDeformers()), "bendHandleShape cluster ");
}

TEST_F(Collection, CyclesEnd)
{
    // The scene holds several loops: outer and inner feed each other, layers feeds itself and
    // takes outer, and the two clusters form a ring. Collecting must stop at nodes it has already
    // visited, or Recollect would not return; each name appears once.
    Node& mesh = AddShape("mesh", "box");
    Node& outer = Shade(mesh, "layeredShader", "outer");
    Node& inner = AddNode("layeredShader", "inner");
    Node& layers = AddNode("layeredTexture", "layers");
    Link(inner, outer);
    Link(outer, inner);
    Link(layers, inner);
    Connect(outer["outColor"], layers["inputs[0].color"]);
    Connect(layers["outColor"], layers["inputs[1].color"]);
    Node& first = AddNode("cluster", "first");
    Node& second = AddNode("cluster", "second");
    Link(first, second);
    Link(second, first);
    Link(first, mesh);

    Recollect();
    EXPECT_EQ(NamesById(), "boxShape first second |box outer inner layers ");
}

TEST_F(Collection, CustomTypesAreNotedAsUsedHoweverTheirNodesAreReached)
{
    DefineNodeType("gizmo", "pluginLocator");
    DefineNodeType("pivot", "pluginTransform");
    DefineNodeType("note", "pluginNode");
    Lua(R"(NewNode{_type="gizmo", _base="shape"} NewNode{_type="pivot", _base="transform"}
           NewNode{_type="note"} NewNode{_type="absent"} ExtendedNode{_type="pivot", _anim=true})");
    Node& gizmo = AddNode("gizmo", "gizmo", &AddNode("pivot", "pivot"));
    AddNode("note", "note");

    // The gizmo brings its parent, so two definitions are in use already. Adding pivot again must
    // not count or list it twice, and the definition of absent stays unused.
    context.AddNodeToContext(gizmo);
    context.AddNodeToContext(GetNode("pivot"));
    EXPECT_EQ(context.GetUsedNewNodeDefs().size(), 2u);
    EXPECT_EQ(Names(context.GetPendingNodes()), "pivot ");

    // The note has no link to the gizmo and is found only by the walk over the whole scene, which
    // raises the count to three.
    Recollect();
    EXPECT_EQ(context.GetUsedNewNodeDefs().size(), 3u);
    EXPECT_EQ(NamesById(), "gizmo |pivot note ");
}
