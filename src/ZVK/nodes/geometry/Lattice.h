#pragma once

#include <ZVK/nodes/geometry/Geometry.h>

namespace ZVK
{

class ZBaseLattice;
class ZFFD;

extern const ZPropertyAccessor ZLatticePropertyAccessor;

/// The grid of control points of a free-form deformation.
class ZLattice : public ZNode<ZLattice, ZGeometry, TypeId::kLattice>
{
public:
    using ZNode::ZNode;

    void GetDivisions(u32& s, u32& t, u32& u) const;
    void SetDivisions(u32 s, u32 t, u32 u) { m_divisions = {s, t, u}; }

    /// The deformer that uses this lattice, and that one's base lattice. A copy has neither.
    ZFFD* GetFfd() const;
    ZBaseLattice* GetBaseLattice() const;

    /// False for its deformer and for its base lattice.
    bool NodeDeath(u32 id) override;
    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZLatticePropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;

private:
    friend class ZFFD;

    struct Links
    {
        u32 ffd = 0;
        u32 baseLattice = 0;
    };

    ZUncopied<Links> m_links; ///< no file has them, the deformer keeps them
    std::array<u32, 3> m_divisions{};
};

} // namespace ZVK
