/*
 * Passes requests to the aligned system routines, with one shared allocator behind `ZAlloc`,
 * `ZFree` and the arrays that take the default.
 */
#include <ZVK/support/Allocator.h>

#include <ZVK/support/System.h>

#include <cstring>

namespace ZVK
{
namespace
{

/// A union does not destroy its member.
union Immortal {
    constexpr Immortal() : allocator() {}
    ~Immortal() {}

    ZAlignedAllocator allocator;
};

// Constant initialisation makes it ready before the constructors of static objects run, whatever
// their order.
constinit Immortal g_default;

} // namespace

void* ZAlignedAllocator::Allocate(u32 size)
{
    return AllocateAligned(size);
}

void* ZAlignedAllocator::AllocateZeroed(u32 size)
{
    void* const block = Allocate(size);
    // A failed request must not reach memset, so null is passed on to the caller.
    return block ? std::memset(block, 0, size) : nullptr;
}

void ZAlignedAllocator::Free(void* block)
{
    FreeAligned(block);
}

ZAllocator* ZGetAllocator()
{
    return &g_default.allocator;
}

void* ZAlloc(u32 size)
{
    return ZGetAllocator()->Allocate(size);
}

void ZFree(void* block)
{
    ZGetAllocator()->Free(block);
}

} // namespace ZVK
