/*
 * Links a free-form deformation to its two lattices by id, and has the deforming lattice record
 * the ids of the deformer and of the base lattice. The setters write that record as links are
 * made, and PostLoad fills it in for a lattice that names no deformer yet. Both lattices count as
 * parts of the deformer: its deletion can take them along, and the death of either makes NodeDeath
 * false.
 */
#include <ZVK/nodes/deformer/FFD.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Model.h>
#include <ZVK/model/Property.h>
#include <ZVK/nodes/geometry/BaseLattice.h>
#include <ZVK/nodes/geometry/Lattice.h>

namespace ZVK
{

ZBaseLattice* ZFFD::GetBaseLattice() const
{
    return Resolve<ZBaseLattice>(m_base);
}

bool ZFFD::SetBaseLattice(const ZBase* baseLattice)
{
    if (!Link(m_base, baseLattice, TypeId::kBaseLattice))
        return false;
    if (ZLattice* const lattice = GetDeformLattice(); lattice && baseLattice)
        lattice->m_links.baseLattice = m_base;
    return true;
}

ZLattice* ZFFD::GetDeformLattice() const
{
    return Resolve<ZLattice>(m_deformed);
}

bool ZFFD::SetDeformLattice(const ZBase* lattice)
{
    if (!Link(m_deformed, lattice, TypeId::kLattice))
        return false;
    // Both ids go over together, so a base lattice that was set earlier reaches the lattice now;
    // one that is set later gets there through SetBaseLattice.
    if (ZLattice* const linked = GetDeformLattice())
        linked->m_links.Get() = {GetId(), m_base};
    return true;
}

void ZFFD::PreDelete(std::set<u32>& ids)
{
    TakeAlong(m_base, ids);
    TakeAlong(m_deformed, ids);
}

bool ZFFD::NodeDeath(u32 id)
{
    return id != m_base && id != m_deformed && ZDeformer::NodeDeath(id);
}

void ZFFD::PostLoad()
{
    // The base id is taken from the resolved node, not copied from m_base as the file gave it.
    if (ZLattice* const lattice = GetDeformLattice(); lattice && lattice->m_links.ffd == 0)
        lattice->m_links.Get() = {GetId(), IdOf(GetBaseLattice())};
}

void ZFFD::Fields(ZFieldIO& io)
{
    ZDeformer::Fields(io);
    io.Field("base", m_base);
    io.Field("deformed", m_deformed);
}

// clang-format off
const ZPropertyAccessor ZFFDPropertyAccessor{ZFFD::kType, ZDeformerPropertyAccessor, {
    Property<&ZFFD::GetBaseLattice, &ZFFD::SetBaseLattice>(3, "base_lattice", kNoFlags, TypeId::kBaseLattice),
    Property<&ZFFD::GetDeformLattice, &ZFFD::SetDeformLattice>(4, "deform_lattice", kNoFlags, TypeId::kLattice),
}};
// clang-format on

} // namespace ZVK
