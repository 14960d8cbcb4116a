#pragma once

#include <ZVK/support/Number.h>

namespace ZVK
{

/// Where arrays take their storage from. A request that cannot be met gives null.
class ZAllocator
{
public:
    virtual ~ZAllocator() = default;

    virtual void* Allocate(u32 size) = 0;
    virtual void* AllocateZeroed(u32 size) = 0;
    virtual void Free(void* block) = 0;
};

/// The library's allocator: every block lies on a 16-byte boundary.
class ZAlignedAllocator final : public ZAllocator
{
public:
    void* Allocate(u32 size) override;
    void* AllocateZeroed(u32 size) override;
    void Free(void* block) override;
};

/// Lives until the process ends, so a static object may hold arrays.
ZAllocator* ZGetAllocator();

void* ZAlloc(u32 size);
void ZFree(void* block);

} // namespace ZVK
