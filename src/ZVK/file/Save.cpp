// Writing whole files, in either form.

#include <ZVK/file/FileHeader.h>
#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Info.h>
#include <ZVK/model/InheritedNode.h>
#include <ZVK/model/Model.h>
#include <ZVK/model/NewNode.h>
#include <ZVK/model/TypeRegistry.h>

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
    static_assert(kFormatVersion == 4);
    return std::string(FileHeader::kMagic) + "004" + formLetter + '#' + GetHeaderStamp();
}

template <class Record>
bool WriteBinaryChunk(ZFileIO& file, Record& record)
{
    return record.DoChunkHeader(file) && record.DoData(file);
}

} // namespace

ZArray<ZBase*> ZModel::ListNodesToSave() const
{
    ZArray<ZBase*> members[std::size(kGroups)];
    for (const auto& [name, node] : m_nodesByName)
    {
        std::size_t group = 0;
        while (!node->GetFn(kGroups[group].type))
            ++group;
        if (kGroups[group].option == 0 || m_saveFlags.Test(kGroups[group].option))
            members[group].Append(node);
    }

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

    out << MakeFileHeader(FileHeader::kTextLetter) << '\n';
    if (m_info)
        m_info->WriteChunk(out);
    for (const auto& [header, declaration] : m_newNodeDeclarations)
        declaration->WriteChunk(out);
    for (const auto& declaration : m_inheritedDeclarations)
        declaration->WriteChunk(out);
    for (const ZBase* node : ListNodesToSave())
        if (!node->WriteNode(out) && out.IsGood())
            GetLogger()->Logf(kLogWarning, "Node \"%s\" with id %u is not saved: text needs both a name and an id",
                              node->GetName(), node->GetId());
    if (m_saveFlags.Test(kSaveAnimCycles))
        for (const ZBase* cycle : m_animCycles)
            cycle->WriteChunk(out);

    out.Flush();
    return out.IsGood() ? kSuccess : kReadWriteError;
}

LoadResult ZModel::WriteBinary(std::FILE* handle)
{
    ZFileIO file(handle, false);
    std::string header = MakeFileHeader(FileHeader::kBinaryLetter);
    bool good = file.DoElements(header.data(), 1, FileHeader::kSize) && WriteImages(file) == kSuccess &&
                (!m_info || m_info->DoData(file));
    for (const auto& [keyword, declaration] : m_newNodeDeclarations)
        good = good && WriteBinaryChunk(file, *declaration);
    for (const auto& declaration : m_inheritedDeclarations)
        good = good && WriteBinaryChunk(file, *declaration);
    for (ZBase* node : ListNodesToSave())
        good = good && WriteBinaryChunk(file, *node);
    if (m_saveFlags.Test(kSaveAnimCycles))
        for (ZBase* cycle : m_animCycles)
            good = good && WriteBinaryChunk(file, *cycle);
    return good && std::fflush(handle) == 0 ? kSuccess : kReadWriteError;
}

} // namespace ZVK
