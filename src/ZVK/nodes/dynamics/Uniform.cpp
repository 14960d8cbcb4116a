#include <ZVK/nodes/dynamics/Uniform.h>

#include <ZVK/model/Property.h>

namespace ZVK
{

// clang-format off
const ZPropertyAccessor ZUniformPropertyAccessor{ZUniform::kType, ZFieldPropertyAccessor, {
    Property<&ZUniform::GetDirection, &ZUniform::SetDirection>(67, "direction", kAnimatable),
}};
// clang-format on

} // namespace ZVK
