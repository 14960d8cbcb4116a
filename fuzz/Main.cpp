// The entry point of each fuzzer. ZVK_FUZZ_TARGET names its target.

#include "Targets.h"

#include <algorithm>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using ZVK::Fuzz::Target;
    constexpr Target kTarget = *std::ranges::find(ZVK::Fuzz::kTargets, ZVK_FUZZ_TARGET, &Target::name);
    kTarget.run({reinterpret_cast<const char*>(data), size});
    return 0;
}
