/*
 * Owns the nodes, instances, images and declarations of a model and finds them by id or name.
 * `m_nodes` holds the nodes themselves, while the maps by name and by id only point at them, so
 * these must change together. Animation cycles are owned alike but kept in a list of their own,
 * outside both maps. Names are made unique here, with numbered defaults whose numbers are used
 * again once freed.
 */
#include <ZVK/model/Model.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Image.h>
#include <ZVK/model/Info.h>
#include <ZVK/model/InheritedNode.h>
#include <ZVK/model/Instance.h>
#include <ZVK/model/NewNode.h>
#include <ZVK/model/TypeRegistry.h>

namespace ZVK
{
namespace
{

constexpr std::string_view kDefaultName = "node";

std::string DefaultName(u32 number)
{
    return std::string(kDefaultName) + NumberToString(number);
}

} // namespace

void SanitiseName(std::string& name)
{
    // Turns a "b/c" into a_bc: quotes and slashes vanish, and blanks become underscores.
    std::erase_if(name, [](char character) { return character == '"' || character == '/' || character == '\\'; });
    std::replace(name.begin(), name.end(), ' ', '_');
}

ZModel::ZModel() : m_version(kFormatVersion) {}

ZModel::~ZModel()
{
    ZModel::Clear();
}

void ZModel::Clear()
{
    // The maps that point at nodes are emptied before the nodes go. The inherited declarations go
    // after them, because nodes refer to these.
    m_instances.Clear();
    m_nodesByName.clear();
    m_nodesById.clear();
    m_animCycles.Clear();
    // A node's listeners may ask the model about the others, so they leave it all at once.
    std::exchange(m_nodes, {}).clear();
    m_images.Clear();
    m_inheritedDeclarations.Clear();
    m_newNodeDeclarations.clear();
    m_info.reset();
    m_freedDefaultNumbers.clear();
    // Ids and default names start from 1 again.
    m_lastInstanceId = m_lastNodeId = m_lastDefaultNumber = 0;
}

ZBase* ZModel::CreateNode(u32 type)
{
    std::unique_ptr<ZBase> node = CreateNodeOfType(type, this);
    if (!node)
    {
        GetLogger()->Logf(kLogError,
                          "Could not create type %s. This is either because the type is abstract, or invalid...",
                          GetApiTypeName(type).c_str());
        return nullptr;
    }

    // The first id is free unless a file used the highest there is, and the count wrapped.
    do
        node->m_id = ++m_lastNodeId;
    while (node->m_id == 0 || HasNode(node->m_id));
    if (!node->GetFn(TypeId::kAnimCycle))
        node->m_name = NextDefaultName();
    return AddNode(std::move(node));
}

ZBase* ZModel::AddNode(std::unique_ptr<ZBase> owned)
{
    ZBase* const node = owned.get();
    // The end iterator stands for a node that has no place in the name map.
    Entry& entry = m_nodes[node] = {std::move(owned), m_nodesByName.end()};
    // Cycles leave here, so `FindNode` does not see them although `ContainsNode` does.
    if (node->GetFn(TypeId::kAnimCycle))
        return m_animCycles.Append(node);

    // Files list their nodes in name order, so the end is the likely place.
    entry.name = m_nodesByName.emplace_hint(m_nodesByName.end(), node->m_name, node);
    m_nodesById.emplace(node->m_id, node);
    // Keeps new ids above those from files: after a node with the id 900, `CreateNode` goes on
    // with 901.
    m_lastNodeId = std::max(m_lastNodeId, node->m_id);
    return node;
}

std::string ZModel::NextDefaultName()
{
    for (;;)
    {
        // Freed numbers go first. With 2 freed and 5 the last one used, the next names are node2
        // and node6. A number whose name is taken is passed over.
        const u32 number = m_freedDefaultNumbers.empty()
                               ? ++m_lastDefaultNumber
                               : m_freedDefaultNumbers.extract(m_freedDefaultNumbers.begin()).value();
        if (std::string name = DefaultName(number); !FindNode(name))
            return name;
    }
}

void ZModel::ReleaseName(const std::string& name)
{
    u32 number = 0;
    if (name.starts_with(kDefaultName))
        ParseNumber(name.data() + kDefaultName.size(), name.data() + name.size(), number);
    // Higher numbers need no record, as the count has yet to reach them. A number noted in vain
    // does no harm, because `NextDefaultName` tests the name again.
    if (number >= 1 && number <= m_lastDefaultNumber)
        m_freedDefaultNumbers.insert(number);
}

std::string ZModel::MakeUniqueName(const std::string& name, ZBase* node)
{
    if (!node)
        return {};

    std::string stem = name;
    std::ranges::replace(stem, ' ', '_');
    std::ranges::replace(stem, '\t', '_');
    std::string candidate = stem;
    // With "arm" and "arm1" taken, the result is "arm2".
    for (u32 number = 1; FindNode(candidate); ++number)
        candidate = stem + NumberToString(number);
    node->m_name = candidate;

    // A node not yet added only gets its name; `AddNode` enters it in the map later.
    if (const auto held = m_nodes.find(node); held != m_nodes.end() && !node->GetFn(TypeId::kAnimCycle))
    {
        NameMap::iterator& place = held->second.name;
        // The node's own name is overwritten by now, so the old one comes from the map, and must
        // be read before its entry is erased.
        ReleaseName(place->first);
        m_nodesByName.erase(std::exchange(place, m_nodesByName.emplace(candidate, node)));
    }
    return candidate;
}

ZBase* ZModel::FindNode(u32 id) const
{
    const auto found = m_nodesById.find(id);
    return found != m_nodesById.end() ? found->second : nullptr;
}

ZBase* ZModel::FindNode(const std::string& name) const
{
    // Names may repeat in the map; this gives the first of them.
    const auto first = m_nodesByName.lower_bound(name);
    return first != m_nodesByName.end() && first->first == name ? first->second : nullptr;
}

bool ZModel::ContainsNode(const ZBase* node) const
{
    // The pointer is only compared, so one from another model gives false.
    return m_nodes.contains(node);
}

bool ZModel::ListNodes(ZArray<ZBase*>& out, u32 type, bool exact) const
{
    out.Clear();
    // The list comes in name order. `exact` wants the very type, otherwise any node that answers
    // to `type` counts.
    for (const auto& [name, node] : m_nodesByName)
        if (type == TypeId::kBase || (exact ? node->GetApiType() == type : node->GetFn(type) != nullptr))
            out.Append(node);
    return !out.Empty();
}

ZInstance& ZModel::AddInstance(std::unique_ptr<ZInstance> instance)
{
    // Ids only rise, which keeps the list sorted for the search in `FindInstance`.
    instance->m_id = ++m_lastInstanceId;
    return *m_instances.Append(std::move(instance));
}

ZInstance* ZModel::FindInstance(u32 id) const
{
    // An instance stands at its id less one until an earlier one is deleted.
    if (id - 1 < m_instances.Size() && m_instances[id - 1]->GetId() == id)
        return m_instances[id - 1].get();
    // With 2 deleted from 1 to 4, the id 3 stands at index 1, not 2, and is found by bisection.
    // The id 0 wraps in the test above and matches nothing here.
    const auto* const found = std::ranges::lower_bound(m_instances, id, {}, &ZInstance::GetId);
    return found != m_instances.end() && (*found)->GetId() == id ? found->get() : nullptr;
}

bool ZModel::GetInstances(ZArray<ZInstance*>& out) const
{
    out.Clear();
    for (const auto& instance : m_instances)
        out.Append(instance.get());
    return true;
}

ZArray<ZInstance*> ZModel::FindInstances(ZArray<u32> ids) const
{
    std::sort(ids.begin(), ids.end());
    ZArray<ZInstance*> instances;
    // Unknown ids are skipped, and an id given twice yields its instance twice.
    for (const u32 id : ids)
        if (ZInstance* const instance = FindInstance(id))
            instances.Append(instance);
    return instances;
}

LoadResult ZModel::ReadImages(ZFileIO& file)
{
    u16 count = 0;
    if (!file.DoData(&count, 1))
        return kCannotOpen;
    for (u32 i = 0; i < count; ++i)
    {
        auto image = std::make_unique<ZImage>();
        if (!ReadImageRecord(file, *image))
            return kCannotOpen;
        // Appended only when complete, but images read before a failure stay, and the caller has
        // to drop them.
        m_images.Append(std::move(image));
    }
    return kSuccess;
}

LoadResult ZModel::WriteImages(ZFileIO& file) const
{
    auto count = static_cast<u16>(m_images.Size());
    // 65536 images would be cast to 0, so the comparison refuses them before anything is written.
    if (count != m_images.Size())
    {
        GetLogger()->Logf(kLogError, "%u images do not fit the binary form", m_images.Size());
        return kReadWriteError;
    }
    const auto write = [&file](const auto& image) { return WriteImageRecord(file, *image); };
    return file.DoData(&count, 1) && std::all_of(m_images.begin(), m_images.end(), write) ? kSuccess : kReadWriteError;
}

LoadResult ZModel::LoadTextureFile(const std::string& path)
{
    if (!IsRegularFile(path))
        return kCannotOpen;
    ZFileIO file(path, true);
    if (!file.IsValid())
    {
        GetLogger()->Logf(kLogWarning, "texture file not found \"%s\"", path.c_str());
        return kReadWriteError;
    }

    const u32 numBefore = m_images.Size();
    const LoadResult result = ReadImages(file);
    // Takes back what a broken file added: with 3 images before and a failure at its third, 5
    // shrink to 3.
    if (result != kSuccess)
        m_images.Resize(numBefore);
    return result;
}

} // namespace ZVK
