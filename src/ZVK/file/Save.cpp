// Writing whole files, in either form.

#include <ZVK/file/FileHeader.h>
#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Info.h>
#include <ZVK/model/InheritedNode.h>
#include <ZVK/model/Model.h>
#include <ZVK/model/NewNode.h>
#include <ZVK/model/TypeRegistry.h>
#include <ZVK/nodes/animation/AnimationTake.h>

namespace ZVK
{
namespace
{

struct Group
{
    u32 type = 0;
    u32 option = 0; ///< 0 for a group that is always written
};

/// In file order, which has what a bone's instances name ahead of the bone. The last takes all other nodes.
constexpr Group kGroups[] = {
    {TypeId::kTexPlacement2D, kSaveTextures},
    {TypeId::kTexture, kSaveTextures},
    {TypeId::kMaterial, kSaveMaterials},
    {TypeId::kShape, kSaveShapes},
    {TypeId::kBone, kSaveBones},
    {TypeId::kDeformer, kSaveDeformers},
    {TypeId::kBase, 0},
};

std::string MakeFileHeader(char formLetter)
{
    // The digits below are spelled out by hand, so raising `kFormatVersion` alone must not
    // compile.
    static_assert(kFormatVersion == 4);
    return std::string(FileHeader::kMagic) + "004" + formLetter + '#' + GetHeaderStamp();
}

template <class Record>
bool WriteBinaryChunk(ZFileIO& file, Record& record)
{
    return record.DoChunkHeader(file) && record.DoData(file);
}

/// A node without a name or an id is left out. One that fails halfway would leave a file that does not load.
void WriteTextChunk(ZTextWriter& out, const ZBase& node)
{
    if (node.WriteNode(out))
        return;
    // A node with both a name and an id has failed for some other reason, so the writer is failed
    // too and `WriteAscii` reports an error. A node that lacks either is skipped with a warning
    // and the save goes on.
    if (node.GetId() != 0 && *node.GetName())
        out.Fail();
    else
        GetLogger()->Logf(kLogWarning, "Node \"%s\" with id %u is not saved: text needs both a name and an id",
                          node.GetName(), node.GetId());
}

// Returns the index of the first row that fits, so a node that answers to several types belongs to
// the earliest of them.
std::size_t GroupOf(const ZBase& node)
{
    std::size_t group = 0;
    // There is no bound check: the `kBase` row must stay last and must fit every node, or this
    // runs off the table.
    while (!node.GetFn(kGroups[group].type))
        ++group;
    return group;
}

/// The nodes that a reader must have met before this one: those whose attributes it animates, if it is a take.
ZArray<const ZBase*> ListAnimated(const ZBase* node)
{
    // A node that several animation nodes act on is listed once for each. The caller stays in
    // balance, as it counts and releases once per listing.
    ZArray<const ZBase*> animated;
    if (const auto* const take = NodeCast<ZAnimationTake>(node))
        for (const auto& animNode : take->GetAnimNodes())
            if (!animNode->GetAttributes().Empty() && animNode->GetNode() != take)
                animated.Append(animNode->GetNode());
    return animated;
}

/// Moves each take that stands ahead of nodes that it animates to just behind the last of them.
ZArray<ZBase*> PutTakesBehindAnimated(const ZArray<ZBase*>& nodes)
{
    std::unordered_map<const ZBase*, ZArray<ZBase*>> waitingFor; // has an entry for each node that is still to come
    std::unordered_map<const ZBase*, u32> numAwaited;
    for (const ZBase* node : nodes)
        waitingFor.try_emplace(node);

    ZArray<ZBase*> ordered;
    for (ZBase* node : nodes)
    {
        // A node already placed, or one from another group, has no entry and is not waited for.
        for (const ZBase* animated : ListAnimated(node))
            if (const auto toCome = waitingFor.find(animated); toCome != waitingFor.end())
            {
                toCome->second.Append(node);
                ++numAwaited[node];
            }
        if (numAwaited.contains(node))
            continue;

        ordered.Append(node);
        // `ordered` is also the work list: placing a node may release takes, which are appended
        // and then release others in turn. With T animating A and B, the input T, A, B gives T a
        // count of 2; A lowers it to 1, B to 0, and the result is A, B, T.
        for (u32 placed = ordered.Size() - 1; placed < ordered.Size(); ++placed)
        {
            // Taking the entry out marks the node as placed, so later takes do not wait for it.
            // `nodes` must hold each node once, as a second extraction would find nothing.
            const auto entry = waitingFor.extract(ordered[placed]);
            for (ZBase* take : entry.mapped())
                if (--numAwaited[take] == 0)
                    ordered.Append(take);
        }
    }
    return ordered;
}

} // namespace

bool ZModel::IsSaved(const ZBase& node) const
{
    // Cycles answer to their own option first; otherwise that of their group would decide.
    const u32 option = node.GetFn(TypeId::kAnimCycle) ? kSaveAnimCycles : kGroups[GroupOf(node)].option;
    return option == 0 || m_saveFlags.Test(option);
}

ZArray<ZBase*> ZModel::ListNodesToSave() const
{
    ZArray<ZBase*> members[std::size(kGroups)];
    for (const auto& [name, node] : m_nodesByName)
        if (IsSaved(*node))
            members[GroupOf(*node)].Append(node);

    ZArray<ZBase*>& others = members[std::size(kGroups) - 1];
    // The earlier groups are written ahead of this one, so only the order within it needs mending.
    others = PutTakesBehindAnimated(others);

    ZArray<ZBase*> nodes;
    for (const ZArray<ZBase*>& group : members)
        for (ZBase* node : group)
            nodes.Append(node);
    return nodes;
}

LoadResult ZModel::Save(const std::string& path)
{
    m_version = kFormatVersion;
    try
    {
        ZReplacementFile file(path);
        if (!file.Get())
            return kCannotOpen;

        LoadResult result = kSuccess;
        if (m_saveFlags.Test(kSaveText))
        {
            ZTextWriter out(file.Get());
            result = WriteAscii(out);
        }
        else
        {
            result = WriteBinary(file.Get());
        }
        // `Commit` is reached only after a successful write, and by then the text writer is out of
        // scope.
        return result == kSuccess && file.Commit() ? kSuccess : kReadWriteError;
    }
    catch (const std::bad_alloc&)
    {
        GetLogger()->Log(kLogError, "Out of memory");
        return kReadWriteError;
    }
}

LoadResult ZModel::WriteAscii(ZTextWriter& out)
{
    if (!CheckTypesAreRegistered())
        return kReadWriteError;

    if (!m_images.Empty() && (!m_info || m_info->GetTextureFile().empty()))
        GetLogger()->Logf(kLogWarning, "%u embedded images are not saved: the text form does not carry them",
                          m_images.Size());

    out << MakeFileHeader(FileHeader::kTextLetter) << '\n';
    if (m_info)
        m_info->WriteChunk(out);
    for (const auto& [header, declaration] : m_newNodeDeclarations)
        declaration->WriteChunk(out);
    for (const auto& declaration : m_inheritedDeclarations)
        declaration->WriteChunk(out);
    for (const ZBase* node : ListNodesToSave())
        WriteTextChunk(out, *node);
    if (m_saveFlags.Test(kSaveAnimCycles))
        for (const ZBase* cycle : m_animCycles)
            cycle->WriteChunk(out);

    // Flushed before the check, so that errors in writing buffered text still count.
    out.Flush();
    return out.IsGood() ? kSuccess : kReadWriteError;
}

LoadResult ZModel::WriteBinary(std::FILE* handle)
{
    if (!CheckTypesAreRegistered())
        return kReadWriteError;

    ZFileIO file(handle, false);
    std::string header = MakeFileHeader(FileHeader::kBinaryLetter);
    bool good = file.DoElements(header.data(), 1, FileHeader::kSize) && WriteImages(file) == kSuccess &&
                (!m_info || m_info->DoData(file));
    // After a failure the loops run on, but `good &&` stops each further write.
    for (const auto& [keyword, declaration] : m_newNodeDeclarations)
        good = good && WriteBinaryChunk(file, *declaration);
    for (const auto& declaration : m_inheritedDeclarations)
        good = good && WriteBinaryChunk(file, *declaration);
    for (ZBase* node : ListNodesToSave())
        good = good && WriteBinaryChunk(file, *node);
    if (m_saveFlags.Test(kSaveAnimCycles))
        for (ZBase* cycle : m_animCycles)
            good = good && WriteBinaryChunk(file, *cycle);
    // `fflush` pushes out what stdio still buffers, so a write error shows here and not after
    // success is returned.
    return good && std::fflush(handle) == 0 ? kSuccess : kReadWriteError;
}

} // namespace ZVK
