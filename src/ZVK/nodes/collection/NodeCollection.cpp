/*
 * Keeps the members of a collection as ids, which are resolved to nodes when they are asked for,
 * and reads or writes that list behind the fields of the base.
 */
#include <ZVK/nodes/collection/NodeCollection.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>

namespace ZVK
{

void ZNodeCollection::SetItems(const ZArray<ZBase*>& nodes)
{
    // Nulls, repeats and nodes of another model are dropped without an error: A, null, B, A
    // becomes A, B.
    m_items.Clear();
    std::set<u32> listed;
    for (const ZBase* node : nodes)
        if (node && IsValidNode(node) && listed.insert(node->GetId()).second)
            m_items.Append(node->GetId());
}

bool ZNodeCollection::NodeDeath(u32 id)
{
    m_items.RemoveFirst(id);
    return ZBase::NodeDeath(id);
}

void ZNodeCollection::Fields(ZFieldIO& io)
{
    ZBase::Fields(io);
    io.Field("num_items", SizeOf(m_items));
    io.Each("\t\t%\n", m_items);
}

// clang-format off
const ZPropertyAccessor ZNodeCollectionPropertyAccessor{ZNodeCollection::kType, ZRootPropertyAccessor, {
    Property<&ZNodeCollection::GetItems, &ZNodeCollection::SetItems>(1, "items", kList, TypeId::kBone),
}};
// clang-format on

} // namespace ZVK
