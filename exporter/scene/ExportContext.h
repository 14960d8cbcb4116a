#pragma once

#include "scene/AnimatedNode.h"
#include "scene/TransformPose.h"
#include "support/Current.h"
#include "support/Graph.h"

#include <maya/MObject.h>
#include <maya/MQuaternion.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ZVK
{

struct NewNodeDef;

/// A transform's orientations as they were when it was first collected.
struct OrientationRecord
{
    MObject node;
    MQuaternion jointOrient; ///< the identity for all but joints
    MQuaternion rotateOrientation;
    MQuaternion rotation;
};

/// The memory of one session: the nodes to export by category, their ids, and what a take exports of them. While it
/// lives it is the current context.
class ExportContext
{
public:
    /// Empties the context and collects the whole scene.
    void CollectScene();
    /// Collects one node and what it depends on, beside what is there.
    void AddNodeToContext(const MObject& node);
    /// Forgets all but the orientation records; ids start at 1 again.
    void Clear() { m_contents = {}; }

    // The nodes of a category, in the byte order of their keys.
    std::vector<MObject> CollectCustomNodes() const { return List(m_contents.customNodes); }
    std::vector<MObject> CollectFileTextures() const { return List(m_contents.fileTextures); }
    std::vector<MObject> CollectTextures() const { return List(m_contents.textures); }
    std::vector<MObject> CollectMaterials() const { return List(m_contents.materials); }
    std::vector<MObject> CollectGeometry() const { return List(m_contents.geometry); }
    std::vector<MObject> CollectDeformers() const { return List(m_contents.deformers); }
    std::vector<MObject> CollectTransforms() const { return List(m_contents.transforms); }

    /// The collected transform with this full path, or a null object.
    MObject FindTransform(std::string_view fullPath) const;
    /// Null for a node that was never collected as a transform.
    const OrientationRecord* FindOrientationRecord(const MObject& node) const;

    const std::vector<AnimatedNode>& GetMaterialAnimatedNodes() const { return m_contents.animatedMaterials; }
    const std::vector<AnimatedNode>& GetTransformAnimatedNodes() const { return m_contents.animatedTransforms; }
    const std::vector<AnimatedNode>& GetDeformerAnimatedNodes() const { return m_contents.animatedDeformers; }
    const std::vector<AnimatedNode>& GetShapeAnimatedNodes() const { return m_contents.animatedShapes; }

    /// The definitions of which collection met a node.
    const std::set<const NewNodeDef*>& GetUsedNewNodeDefs() const { return m_contents.usedDefs; }

    // Ids count from 1 in the order of first request, and 0 means none. A transform's key is its full path, that of
    // another DAG node its partial path, and that of the rest their name.
    u32 IdForName(std::string_view name) const;
    u32 IdForNode(const MObject& node) const;
    /// A new id is also appended to the MEL arrays that `getDataID` searches.
    u32 AcquireId(std::string_view name);
    /// A new id that goes with no name, so that no node can come to share it.
    u32 AcquireUnnamedId() { return ++m_contents.lastNodeId; }
    /// The MEL arrays keep their entry.
    void ForgetName(std::string_view name);

    // Ids for a shape under one of its parents, in a numbering of their own.
    u32 FindPairId(const std::string& first, const std::string& second) const;
    u32 AcquirePairId(const std::string& first, const std::string& second);

    /// Queues a node, at most once, for the lists of animation curves.
    void AddPendingNode(const MObject& node);
    void ClearPendingNodes();
    const std::vector<MObject>& GetPendingNodes() const { return m_contents.pendingNodes; }

    // The chunks of the file being written, each by the keyword of its body. A node keeps its first.
    void NoteChunk(const MObject& node, std::string_view keyword) { m_chunkKeywords.try_emplace(node, keyword); }
    /// Empty for a node without a chunk.
    std::string FindChunkKeyword(const MObject& node) const;
    /// The transforms' poses: those of their chunks, whose samples keep the pivots and orientations that the chunk gave
    /// the reader, and those of the current moment.
    FramePoses& GetPoses() { return m_poses; }
    /// Every id that a chunk of the file holds so far; the sets and layers list no other.
    void NoteChunkId(u32 id) { m_chunkIds.insert(id); }
    bool HoldsChunk(u32 id) const { return m_chunkIds.contains(id); }
    void ForgetChunks()
    {
        m_chunkKeywords.clear();
        m_poses.ForgetChunks();
        m_chunkIds.clear();
    }

private:
    friend class SceneCollector;

    using Category = std::map<std::string, MObject, std::less<>>;

    struct NameHash : std::hash<std::string_view>
    {
        using is_transparent = void;
    };

    struct Contents
    {
        Category customNodes;
        Category fileTextures; ///< layered textures too
        Category textures;
        Category materials;
        Category geometry;
        Category deformers;
        Category transforms;

        std::vector<AnimatedNode> animatedMaterials;
        std::vector<AnimatedNode> animatedTransforms;
        std::vector<AnimatedNode> animatedDeformers;
        std::vector<AnimatedNode> animatedShapes;

        std::set<const NewNodeDef*> usedDefs;
        std::unordered_map<std::string, u32, NameHash, std::equal_to<>> nodeIds;
        u32 lastNodeId = 0;
        std::map<std::pair<std::string, std::string>, u32> pairIds;
        std::vector<MObject> pendingNodes;
        NodeSet pendingSet;
    };

    static std::vector<MObject> List(const Category& category);

    // Each appends the node's record to the animated list of its category.
    void BuildMaterialAttributes(const MObject& node);
    void BuildShapeAttributes(const MObject& node);
    void BuildTransformAttributes(const MObject& node);
    void BuildDeformerAttributes(const MObject& node);

    Contents m_contents;
    std::unordered_map<MObject, OrientationRecord, NodeHash> m_orientations;
    std::unordered_map<MObject, std::string, NodeHash> m_chunkKeywords;
    FramePoses m_poses;
    std::set<u32> m_chunkIds;
    Current<ExportContext> m_current{*this};
};

/// Null outside a session.
ExportContext* GetExportContext();
/// The current context's poses; outside a session, those given.
FramePoses& CurrentPoses(FramePoses& outside);

// The ids of the current context; 0 outside a session.
u32 IdForName(std::string_view name);
u32 IdForNode(const MObject& node);
/// Leaves out the nodes that have none.
std::vector<u32> ExportedIds(const std::vector<MObject>& nodes);

/// The name under which the chain of an IK handle has its id, and its chunk.
std::string IkChainName(const MObject& handle);

/// Declares the MEL arrays `$g_NNs` and `$g_NIDS`, and `getDataID`, through which scripts ask for a node's id.
void DefineMelIdArrays();
void ClearMelIdArrays();

} // namespace ZVK
