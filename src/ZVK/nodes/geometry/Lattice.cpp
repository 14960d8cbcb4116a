/*
 * Implements the control grid of a free-form deformation: its division counts, its links to the
 * deformer and the base lattice, and its file fields. The counts are stored together, while the
 * property table offers them one axis at a time through small adapters. The links are ids,
 * resolved on each call.
 */
#include <ZVK/nodes/geometry/Lattice.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>
#include <ZVK/nodes/deformer/FFD.h>
#include <ZVK/nodes/geometry/BaseLattice.h>

namespace ZVK
{
namespace
{

// The values index the array of divisions, so they must stay 0, 1 and 2, in the order that
// SetDivisions stores.
enum Axis
{
    kAxisS,
    kAxisT,
    kAxisU,
};

std::array<u32, 3> DivisionsOf(const ZLattice& lattice)
{
    std::array<u32, 3> divisions{};
    lattice.GetDivisions(divisions[kAxisS], divisions[kAxisT], divisions[kAxisU]);
    return divisions;
}

template <Axis Along>
u32 GetDivisionsAlong(const ZLattice& lattice)
{
    return DivisionsOf(lattice)[Along];
}

template <Axis Along>
void SetDivisionsAlong(ZLattice& lattice, u32 count)
{
    // Reads all three counts and puts them back with one changed, since the lattice sets them only
    // together: 3 along T turns {2, 5, 2} into {2, 3, 2}.
    std::array<u32, 3> divisions = DivisionsOf(lattice);
    divisions[Along] = count;
    lattice.SetDivisions(divisions[kAxisS], divisions[kAxisT], divisions[kAxisU]);
}

} // namespace

void ZLattice::GetDivisions(u32& s, u32& t, u32& u) const
{
    s = m_divisions[kAxisS];
    t = m_divisions[kAxisT];
    u = m_divisions[kAxisU];
}

ZFFD* ZLattice::GetFfd() const
{
    return Resolve<ZFFD>(m_links.ffd);
}

ZBaseLattice* ZLattice::GetBaseLattice() const
{
    return Resolve<ZBaseLattice>(m_links.baseLattice);
}

bool ZLattice::NodeDeath(u32 id)
{
    // The two links are compared first, so the geometry's queue is searched only for other ids.
    return id != m_links.ffd && id != m_links.baseLattice && ZGeometry::NodeDeath(id);
}

void ZLattice::Fields(ZFieldIO& io)
{
    // The points come first, and their number is not compared with the divisions here.
    ZGeometry::Fields(io);
    io.Field("divisions_s", m_divisions[kAxisS]);
    io.Field("divisions_t", m_divisions[kAxisT]);
    io.Field("divisions_u", m_divisions[kAxisU]);
}

// Ids 5 and 6 name two properties each. The value type tells them apart, and a lookup by id finds the divisions.
// clang-format off
const ZPropertyAccessor ZLatticePropertyAccessor{ZLattice::kType, ZGeometryPropertyAccessor, {
    Property<&GetDivisionsAlong<kAxisS>, &SetDivisionsAlong<kAxisS>>(4, "divisions_s"),
    Property<&GetDivisionsAlong<kAxisT>, &SetDivisionsAlong<kAxisT>>(5, "divisions_t"),
    Property<&GetDivisionsAlong<kAxisU>, &SetDivisionsAlong<kAxisU>>(6, "divisions_u"),
    Property<&ZLattice::GetFfd>(5, "ffd", kReadOnly, TypeId::kFFD),
    Property<&ZLattice::GetBaseLattice>(6, "base_lattice", kReadOnly, TypeId::kBaseLattice),
}};
// clang-format on

} // namespace ZVK
