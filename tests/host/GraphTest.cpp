/*
 * Checks the dependency graph seen through the Maya API: node kinds, plugs, sparse arrays,
 * connections, dynamic attributes, walks, forced failures and the reset of the scene. Each test
 * starts from a reset scene, builds nodes with the host's functions and looks at them through Maya
 * function sets and iterators. Small helpers turn plugs and walks into lists of names, so that
 * order is checked along with content. Since a connection can sit on a whole compound or on one
 * child, several tests ask at both levels.
 */
#include <host/Builder.h>
#include <maya/MColor.h>
#include <maya/MFnCompoundAttribute.h>
#include <maya/MFnMatrixData.h>
#include <maya/MFnNumericAttribute.h>
#include <maya/MFnSkinCluster.h>
#include <maya/MFnTypedAttribute.h>
#include <maya/MFnWireDeformer.h>
#include <maya/MGlobal.h>
#include <maya/MItDependencyGraph.h>
#include <maya/MItDependencyNodes.h>
#include <maya/MItGeometry.h>
#include <maya/MPlugArray.h>

#include <gmock/gmock.h>

using namespace host;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

class Graph : public testing::Test
{
protected:
    Graph() { ResetScene(); }
};

std::vector<std::string> Names(const MPlugArray& plugs)
{
    std::vector<std::string> names;
    for (unsigned i = 0; i < plugs.length(); ++i)
        names.emplace_back(plugs[i].info().asChar());
    return names;
}

// With asDestination the list holds the plug that feeds this one, and with asSource the plugs that
// this one feeds; with both, the source comes first.
std::vector<std::string> Peers(Plug& plug, bool asDestination, bool asSource)
{
    MPlugArray peers;
    MPlug(&plug).connectedTo(peers, asDestination, asSource);
    return Names(peers);
}

// Serves node iterators and graph iterators alike, as both offer isDone, next and thisNode. It
// takes a copy, so the caller's iterator does not move.
template <class Iterator>
std::vector<std::string> Walk(Iterator iterator)
{
    std::vector<std::string> names;
    for (; !iterator.isDone(); iterator.next())
        names.push_back(NodeOf(iterator.thisNode())->Name());
    return names;
}

TEST_F(Graph, ANodeHasItsOwnKindAndThoseOfItsBases)
{
    // The type has to be defined before AddNode can make a node of it.
    DefineNodeType("wobble", "pluginDeformer", {attr::Float("amount")});
    const MObject pole = AddNode("poleVectorConstraint", "pole");
    const MObject wobble = AddNode("wobble", "wobble1");

    EXPECT_EQ(pole.apiType(), 241);
    EXPECT_STREQ(pole.apiTypeStr(), "kPoleVectorConstraint");
    for (const int kind : {239, 905, 110, 107})
        EXPECT_TRUE(pole.hasFn(static_cast<MFn::Type>(kind))) << kind;
    EXPECT_FALSE(pole.hasFn(MFn::kJoint));
    EXPECT_EQ(MFnDependencyNode(wobble).typeName(), "wobble");

    MStatus status;
    MFnGeometryFilter deformer(wobble, &status);
    EXPECT_TRUE(status);
    // A failed setObject also detaches the function set from wobble1, so the name call that
    // follows returns an empty string and a failure.
    EXPECT_FALSE(deformer.setObject(pole));
    EXPECT_EQ(deformer.name(&status), "");
    EXPECT_FALSE(status);

    // The world is there even in a fresh scene and comes first; the other nodes follow in the
    // order they were made.
    EXPECT_THAT(Walk(MItDependencyNodes()), ElementsAre("world", "pole", "wobble1"));
    EXPECT_THAT(Walk(MItDependencyNodes(MFn::kGeometryFilt)), ElementsAre("wobble1"));
}

TEST_F(Graph, PlugsAreFoundByEitherNameAndReadAsTheirTypeAllows)
{
    MFnDependencyNode node(AddNode("file", "wood").Set("fileTextureName", "oak.png").Set("filterWidth", 2.75));
    EXPECT_EQ(node.findPlug("ftn"), node.findPlug("fileTextureName"));

    MString text;
    int whole = 0;
    double number = 0.0;
    EXPECT_TRUE(node.findPlug("ftn").getValue(text) && node.findPlug("fw").getValue(whole));
    EXPECT_EQ(text, "oak.png");
    // The filter width of 2.75 is rounded to the nearest whole number, not cut down to 2.
    EXPECT_EQ(whole, 3);

    MStatus status;
    // An unknown name gives a plug that can still be asked for its value, and that read has to
    // fail instead of crashing.
    EXPECT_FALSE(node.findPlug("nothing", &status).getValue(number));
    EXPECT_FALSE(status);
    // The reads that must fail are text as a number, a whole colour as one number, and a number as
    // text.
    EXPECT_FALSE(node.findPlug("ftn").getValue(number));
    EXPECT_FALSE(node.findPlug("outColor").getValue(number));
    EXPECT_FALSE(node.findPlug("fw").getValue(text));
}

TEST_F(Graph, ASparseArrayHoldsTheElementsThatWereSetOrConnected)
{
    Node& constraint = AddConstraint("pointConstraint", "pin", AddTransform("box"));
    AddTarget(constraint, AddTransform("b"), 0.25, 7);
    constraint.Set("target[1].targetWeight", 0.5);
    AddTarget(constraint, AddTransform("a"), 1.0, 3);

    const MPlug targets = MFnDependencyNode(constraint).findPlug("tg");
    // Asking for element 5 gives a usable plug but must not create the element, so the count below
    // stays at 3.
    EXPECT_EQ(targets.elementByLogicalIndex(5).logicalIndex(), 5U);
    EXPECT_EQ(targets.numElements(), 3U);
    EXPECT_EQ(targets.numConnectedElements(), 2U);
    // Physical indices follow the logical ones in rising order, not the order of creation: 0, 1
    // and 2 stand for 1, 3 and 7. Only 3 and 7 are connected, so the first connected element is 3.
    EXPECT_EQ(targets.elementByPhysicalIndex(0).logicalIndex(), 1U);
    EXPECT_EQ(targets.connectionByPhysicalIndex(0).logicalIndex(), 3U);
    EXPECT_TRUE(targets.elementByPhysicalIndex(3).isNull());

    const MPlug last = targets.elementByPhysicalIndex(2);
    float weight = 0.0F;
    EXPECT_TRUE(last.child(2).getValue(weight));
    EXPECT_EQ(weight, 0.25F);
    EXPECT_EQ(last.child(2).partialName(), "tg[7].tw");
    EXPECT_EQ(last.child(0).child(1).info(), "pin.target[7].targetTranslateY");
    // The last two flags ask for the whole attribute path and for long names; without them the
    // name is as short as tg[7].tw above.
    EXPECT_EQ(last.child(0).child(1).partialName(false, true, true, false, true, true),
              "target[7].targetTranslate.targetTranslateY");

    // Element 3 is still connected through its matrix after this, so it leaves the count only when
    // that link goes as well.
    Disconnect(constraint["tg[3].tw"]);
    EXPECT_EQ(targets.numConnectedElements(), 2U);
    Disconnect(constraint["tg[3].tpm"]);
    EXPECT_EQ(targets.numConnectedElements(), 1U);
}

TEST_F(Graph, ValuesFlowAlongConnectionsAndSurviveACycle)
{
    Node& a = AddTransform("a").Set("translate", {1, 2, 3});
    Node& b = AddTransform("b");
    Node& c = AddTransform("c");
    Connect(a["translate"], b["scale"]);
    Connect(b["scaleY"], c["visibility"]);
    Connect(b["scale"], c["translate"]);

    EXPECT_EQ(c.Vector("translate"), MVector(1, 2, 3));
    // The source is 2, but visibility is a yes or no value and so reads as 1.
    EXPECT_EQ(c.Number("visibility"), 1.0);
    EXPECT_THAT(Peers(b["scale"], true, true), ElementsAre("a.translate", "c.translate"));
    EXPECT_THAT(Peers(b["scale"], false, true), ElementsAre("c.translate"));
    // scaleY gets its value through the connection of its parent, scale, so it has no source of
    // its own to list.
    EXPECT_THAT(Peers(b["scaleY"], true, false), IsEmpty());
    EXPECT_THROW(Connect(c["rotate"], b["scale"]), std::invalid_argument);

    MPlugArray own;
    EXPECT_TRUE(MFnDependencyNode(b).getConnections(own));
    // The plug scale is both fed and feeding, yet it is listed once.
    EXPECT_THAT(Names(own), ElementsAre("b.scale", "b.scaleY"));
    EXPECT_FALSE(MFnDependencyNode(AddTransform("alone")).getConnections(own));

    // This closes a ring through the three nodes. Reading a.translateZ goes by c and b back to a,
    // where its own 3 ends the search; reading b.scaleZ ends at the scale's own 1. The last read
    // of a shows that the 1 found in between was not kept for it.
    Connect(c["translate"], a["translate"]);
    EXPECT_EQ(a.Number("translateZ"), 3.0);
    // Round a cycle, a plug's value starts from its own, whichever was read first.
    EXPECT_EQ(b.Number("scaleZ"), 1.0);
    EXPECT_EQ(a.Number("translateZ"), 3.0);
}

TEST_F(Graph, DynamicAttributesFollowTheTypesOwnAndDescribeThemselves)
{
    MMatrix offset;
    offset[3][1] = 4.0;
    Node& node = AddTransform("a").Add(attr::Colour("tint").Array()).Add(attr::Typed("offset", "", MFnData::kMatrix));
    node.Add(attr::Compound("pair", "", {attr::Int("first"), attr::String("second")}));
    node.Set("tint[2]", {0.5, 0.25, 1}).Set("offset", offset);

    MFnDependencyNode fn(node);
    const unsigned own = MFnDependencyNode(AddTransform("b")).attributeCount();
    // The 8 are tint with its three channels, offset, and pair with its two children. They follow
    // the type's own attributes, so tint is at own and tintG at own + 2.
    ASSERT_EQ(fn.attributeCount(), own + 8);
    EXPECT_FALSE(MFnAttribute(fn.attribute(own - 1)).isDynamic());
    // The attribute was added to one node only, so another transform has no plug for it.
    EXPECT_TRUE(MPlug(GetNode("b"), fn.attribute(own)).isNull());

    MFnNumericAttribute tint(fn.attribute(own));
    EXPECT_TRUE(tint.isDynamic() && tint.isArray() && tint.isUsedAsColor());
    EXPECT_EQ(tint.unitType(), 12);
    EXPECT_EQ(MFnAttribute(fn.attribute(own + 2)).name(), "tintG");
    EXPECT_EQ(MFnAttribute(fn.attribute(own + 2)).parent(), tint.object());
    EXPECT_EQ(MFnTypedAttribute(MFnCompoundAttribute(fn.attribute("pair")).child(1)).attrType(), 4);

    MObject data;
    MColor colour;
    // Only tint[2] was set, so it is the element at physical index 0.
    EXPECT_TRUE(fn.findPlug("tint").elementByPhysicalIndex(0).getValue(data));
    EXPECT_TRUE(MFnNumericData(data).getData(colour.r, colour.g, colour.b));
    EXPECT_EQ(colour, MColor(0.5F, 0.25F, 1.0F));
    EXPECT_TRUE(fn.findPlug("offset").getValue(data));
    EXPECT_EQ(MFnMatrixData(data).matrix()(3, 1), 4.0);
}

TEST_F(Graph, TheUpstreamWalkGoesBreadthFirstThroughAChainOfDeformers)
{
    Node& mesh = AddShape("mesh", "body");
    Node& wire = AddNode("wire", "wire1");
    Node& skin = AddNode("skinCluster", "skin1");
    Node& curve = AddShape("nurbsCurve", "path");
    Deform(wire, mesh);
    Deform(skin, mesh);
    Connect(curve["worldSpace[0]"], wire["deformedWire[0]"]);
    Connect(AddJoint("hip")["worldMatrix[0]"], skin["matrix[4]"]);
    // This link makes a ring from the mesh through the curve, wire and skin back to the mesh. The
    // walk still has to end and to name each node once.
    Connect(mesh["worldMesh[0]"], curve["create"]);

    MObject root = mesh;
    const auto upstream = [&](MFn::Type filter) {
        return MItDependencyGraph(root, filter, MItDependencyGraph::kUpstream, MItDependencyGraph::kBreadthFirst,
                                  MItDependencyGraph::kNodeLevel);
    };
    // The nodes come level by level: skin1 first, then its inputs wire1 and hip, and after them
    // the curve that feeds the wire.
    EXPECT_THAT(Walk(upstream(MFn::kInvalid)), ElementsAre("bodyShape", "skin1", "wire1", "hip", "pathShape"));

    MObjectArray nodes;
    EXPECT_TRUE(upstream(MFn::kWire).getNodePath(nodes));
    // The path runs from the node the filter stopped at back to the root, so the wire is first and
    // the mesh last.
    ASSERT_EQ(nodes.length(), 3U);
    EXPECT_TRUE(nodes[0] == wire && nodes[1] == skin && nodes[2] == mesh);

    EXPECT_TRUE(MFnWireDeformer(wire).getAffectedGeometry(nodes));
    // The skin stands between the wire and the mesh, but the affected geometry is the shape at the
    // end of the chain.
    EXPECT_TRUE(nodes.length() == 1 && nodes[0] == mesh);
    EXPECT_EQ(MFnWireDeformer(wire).wire(0), curve);
    MDagPathArray influences;
    // The joint sits at matrix[4], yet it is the only influence: gaps in the array do not count.
    ASSERT_EQ(MFnSkinCluster(skin).influenceObjects(influences), 1U);
    EXPECT_EQ(influences[0].fullPathName(), "|hip");
}

TEST_F(Graph, TheGeometryIteratorWalksTweakedPointsOfAComponent)
{
    Node& mesh = AddShape("mesh", "body").Set("pnts[2]", {0, 0, 5});
    mesh.Edit<Points>() = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    MObject component = MakeData(MFn::kComponent, Component{2});

    EXPECT_EQ(MItGeometry(mesh.Path()).count(), 3);
    MItGeometry point(mesh.Path(), component);
    // The index is that of the point in the mesh, not its place in the component, where it would
    // be 0.
    EXPECT_EQ(point.index(), 2);
    EXPECT_EQ(point.position(), MPoint(0, 1, 5));
    point.next();
    EXPECT_TRUE(point.isDone());

    MStatus status;
    // A locator has no points to walk, so the iterator is empty and reports a failure.
    EXPECT_EQ(MItGeometry(AddShape("locator", "spot").Path(), &status).count(), 0);
    EXPECT_FALSE(status);
}

TEST_F(Graph, ANamedCallFailsWithinItsScope)
{
    MFnDependencyNode a(AddTransform("a"));
    MFnDependencyNode b(AddTransform("b"));
    const auto finds = [](MFnDependencyNode& node) {
        MStatus status;
        const bool found = !node.findPlug("tx", &status).isNull();
        // A missing plug and a failed status have to go together, whichever of the two a caller
        // looks at.
        EXPECT_EQ(found, status == MS::kSuccess);
        return found;
    };

    // Only calls on b count: the first passes, the second fails, and because of once the third
    // passes again.
    FailCall("MFnDependencyNode::findPlug", {.node = "b", .after = 1, .once = true});
    // The order of the calls matters here, and a braced list evaluates its items from left to
    // right.
    EXPECT_THAT((std::vector{finds(a), finds(b), finds(a), finds(b), finds(b)}),
                ElementsAre(true, true, true, false, true));

    // With just the class named, it is attaching that fails: b, already attached, still finds its
    // plug, while a loses its node in the failed setObject and then finds nothing.
    FailCall("MFnDependencyNode");
    EXPECT_TRUE(finds(b));
    EXPECT_FALSE(a.setObject(GetNode("b")));
    EXPECT_FALSE(finds(a));
}

TEST_F(Graph, AResetForgetsEverythingAndLeavesOldHandlesSafe)
{
    DefineNodeType("mine", "pluginNode");
    Node& child = AddTransform("child", &AddTransform("parent"));
    Animate(child["tx"], {{1, 5}});
    const MPlug plug(&child["tx"]);
    MGlobal::displayWarning("careful");
    // No plug value is read through the API between this line and the reset, so the read that
    // succeeds afterwards shows that the reset dropped the failure.
    FailCall("MPlug::getValue");
    EXPECT_THAT(Warnings(), ElementsAre("careful"));
    EXPECT_THAT(Errors(), IsEmpty());

    ResetScene();

    double value = 0.0;
    EXPECT_TRUE(plug.getValue(value));
    // The handle keeps its node usable after the reset, but the node has lost its parent and is no
    // longer met in a walk of the scene.
    EXPECT_EQ(MFnDagNode(plug.node()).parentCount(), 0U);
    EXPECT_THAT(Walk(MItDependencyNodes()), ElementsAre("world"));
    EXPECT_THAT(Warnings(), IsEmpty());
    EXPECT_FALSE(FindNodeType("mine"));
}

} // namespace
