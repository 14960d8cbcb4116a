/*
 * Looks up and extends the tables of one session: nodes by category, ids by name or pair, and the
 * queue of pending nodes. The free functions reach the same tables through the current context and
 * fall back to 0, null or the caller's poses when there is none. New named ids are also appended
 * to MEL arrays, which DefineMelIdArrays has to declare before a script can search them.
 */
#include "scene/ExportContext.h"

#include "support/Graph.h"
#include "support/Messages.h"

namespace ZVK
{

namespace
{

template <class Map, class Key>
typename Map::mapped_type FindOrDefault(const Map& map, const Key& key)
{
    // The key type is left open so that maps with transparent comparison can be searched by
    // string_view without building a string. A missing key gives 0, an empty string or a null
    // object, by the mapped type.
    const auto found = map.find(key);
    return found != map.end() ? found->second : typename Map::mapped_type();
}

} // namespace

std::vector<MObject> ExportContext::List(const Category& category)
{
    std::vector<MObject> nodes;
    nodes.reserve(category.size());
    for (const auto& [name, node] : category)
        nodes.push_back(node);
    return nodes;
}

MObject ExportContext::FindTransform(std::string_view fullPath) const
{
    return FindOrDefault(m_contents.transforms, fullPath);
}

const OrientationRecord* ExportContext::FindOrientationRecord(const MObject& node) const
{
    const auto found = m_orientations.find(node);
    return found != m_orientations.end() ? &found->second : nullptr;
}

u32 ExportContext::IdForName(std::string_view name) const
{
    return FindOrDefault(m_contents.nodeIds, name);
}

u32 ExportContext::IdForNode(const MObject& node) const
{
    // A node whose path has no id is tried once more under its bare name, so 0 means that neither
    // is known.
    const u32 id = IdForName(node.hasFn(MFn::kTransform) ? FullPathName(node) : PartialPathName(node));
    return id != 0 ? id : IdForName(NodeName(node));
}

u32 ExportContext::AcquireId(std::string_view name)
{
    if (name.empty())
        return 0;
    if (const u32 known = IdForName(name))
        return known;

    // Counting up before use makes the first id 1 and keeps 0 free for "none".
    const u32 id = ++m_contents.lastNodeId;
    m_contents.nodeIds.emplace(name, id);
    // Both arrays grow by one in the same script, so a name and its id share an index, which
    // getDataID relies on.
    RunMel("$g_NNs[size($g_NNs)] = " + QuoteForMel(name) + ";\n$g_NIDS[size($g_NIDS)] = " + NumberToString(id) + ";\n");
    return id;
}

void ExportContext::ForgetName(std::string_view name)
{
    // The counter is not lowered, so acquiring the name again gives a fresh number.
    m_contents.nodeIds.erase(std::string(name));
}

u32 ExportContext::FindPairId(const std::string& first, const std::string& second) const
{
    return FindOrDefault(m_contents.pairIds, std::pair(first, second));
}

u32 ExportContext::AcquirePairId(const std::string& first, const std::string& second)
{
    // The size can serve as the counter only as long as no single pair is erased. With three pairs
    // stored, asking again for the first computes 4, but try_emplace keeps and returns its old id.
    const u32 next = static_cast<u32>(m_contents.pairIds.size()) + 1;
    return m_contents.pairIds.try_emplace({first, second}, next).first->second;
}

void ExportContext::AddPendingNode(const MObject& node)
{
    if (m_contents.pendingSet.insert(node).second)
        m_contents.pendingNodes.push_back(node);
}

void ExportContext::ClearPendingNodes()
{
    // Both go together: a node left in the set could not be queued again.
    m_contents.pendingNodes.clear();
    m_contents.pendingSet.clear();
}

std::string ExportContext::FindChunkKeyword(const MObject& node) const
{
    return FindOrDefault(m_chunkKeywords, node);
}

ExportContext* GetExportContext()
{
    return Current<ExportContext>::Get();
}

FramePoses& CurrentPoses(FramePoses& outside)
{
    ExportContext* context = GetExportContext();
    return context ? context->GetPoses() : outside;
}

u32 IdForName(std::string_view name)
{
    const ExportContext* context = GetExportContext();
    return context ? context->IdForName(name) : 0;
}

u32 IdForNode(const MObject& node)
{
    const ExportContext* context = GetExportContext();
    return context ? context->IdForNode(node) : 0;
}

std::vector<u32> ExportedIds(const std::vector<MObject>& nodes)
{
    // The result can be shorter than the input, so positions in the two do not correspond.
    std::vector<u32> ids;
    for (const MObject& node : nodes)
    {
        if (const u32 id = IdForNode(node))
            ids.push_back(id);
    }
    return ids;
}

std::string IkChainName(const MObject& handle)
{
    return PartialPathName(handle) + "Chain";
}

void DefineMelIdArrays()
{
    RunMel(R"(global string $g_NNs[];
global int $g_NIDS[];
global proc int getDataID(string $name) {

    global string $g_NNs[];
    global int $g_NIDS[];

    for($i=0;$i<size($g_NIDS);++$i) {
        if($g_NNs[$i]==$name) {
            return $g_NIDS[$i];
        }
    }
    return 0;
}
)");
}

void ClearMelIdArrays()
{
    RunMel("clear $g_NNs; clear $g_NIDS;");
}

} // namespace ZVK
