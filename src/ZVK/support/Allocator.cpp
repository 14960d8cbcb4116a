#include <ZVK/support/Allocator.h>

#include <cstring>
#include <new>

namespace ZVK
{
namespace
{

constexpr std::align_val_t kAlignment{16};

/// A union does not destroy its member.
union Immortal {
    constexpr Immortal() : allocator() {}
    ~Immortal() {}

    ZAlignedAllocator allocator;
};

constinit Immortal g_default;

} // namespace

void* ZAlignedAllocator::Allocate(u32 size)
{
    return ::operator new(size, kAlignment, std::nothrow);
}

void* ZAlignedAllocator::AllocateZeroed(u32 size)
{
    void* const block = Allocate(size);
    return block ? std::memset(block, 0, size) : nullptr;
}

void ZAlignedAllocator::Free(void* block)
{
    ::operator delete(block, kAlignment);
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
