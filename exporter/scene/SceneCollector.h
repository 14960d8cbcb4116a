#pragma once

#include "scene/ExportContext.h"
#include "scene/ExportOptions.h"

#include <maya/MObject.h>

#include <map>
#include <string>

namespace ZVK
{

/// The name of Maya's default material.
constexpr const char* DefaultMaterialName()
{
    return "lambert1";
}

/// One pass of collection: sorts nodes into a context and follows what they depend on. The order in which it meets
/// them is the order of their ids.
class SceneCollector
{
public:
    explicit SceneCollector(ExportContext& context) : m_context(context), m_contents(context.m_contents) {}

    void CollectScene();
    void AddNode(const MObject& node);

private:
    using Collect = void (SceneCollector::*)(const MObject&);

    /// Nodes of a kind go to a collector while an option is on.
    struct Rule
    {
        MFn::Type kind = MFn::kInvalid;
        bool ExportSettings::*option = nullptr;
        Collect collect = nullptr;
    };

    /// The walks that lead from a node to others.
    enum class Walk
    {
        kParents,
        kUpstream,
        kSet,
        kShader,
        kDeformer,
    };

    /// False when this pass has begun that walk before: a second would add nothing, or never end.
    bool Begin(Walk walk, const MObject& node);
    void Apply(const Rule& rule, const MObject& node);
    /// False when the node is no deformer of a known kind.
    bool AddKnownDeformer(const MObject& node);

    // Entering a node in the context.
    void AddName(const MObject& node);
    void MarkCustomNode(const MObject& node);
    /// Notes the node's NewNode definition, if it has one, as in use.
    const NewNodeDef* UseNewNodeDef(const MObject& node);
    /// Whether the key is new to the category.
    bool Enter(ExportContext::Category& category, const std::string& key, const MObject& node);
    void AddTransform(const MObject& node);
    void AddShapeRecord(const MObject& node);
    void AddMaterial(const MObject& node);
    void AddDeformer(const MObject& node);
    void AddCustomNode(const MObject& node);

    // Transforms and shapes.
    void AddOtherSceneNode(const MObject& node);
    void AddTransformWithParents(const MObject& node);
    void AddConstraint(const MObject& node);
    void AddConstraintTargets(const MObject& constraint);
    void AddIkHandle(const MObject& node);
    void AddCamera(const MObject& node);
    void AddParticles(const MObject& node);
    void CollectShape(const MObject& shape);
    void AddShapeNeighbour(const MObject& shape, const MObject& node);

    // Shading.
    void AddSurfaceShaders(const MObject& shape, const MObject& shadingGroup);
    void AddDefaultMaterial();
    void AddShader(const MObject& node);
    void AddMaterialTextures(const MObject& material);
    void AddShaderLayers(const MObject& layeredShader);
    void AddEnvironmentMaps(const MObject& material);
    void AddHardwareShader(const MObject& node);
    void AddFileTexture(const MObject& node);
    bool AddTextureLayers(const MObject& layeredTexture);
    void AddTexture(const MObject& node);
    void AddTextureInput(const MObject& node, const char* attribute);

    // Deformers.
    void AddUpstreamDeformers(const MObject& shape);
    void AddDeformerSet(const MObject& set);
    void AddSkinCluster(const MObject& node);
    void AddWireDeformer(const MObject& node);
    void AddWrapDeformer(const MObject& node);
    void AddSculptDeformer(const MObject& node);
    void AddJointCluster(const MObject& node);
    void AddCluster(const MObject& node);
    void AddClusterChain(const MObject& node, MFn::Type kind);
    void AddNonLinearDeformer(const MObject& node);

    ExportContext& m_context;
    ExportContext::Contents& m_contents;
    const ExportOptions& m_options = GetExportOptions();
    std::map<Walk, NodeSet> m_begun;
    bool m_soughtDefaultMaterial = false;
};

} // namespace ZVK
