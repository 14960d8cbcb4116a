/*
 * Stores the box as three extents and exposes each as a property.
 */
#include <ZVK/nodes/geometry/BaseLattice.h>

#include <ZVK/model/Property.h>

namespace ZVK
{

void ZBaseLattice::Fields(ZFieldIO& io)
{
    // Data from before version 4 skips the sizes, so reading it leaves the extents as they were, 1
    // each on a new node.
    if (io.Since(4))
        ZWithSizes::Fields(io);
    else
        ZShape::Fields(io); // NOLINT(bugprone-parent-virtual-call): older files have no sizes
}

// clang-format off
const ZPropertyAccessor ZBaseLatticePropertyAccessor{ZBaseLattice::kType, ZShapePropertyAccessor, {
    Property<&ZBaseLattice::GetXSize, &ZBaseLattice::SetXSize>(1, "x_size"),
    Property<&ZBaseLattice::GetYSize, &ZBaseLattice::SetYSize>(2, "y_size"),
    Property<&ZBaseLattice::GetZSize, &ZBaseLattice::SetZSize>(3, "z_size"),
}};
// clang-format on

} // namespace ZVK
