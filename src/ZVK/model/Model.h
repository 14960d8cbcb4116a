#pragma once

#include <ZVK/model/Base.h>
#include <ZVK/model/OptionFlags.h>

#include <cstdio>
#include <map>
#include <unordered_map>

namespace ZVK
{

class ZBone;
class ZInfo;
class ZInstance;
class ZNewNode;
class ZShape;
struct ZImage;

enum LoadResult : u32
{
    kSuccess = 0,
    kNewerVersion = 2,
    kCannotOpen = 3,
    kReadWriteError = 4,
    kNotZvkFile = 5,
};

/// Drops double quotes, slashes and backslashes, and turns blanks into underscores.
void SanitiseName(std::string& name);

/// One scene. It owns its nodes, instances, images, INFO record and declarations, and is for one thread at a time.
class ZModel
{
public:
    ZModel();
    ZModel(const ZModel&) = delete;
    ZModel& operator=(const ZModel&) = delete;
    virtual ~ZModel();

    /// Keeps the file version and the three sets of flags.
    virtual void Clear();

    /// Replaces the scene by that of a ".zvk" or ".zld" file of either form. After a failure it holds what could be
    /// read. Without `loadAnimations` the ANIM_CYCLE chunks are passed over.
    LoadResult Load(const std::string& path, bool loadAnimations = true);
    /// In the form, and with the parts, that the save flags ask for. A failure leaves an earlier file as it was.
    LoadResult Save(const std::string& path);
    /// Whether the save flags ask for nodes of this one's kind.
    bool IsSaved(const ZBase& node) const;

    /// That of the file last loaded, until the next save.
    u32 GetFileVersion() const { return m_version; }
    /// `ZSaveOption`, `ZCopyPolicy` and `ZDeletePolicy` bits.
    ZOptionFlags& GetSaveFlags() { return m_saveFlags; }
    ZOptionFlags& GetCopyFlags() { return m_copyFlags; }
    ZOptionFlags& GetDeleteFlags() { return m_deleteFlags; }

    /// A node with the next id and the first free name "nodeN"; null for an abstract or unknown type.
    ZBase* CreateNode(u32 type);
    template <class Node>
    Node* CreateNode()
    {
        return NodeCast<Node>(CreateNode(Node::kType));
    }

    /// Renames a node, with a number after the name if that is taken. Returns the name given.
    std::string MakeUniqueName(const std::string& name, ZBase* node);

    /// Of loaded nodes that share an id or a name, the first in the file. Animation cycles are not found.
    ZBase* FindNode(u32 id) const;
    ZBase* FindNode(const std::string& name) const;
    bool HasNode(u32 id) const { return FindNode(id); }
    bool ContainsNode(const ZBase* node) const;

    /// Fills the array, in name order, with the nodes of the type and, unless `exact`, of those derived from it.
    bool ListNodes(ZArray<ZBase*>& out, u32 type, bool exact = false) const;
    template <class Node = ZBase>
    ZArray<Node*> ListNodes() const
    {
        ZArray<Node*> nodes;
        for (const auto& [name, node] : m_nodesByName)
            if (Node* const fitting = NodeCast<Node>(node))
                nodes.Append(fitting);
        return nodes;
    }
    /// Appends to the array.
    bool ListRootBones(ZArray<ZBone*>& out) const;
    /// Cycles are kept apart from the other nodes, in file order.
    const ZArray<ZBase*>& GetAnimCycles() const { return m_animCycles; }

    /// The instance of the geometry on the bone, new unless there is one.
    ZInstance* CreateInstance(ZBone* bone, ZShape* geometry);
    /// Takes an instance that nothing lists yet, and gives it the next id.
    ZInstance& AddInstance(std::unique_ptr<ZInstance> instance);
    bool DeleteInstance(u32 id);
    ZInstance* FindInstance(u32 id) const;
    bool GetInstances(ZArray<ZInstance*>& out) const;
    /// Those of the given ids, in the model's order.
    ZArray<ZInstance*> FindInstances(ZArray<u32> ids) const;

    /// Null until a file provides one.
    ZInfo* GetInfo() const { return m_info.get(); }

    const ZArray<std::unique_ptr<ZImage>>& GetImages() const { return m_images; }
    /// Appends; after a failure the images before it stay.
    LoadResult ReadImages(ZFileIO& file);
    LoadResult WriteImages(ZFileIO& file) const;
    /// Appends all the images of a side file, or none.
    LoadResult LoadTextureFile(const std::string& path);

    const ZArray<std::unique_ptr<ZInheritedNode>>& GetInheritedDeclarations() const { return m_inheritedDeclarations; }
    /// By header keyword.
    const std::map<std::string, std::unique_ptr<ZNewNode>>& GetNewNodeDeclarations() const
    {
        return m_newNodeDeclarations;
    }

    /// The steps of `Load` and `Save`. The readers neither clear the model nor run `PostLoad`.
    LoadResult LoadAscii(const std::string& path, bool loadAnimations);
    LoadResult ReadAscii(ZTextReader& in, const std::string& path, bool loadAnimations);
    LoadResult LoadBin(const std::string& path, bool loadAnimations);
    LoadResult WriteAscii(ZTextWriter& out);
    LoadResult WriteBinary(std::FILE* file);
    void PostLoad();
    /// Puts every bone back into its stored pose, and keeps the matrices of that pose as the bind pose.
    void ResetBindPose();

private:
    class TextLoader;
    class BinaryLoader;
    using NameMap = std::multimap<std::string, ZBase*>;

    struct Entry
    {
        std::unique_ptr<ZBase> node;
        NameMap::iterator name; ///< the map's end for a cycle
    };

    ZBase* AddNode(std::unique_ptr<ZBase> node);
    /// Drops the instances after the first `count`: those that a node made before it failed to load.
    void DropInstancesFrom(u32 count);
    std::string NextDefaultName();
    void ReleaseName(const std::string& name);

    LoadResult LoadFile(const std::string& path, bool loadAnimations);
    LoadResult ReadFileHeader(std::string_view header, const std::string& path);
    template <class Read>
    bool ReadInfo(Read read);
    template <class Read>
    bool ReadNewNodeDeclaration(Read read);
    template <class Read>
    bool ReadInheritedDeclaration(Read read);
    /// Adds the node once `read` has filled it in. When either fails, the instances that the node made go with it.
    template <class Read>
    bool ReadAndAddNode(std::unique_ptr<ZBase> node, Read read);
    ZArray<ZBase*> ListNodesToSave() const;

    u32 m_version = 0;
    std::unique_ptr<ZInfo> m_info;
    ZArray<std::unique_ptr<ZImage>> m_images;
    ZArray<std::unique_ptr<ZInstance>> m_instances; ///< in ascending id
    u32 m_lastInstanceId = 0;

    std::unordered_map<const ZBase*, Entry> m_nodes;
    NameMap m_nodesByName;
    std::unordered_map<u32, ZBase*> m_nodesById;
    ZArray<ZBase*> m_animCycles;
    u32 m_lastNodeId = 0;
    u32 m_lastDefaultNumber = 0;         ///< of the names "nodeN", all up to this one are taken...
    std::set<u32> m_freedDefaultNumbers; ///< ...but for these

    ZArray<std::unique_ptr<ZInheritedNode>> m_inheritedDeclarations;
    std::map<std::string, std::unique_ptr<ZNewNode>> m_newNodeDeclarations;

    ZOptionFlags m_copyFlags{kCopyDefaults};
    ZOptionFlags m_deleteFlags{kDeleteDefaults};
    ZOptionFlags m_saveFlags{kSaveDefaults};
};

} // namespace ZVK
