#pragma once

#include <ZVK/model/Base.h>

namespace ZVK
{

extern const ZPropertyAccessor ZNodeCollectionPropertyAccessor;

/// The base of sets and layers: a list of other nodes. A file may name one twice, or one that it does not hold.
class ZNodeCollection : public ZNode<ZNodeCollection, ZBase, TypeId::kNodeCollection>
{
public:
    using ZNode::ZNode;

    /// The members that the model holds.
    void GetItems(ZArray<ZBase*>& out) const { out = Resolve(m_items); }
    /// Takes the nodes of this model among them, each once.
    void SetItems(const ZArray<ZBase*>& nodes);

    bool NodeDeath(u32 id) override;
    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZNodeCollectionPropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;

private:
    ZArray<u32> m_items;
};

} // namespace ZVK
