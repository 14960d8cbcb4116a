#pragma once

#include <ZVK/nodes/deformer/Deformer.h>

namespace ZVK
{

class ZBaseLattice;
class ZLattice;

extern const ZPropertyAccessor ZFFDPropertyAccessor;

/// A free-form deformation: it moves points as its lattice has moved away from its base lattice.
class ZFFD : public ZNode<ZFFD, ZDeformer, TypeId::kFFD>
{
public:
    using ZNode::ZNode;

    /// The setters take null for none, and refuse a node of another class.
    ZBaseLattice* GetBaseLattice() const;
    bool SetBaseLattice(const ZBase* baseLattice);
    ZLattice* GetDeformLattice() const;
    bool SetDeformLattice(const ZBase* lattice);

    void PreDelete(std::set<u32>& ids) override;
    /// False for either lattice.
    bool NodeDeath(u32 id) override;
    /// Makes itself known to its lattice. Of several that share one, the first by name has it.
    void PostLoad() override;
    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZFFDPropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;

private:
    u32 m_base = 0;
    u32 m_deformed = 0;
};

} // namespace ZVK
