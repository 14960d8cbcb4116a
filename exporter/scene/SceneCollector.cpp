/*
 * Walks the Maya scene and enters what is to be exported in the context, by category and key,
 * acquiring ids on the way. CollectScene matches scene nodes against a table of rules, and the
 * chosen method then follows connections to parents, deformers, shaders and textures. These paths
 * meet in Enter, or in the texture maps, where a key is stored only once. Since scene graphs share
 * nodes and may loop, the recursive walks ask Begin first and stop at a node they have already
 * been to.
 */
#include "scene/SceneCollector.h"

#include "scene/CustomNodeTypes.h"
#include "scene/PluginNodes.h"
#include "support/Graph.h"
#include "support/Messages.h"

#include <maya/MDagPath.h>
#include <maya/MDagPathArray.h>
#include <maya/MFnCamera.h>
#include <maya/MFnDagNode.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MFnIkJoint.h>
#include <maya/MFnSkinCluster.h>
#include <maya/MFnTransform.h>
#include <maya/MFnWireDeformer.h>
#include <maya/MObjectArray.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <utility>

namespace ZVK
{

namespace
{

// Asks by function set and not by exact type, so Blinn and Phong shaders pass as kinds of Lambert.
bool IsSurfaceShader(const MObject& node)
{
    return HasAnyFn(node,
                    {MFn::kLambert, MFn::kSurfaceShader, MFn::kLayeredShader, MFn::kUseBackground, MFn::kRampShader});
}

MObject FirstNeighbour(const MObject& node, const char* attribute)
{
    return FirstConnectedNode(FindPlug(node, attribute), Side::kEither);
}

// Looks at the first existing element only; with no elements the result is a null object.
MObject SourceOfFirstElement(const MObject& node, const char* attribute)
{
    const std::vector<MPlug> elements = Elements(FindPlug(node, attribute));
    return elements.empty() ? MObject() : FirstSourceNode(elements.front());
}

OrientationRecord ReadOrientations(const MObject& node, const MFnTransform& transform)
{
    // The last field, the joint orientation, keeps its default for a transform that is no joint.
    OrientationRecord record{node, {}, transform.rotateOrientation(MSpace::kTransform), {}};
    transform.getRotation(record.rotation, MSpace::kTransform);
    if (node.hasFn(MFn::kJoint))
        MFnIkJoint(node).getOrientation(record.jointOrient);
    return record;
}

} // namespace

void ExportContext::CollectScene()
{
    // Without this, a second collection would add to the results of the first.
    Clear();
    SceneCollector(*this).CollectScene();
}

void ExportContext::AddNodeToContext(const MObject& node)
{
    // Nothing is cleared here, so the node joins what the context already holds.
    SceneCollector(*this).AddNode(node);
}

// Takes the transforms first, then passes over all nodes once more for everything else. A node
// with neither a rule nor a definition of its own adds nothing by itself, but can still be reached
// through another node's connections.
void SceneCollector::CollectScene()
{
    using Option = ExportSettings;
    using Self = SceneCollector;
    // A row gives the node type, the option that must be on, and the method to call. Rows are
    // compared with the exact apiType(), so a base type does not cover its derived ones: a point
    // light needs its own row beside kLight.
    static constexpr Rule kRules[] = {
        {MFn::kSet, &Option::sets, &Self::AddName},
        {MFn::kDisplayLayer, &Option::layers, &Self::AddName},
        {MFn::kRenderLayer, &Option::renderLayers, &Self::AddName},
        {MFn::kAimConstraint, &Option::constraints, &Self::AddConstraint},
        {MFn::kGeometryConstraint, &Option::constraints, &Self::AddConstraint},
        {MFn::kNormalConstraint, &Option::constraints, &Self::AddConstraint},
        {MFn::kOrientConstraint, &Option::constraints, &Self::AddConstraint},
        {MFn::kPointConstraint, &Option::constraints, &Self::AddConstraint},
        {MFn::kParentConstraint, &Option::constraints, &Self::AddConstraint},
        {MFn::kScaleConstraint, &Option::constraints, &Self::AddConstraint},
        {MFn::kTangentConstraint, &Option::constraints, &Self::AddConstraint},
        {MFn::kConstraint, &Option::constraints, &Self::AddConstraint},
        {MFn::kIkHandle, &Option::ik, &Self::AddIkHandle},
        {MFn::kBaseLattice, &Option::lattice, &Self::CollectShape},
        {MFn::kLattice, &Option::lattice, &Self::CollectShape},
        {MFn::kCamera, &Option::camera, &Self::AddCamera},
        {MFn::kEmitter, &Option::field, &Self::AddTransformWithParents},
        {MFn::kAir, &Option::field, &Self::AddTransformWithParents},
        {MFn::kDrag, &Option::field, &Self::AddTransformWithParents},
        {MFn::kGravity, &Option::field, &Self::AddTransformWithParents},
        {MFn::kNewton, &Option::field, &Self::AddTransformWithParents},
        {MFn::kRadial, &Option::field, &Self::AddTransformWithParents},
        {MFn::kTurbulence, &Option::field, &Self::AddTransformWithParents},
        {MFn::kUniform, &Option::field, &Self::AddTransformWithParents},
        {MFn::kVortex, &Option::field, &Self::AddTransformWithParents},
        {MFn::kVolumeAxis, &Option::field, &Self::AddTransformWithParents},
        {MFn::kNurbsCurve, &Option::nurbsCurve, &Self::CollectShape},
        {MFn::kLocator, &Option::locator, &Self::CollectShape},
        {MFn::kNurbsSurface, &Option::nurbsSurface, &Self::CollectShape},
        {MFn::kMesh, &Option::mesh, &Self::CollectShape},
        {MFn::kLight, &Option::light, &Self::CollectShape},
        {MFn::kAmbientLight, &Option::light, &Self::CollectShape},
        {MFn::kAreaLight, &Option::light, &Self::CollectShape},
        {MFn::kDirectionalLight, &Option::light, &Self::CollectShape},
        {MFn::kPointLight, &Option::light, &Self::CollectShape},
        {MFn::kSpotLight, &Option::light, &Self::CollectShape},
        {MFn::kVolumeLight, &Option::light, &Self::CollectShape},
        {MFn::kRenderCone, &Option::volumes, &Self::CollectShape},
        {MFn::kRenderSphere, &Option::volumes, &Self::CollectShape},
        {MFn::kBox, &Option::volumes, &Self::CollectShape},
        {MFn::kRenderBox, &Option::volumes, &Self::CollectShape},
        {MFn::kImplicitCone, &Option::volumes, &Self::CollectShape},
        {MFn::kImplicitSphere, &Option::volumes, &Self::CollectShape},
        {MFn::kParticle, &Option::particles, &Self::AddParticles},
    };

    // In a selective export, a transform gets in only when something that is collected leads to
    // it, such as a shape below it or a constraint.
    if (!m_options.selective)
    {
        for (const MObject& node : SceneNodes(MFn::kTransform))
        {
            if (!HasAnyFn(node, {MFn::kManipulator, MFn::kManipulator2D, MFn::kManipulator3D, MFn::kManipContainer,
                                 MFn::kWorld}))
                AddTransform(node);
        }
    }
    for (const MObject& node : SceneNodes())
    {
        // A mesh, for example, finds the kMesh row, and Apply calls CollectShape if the mesh
        // option is on. If it is off, the node is dropped and not tried as another kind of node,
        // because the row was found.
        if (const Rule* rule = std::ranges::find(kRules, node.apiType(), &Rule::kind); rule != std::end(kRules))
            Apply(*rule, node);
        else
            AddOtherSceneNode(node);
    }
}

// The order of the tests matters, as hasFn also answers for base types: a constraint is a
// transform too, and a transform is a DAG node too, so the narrower type has to come first. The
// option of the node's own type is not consulted, except that AddShader still wants the material
// option.
void SceneCollector::AddNode(const MObject& node)
{
    if (node.hasFn(MFn::kLambert))
        AddShader(node);
    else if (node.hasFn(MFn::kConstraint))
        AddConstraint(node);
    else if (node.hasFn(MFn::kTransform))
        AddTransform(node);
    else if (node.hasFn(MFn::kDagNode))
        CollectShape(node);
    else if (node.hasFn(MFn::kFileTexture))
        AddFileTexture(node);
    else if (node.hasFn(MFn::kBump))
        AddTexture(node);
    else if (node.hasFn(MFn::kGeometryFilt))
        AddDeformer(node);
    else
    {
        // The node gets an id and its definition counts as used, but it enters no category.
        UseNewNodeDef(node);
        AddName(node);
    }
}

// True on the first visit only. Each kind of walk has its own set, so a node climbed through as a
// parent can still be visited as part of a shape's history. The node is marked before its
// neighbours are followed, which is what ends a loop.
bool SceneCollector::Begin(Walk walk, const MObject& node)
{
    return m_begun[walk].insert(node).second;
}

void SceneCollector::Apply(const Rule& rule, const MObject& node)
{
    // The option is a pointer to a member of the settings and the collector a pointer to a method,
    // so a table row needs no object.
    if (m_options.*rule.option)
        (this->*rule.collect)(node);
}

// Entering a node in the context.

void SceneCollector::AddName(const MObject& node)
{
    m_context.AcquireId(NodeName(node));
}

void SceneCollector::MarkCustomNode(const MObject& node)
{
    // An inherited definition takes precedence. The extended one is looked up only if there is
    // none, not when the inherited one merely lacks animation.
    const NodeTypeDef* def = FindInheritedNodeDef(node);
    if (!def)
        def = FindExtendedNodeDef(node);
    if (def && def->anim)
        m_context.AddPendingNode(node);
}

// Notes the definition as used besides finding it, so even a caller that ignores the result has an
// effect. Null if the type has no definition.
const NewNodeDef* SceneCollector::UseNewNodeDef(const MObject& node)
{
    const NewNodeDef* def = FindNewNodeDef(node);
    if (def)
        m_contents.usedDefs.insert(def);
    return def;
}

// True only when the key is new, which callers use to build a node's attributes once. The marking
// and the id are repeated on later calls, and a second node under the same key does not replace
// the first.
bool SceneCollector::Enter(ExportContext::Category& category, const std::string& key, const MObject& node)
{
    if (key.empty())
        return false;
    MarkCustomNode(node);
    // However the node was reached, a reader would skip its chunk if the type were not declared.
    UseNewNodeDef(node);
    m_context.AcquireId(key);
    return category.try_emplace(key, node).second;
}

// Ignores an object that is no transform, and the scene's root. Callers can therefore pass nodes
// they have not tested.
void SceneCollector::AddTransform(const MObject& node)
{
    MStatus status;
    const MFnTransform transform(node, &status);
    if (!status || NodeName(node) == "world")
        return;

    if (Enter(m_contents.transforms, FullPathName(node), node))
        m_context.BuildTransformAttributes(node);
    // Tested apart from the entry above, because the records are found by node and the transforms
    // by path.
    if (!m_context.FindOrientationRecord(node))
        m_context.m_orientations.emplace(node, ReadOrientations(node, transform));
}

// Enters the shape alone, without the parents, deformers and shaders that CollectShape would
// follow.
void SceneCollector::AddShapeRecord(const MObject& node)
{
    const std::string key = PartialPathName(node);
    if (Enter(m_contents.geometry, key, node))
        m_context.BuildShapeAttributes(node);
    // A shape instanced under two transforms gets two pair ids, one for each parent path, all with
    // the same shape key.
    for (const MObject& parent : Parents(node))
        m_context.AcquirePairId(FullPathName(parent), key);
}

void SceneCollector::AddMaterial(const MObject& node)
{
    if (Enter(m_contents.materials, NodeName(node), node))
        m_context.BuildMaterialAttributes(node);
}

void SceneCollector::AddDeformer(const MObject& node)
{
    // The handle of a nonlinear deformer is a shape, whose name need not be unique.
    if (Enter(m_contents.deformers, node.hasFn(MFn::kDagNode) ? PartialPathName(node) : NodeName(node), node))
        m_context.BuildDeformerAttributes(node);
}

void SceneCollector::AddCustomNode(const MObject& node)
{
    // No attributes are built, so whether the key was new does not matter here.
    Enter(m_contents.customNodes, NodeName(node), node);
}

// Transforms and shapes.

void SceneCollector::AddOtherSceneNode(const MObject& node)
{
    // A registered C++ writer goes before a definition. Kinds 0 and 2 are not picked up here; a
    // deformer of kind 2 is found from the shape or set it is connected to.
    if (IsPluginNodeKind1(node) || IsPluginNodeKind3(node))
    {
        CollectShape(node);
    }
    else if (const NewNodeDef* def = UseNewNodeDef(node))
    {
        // Definitions based on a material or a deformer add nothing at this point, as
        // AddSurfaceShaders and AddShapeNeighbour look for those from the shape.
        if (def->base == NodeBase::kNone)
            AddName(node);
        else if (def->base == NodeBase::kShape)
            CollectShape(node);
    }
}

// Climbs through every parent up to the world. If a|b|c has been climbed, a later a|b|d adds d and
// stops at b, since everything above b is already in. A null object from an unconnected plug is no
// DAG node and is turned away here.
void SceneCollector::AddTransformWithParents(const MObject& node)
{
    if (!node.hasFn(MFn::kDagNode) || node.hasFn(MFn::kWorld) || !Begin(Walk::kParents, node))
        return;
    AddTransform(node);
    for (const MObject& parent : Parents(node))
        AddTransformWithParents(parent);
}

void SceneCollector::AddConstraint(const MObject& node)
{
    AddTransformWithParents(node);
    AddConstraintTargets(node);
}

// Each target is followed both to a transform and to a shape. Where one of the two plugs leads
// nowhere, the method called drops the null object by its own first test.
void SceneCollector::AddConstraintTargets(const MObject& constraint)
{
    for (const MPlug& target : Elements(FindPlug(constraint, "target")))
    {
        AddTransformWithParents(FirstConnectedNode(FindTargetChild(target, "tpm"), Side::kEither));
        CollectShape(FirstConnectedNode(FindTargetChild(target, "tgm"), Side::kEither));
    }
}

void SceneCollector::AddIkHandle(const MObject& node)
{
    AddTransformWithParents(node);
    // The chain gets an id under a name of its own, besides that of the handle's transform.
    m_context.AcquireId(IkChainName(node));
}

void SceneCollector::AddCamera(const MObject& node)
{
    // Leaves out Maya's own top, front and side views, and with them any other orthographic
    // camera.
    if (!MFnCamera(node).isOrtho())
        CollectShape(node);
}

void SceneCollector::AddParticles(const MObject& node)
{
    CollectShape(node);
    // Fields that feed the particles are taken even if the field option is off. CollectShape,
    // which also looks for emitters and at both sides of a connection, takes them only with that
    // option on.
    for (const MObject& source : ConnectedNodes(node, Side::kSource))
    {
        if (source.hasFn(MFn::kField))
            AddTransformWithParents(source);
    }
}

// The full treatment of a shape: its record, its deformation history, its parents, and then its
// shaders and sets. Calling it again for the same shape does little harm to speed, as the walks it
// starts stop at nodes they have marked.
void SceneCollector::CollectShape(const MObject& shape)
{
    MStatus status;
    const MFnDagNode shapeFn(shape, &status);
    // Intermediate objects are the hidden inputs of a shape's history and are not collected as
    // shapes of their own.
    if (!status || shapeFn.isIntermediateObject())
        return;

    AddShapeRecord(shape);
    AddUpstreamDeformers(shape);
    for (const MObject& parent : Parents(shape))
        AddTransformWithParents(parent);
    for (const MObject& node : ConnectedNodes(shape, Side::kEither))
    {
        AddShapeNeighbour(shape, node);
        if (m_options.field && shape.hasFn(MFn::kParticle) && HasAnyFn(node, {MFn::kField, MFn::kEmitter}))
            AddTransformWithParents(node);
    }
}

// A shading engine is itself a kind of set, so it must be tested before kSet, or its shaders would
// never be looked at.
void SceneCollector::AddShapeNeighbour(const MObject& shape, const MObject& node)
{
    if (node.hasFn(MFn::kShadingEngine))
    {
        AddSurfaceShaders(shape, node);
    }
    else if (node.hasFn(MFn::kSet))
    {
        AddDeformerSet(node);
    }
    else if (!AddKnownDeformer(node))
    {
        // Reached only if AddKnownDeformer did not recognise the node; a known deformer whose
        // option is off does not come here.
        const NewNodeDef* def = UseNewNodeDef(node);
        if (def && def->base == NodeBase::kDeformer)
            AddDeformer(node);
    }
}

// Shading.

void SceneCollector::AddSurfaceShaders(const MObject& shape, const MObject& shadingGroup)
{
    // Three outcomes: a built-in surface shader is added, a type with a definition is added if it
    // is based on a material, and for anything else a warning is shown and the default material is
    // brought in.
    for (const MObject& shader : ConnectedNodes(FindPlug(shadingGroup, "surfaceShader"), Side::kEither))
    {
        if (IsSurfaceShader(shader))
        {
            AddShader(shader);
        }
        else if (const NewNodeDef* def = UseNewNodeDef(shader))
        {
            if (def->base == NodeBase::kMaterial)
                AddShader(shader);
        }
        else
        {
            ShowWarning(std::string("Shader type \"") + shader.apiTypeStr() + "\"not supported on surface \"" +
                        NodeName(shader) + "\" belonging to \"" + NodeName(shape) + '"');
            AddDefaultMaterial();
        }
    }
}

void SceneCollector::AddDefaultMaterial()
{
    // The flag is set by the first call, whether or not the material is then found, so many
    // unsupported shaders cost a single search of the scene.
    if (std::exchange(m_soughtDefaultMaterial, true))
        return;
    for (const MObject& material : SceneNodes(MFn::kLambert))
    {
        if (NodeName(material) == DefaultMaterialName())
            AddShader(material);
    }
}

// Adds a shader with its textures, its hardware shader and its environment maps. Does nothing if
// materials are not exported.
void SceneCollector::AddShader(const MObject& node)
{
    if (!m_options.material)
        return;
    if (!IsSurfaceShader(node) && !node.hasFn(MFn::kPluginHwShaderNode))
    {
        std::fprintf(stderr, "Unsupported surface shader type : %s\n", node.apiTypeStr());
        return;
    }
    // Layers lead back into this method, so a shader shared by several layered shaders is followed
    // once, and a loop comes to an end.
    if (!Begin(Walk::kShader, node))
        return;

    AddMaterial(node);
    // The inputs of a layered shader may be shaders themselves, hence the separate path. A
    // use-background shader has its textures passed over.
    if (node.hasFn(MFn::kLayeredShader))
        AddShaderLayers(node);
    else if (!node.hasFn(MFn::kUseBackground))
        AddMaterialTextures(node);
    for (const MObject& shader : ConnectedNodes(FindPlug(node, "hardwareShader"), Side::kSource))
        AddHardwareShader(shader);
    AddEnvironmentMaps(node);
}

void SceneCollector::AddMaterialTextures(const MObject& material)
{
    for (const MObject& node : ConnectedNodes(material, Side::kEither))
    {
        // The exact type is compared for file textures, so a type derived from them does not pass,
        // while for layered textures a derived type does.
        if (node.apiType() == MFn::kFileTexture || node.hasFn(MFn::kLayeredTexture))
            AddFileTexture(node);
        else if (node.hasFn(MFn::kBump))
            AddTexture(node);
    }
}

void SceneCollector::AddShaderLayers(const MObject& layeredShader)
{
    for (const MObject& node : ConnectedNodes(layeredShader, Side::kSource))
    {
        if (IsSurfaceShader(node))
            AddShader(node);
        else if (HasAnyFn(node, {MFn::kFileTexture, MFn::kLayeredTexture}))
            AddFileTexture(node);
    }
}

// Stops after the first map that has a 3D placement, whose transform is then added with its
// parents. A map without one is still added, and the search goes on.
void SceneCollector::AddEnvironmentMaps(const MObject& material)
{
    for (const MObject& map : ConnectedNodes(FindPlug(material, "rc"), Side::kSource))
    {
        if (!HasAnyFn(map, {MFn::kEnvSphere, MFn::kEnvCube}))
            continue;
        AddTexture(map);
        if (const MObject placement = FirstSourceNode(map, "placementMatrix", MFn::kPlace3dTexture);
            !placement.isNull())
            return AddTransformWithParents(placement);
    }
}

void SceneCollector::AddHardwareShader(const MObject& node)
{
    // The shader goes among the custom nodes and not the materials, but its textures are treated
    // like any others.
    AddCustomNode(node);
    for (const MObject& texture : ConnectedNodes(node, Side::kEither))
    {
        if (texture.hasFn(MFn::kFileTexture))
            AddFileTexture(texture);
        else if (texture.hasFn(MFn::kBump))
            AddTexture(texture);
    }
}

void SceneCollector::AddFileTexture(const MObject& node)
{
    // Stored before the layers are followed, so a layered texture met again further down is no
    // longer new and its layers are not walked a second time. The layers acquire their ids ahead
    // of the layered texture itself.
    const bool isNew = m_contents.fileTextures.try_emplace(NodeName(node), node).second;
    if (!isNew || !node.hasFn(MFn::kLayeredTexture) || AddTextureLayers(node))
        AddName(node);
}

// False if the plugs could not be read, in which case AddFileTexture does not go on to acquire the
// id. A layer without a connected colour is no failure.
bool SceneCollector::AddTextureLayers(const MObject& layeredTexture)
{
    MStatus status;
    const MPlug inputs = MFnDependencyNode(layeredTexture).findPlug("cs", &status);
    // If the plug was not found, the loop runs over an empty list, and the status is left for the
    // check at the end. That check also covers a failure to list the elements.
    for (const MPlug& input : status ? Elements(inputs, &status) : std::vector<MPlug>())
    {
        MStatus childStatus;
        // The first child of an input is its colour; connections to its other children are not
        // followed.
        const MPlug colour = input.child(0, &childStatus);
        if (!Check(childStatus))
            return false;
        for (const MObject& source : ConnectedNodes(colour, Side::kSource))
        {
            // A procedural texture has no image: the layer is written without its input.
            if (HasAnyFn(source, {MFn::kLambert, MFn::kLayeredShader}))
                AddShader(source);
            else if (source.apiType() == MFn::kFileTexture || source.hasFn(MFn::kLayeredTexture))
                AddFileTexture(source);
        }
    }
    return Check(status);
}

void SceneCollector::AddTexture(const MObject& node)
{
    // The faces of a cube map, the image of a sphere map, and the input of a bump node.
    for (const char* attribute : {"left", "right", "top", "bottom", "back", "front", "image", "bumpValue"})
        AddTextureInput(node, attribute);
    m_contents.textures.try_emplace(NodeName(node), node);
    AddName(node);
}

void SceneCollector::AddTextureInput(const MObject& node, const char* attribute)
{
    // Only file textures are taken, so an attribute fed by something else adds nothing.
    if (const MObject texture = FirstSourceNode(node, attribute, MFn::kFileTexture); !texture.isNull())
        AddFileTexture(texture);
}

// Deformers.

void SceneCollector::AddUpstreamDeformers(const MObject& shape)
{
    // Breadth first. Shapes share much of their history, and an iterator would walk it again for each of them.
    for (std::deque<MObject> queue = {shape}; !queue.empty(); queue.pop_front())
    {
        // The loop's header pops this entry at the end of each round, also after a continue.
        // Starting from {shape}, a shape fed by A and B gives {shape, A, B}, then {A, B}, with the
        // sources of A going behind B.
        const MObject& node = queue.front();
        if (!Begin(Walk::kUpstream, node))
            continue;
        // An id of 0 means that the node has none yet. A nonlinear deformer is entered through the
        // handle that feeds it, as in AddNonLinearDeformer. The options for single kinds of
        // deformer are not asked here, only in AddKnownDeformer.
        if (node.hasFn(MFn::kGeometryFilt) && m_context.IdForNode(node) == 0)
            AddDeformer(node.hasFn(MFn::kNonLinear) ? FirstSourceNode(node, "dd") : node);
        std::ranges::copy(ConnectedNodes(node, Side::kSource), std::back_inserter(queue));
    }
}

// True means that the type was recognised, not that the node was added: with its option off, a
// skin cluster is left out and the answer is still true.
bool SceneCollector::AddKnownDeformer(const MObject& node)
{
    using Option = ExportSettings;
    using Self = SceneCollector;
    static constexpr Rule kRules[] = {
        {MFn::kNonLinear, &Option::nonLinear, &Self::AddNonLinearDeformer},
        {MFn::kJiggleDeformer, &Option::jiggle, &Self::AddDeformer},
        {MFn::kWrapFilter, &Option::wrap, &Self::AddWrapDeformer},
        {MFn::kWire, &Option::wire, &Self::AddWireDeformer},
        {MFn::kSculpt, &Option::sculpt, &Self::AddSculptDeformer},
        {MFn::kJointCluster, &Option::jointCluster, &Self::AddJointCluster},
        {MFn::kClusterFilter, &Option::jointCluster, &Self::AddCluster},
        {MFn::kBlendShape, &Option::blendShape, &Self::AddDeformer},
        {MFn::kFFD, &Option::lattice, &Self::AddDeformer},
        {MFn::kSkinClusterFilter, &Option::skinning, &Self::AddSkinCluster},
    };

    // Unlike the table in CollectScene, this one is searched with hasFn, and the first match wins.
    // A row for a derived type has to stand before any row for its base.
    const Rule* rule = std::ranges::find_if(kRules, [&](const Rule& candidate) { return node.hasFn(candidate.kind); });
    if (rule != std::end(kRules))
        Apply(*rule, node);
    else if (IsPluginNodeKind2(node))
        AddDeformer(node);
    else
        return false;
    return true;
}

void SceneCollector::AddDeformerSet(const MObject& set)
{
    if (!Begin(Walk::kSet, set))
        return;
    // The set gets its id here whether or not the sets option is on, because a shape uses it.
    AddName(set);
    for (const MObject& node : ConnectedNodes(set, Side::kEither))
        AddKnownDeformer(node);
}

void SceneCollector::AddSkinCluster(const MObject& node)
{
    MDagPathArray influences;
    MFnSkinCluster(node).influenceObjects(influences);
    // The influences go in before the deformer, each with all its parents, even when a selective
    // export has not picked them.
    for (unsigned i = 0; i < influences.length(); ++i)
        AddTransformWithParents(influences[i].node());
    AddDeformer(node);
}

void SceneCollector::AddWireDeformer(const MObject& node)
{
    // Shares its marks with the cluster chains, as both use the same kind of walk.
    if (!Begin(Walk::kDeformer, node))
        return;
    MFnWireDeformer wire(node);
    MObjectArray affected;
    wire.getAffectedGeometry(affected);
    // Both the deformed shapes and the wires get a bare record, so neither brings in its shaders
    // or parents.
    for (unsigned i = 0; i < affected.length(); ++i)
        AddShapeRecord(affected[i]);
    for (unsigned i = 0; i < wire.numWires(); ++i)
        AddShapeRecord(wire.wire(i));
    AddDeformer(node);
}

void SceneCollector::AddWrapDeformer(const MObject& node)
{
    AddDeformer(node);
    // Of the drivers and their base shapes, only the first element of each list is followed.
    AddShapeRecord(SourceOfFirstElement(node, "driverPoints"));
    AddShapeRecord(SourceOfFirstElement(node, "basePoints"));
    AddShapeRecord(FirstSourceNode(node, "geomMatrix"));
}

void SceneCollector::AddSculptDeformer(const MObject& node)
{
    AddDeformer(node);
    // These plugs are followed in either direction, unlike those of the wrap deformer, where only
    // the source counts.
    AddShapeRecord(FirstNeighbour(node, "sculptObjectGeometry"));
    AddShapeRecord(FirstNeighbour(node, "startPosition"));
}

void SceneCollector::AddJointCluster(const MObject& node)
{
    AddClusterChain(node, MFn::kJointCluster);
}

void SceneCollector::AddCluster(const MObject& node)
{
    AddClusterChain(node, MFn::kClusterFilter);
}

// Follows clusters that feed each other directly. If c1 feeds c2 and c2 feeds c3, starting at c3
// adds c3, c2 and c1, each after the transform that drives its matrix. A source of another kind
// ends the chain.
void SceneCollector::AddClusterChain(const MObject& node, MFn::Type kind)
{
    if (!Begin(Walk::kDeformer, node))
        return;
    AddTransformWithParents(FirstSourceNode(node, "matrix"));
    AddDeformer(node);
    for (const MObject& source : ConnectedNodes(node, Side::kSource))
    {
        if (source.hasFn(kind))
            AddClusterChain(source, kind);
    }
}

void SceneCollector::AddNonLinearDeformer(const MObject& node)
{
    // The chunk is that of the handle, which holds the settings.
    AddDeformer(FirstNeighbour(node, "deformerData"));
    // The matrix comes from the handle's transform, which places the deformer and so has to be
    // exported with its parents.
    AddTransformWithParents(FirstSourceNode(node, "matrix"));
}

} // namespace ZVK
