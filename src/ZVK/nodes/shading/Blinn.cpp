/*
 * Transfers a Blinn material's two highlight values after the specular base's fields, and exposes
 * both as animatable properties.
 */
#include <ZVK/nodes/shading/Blinn.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>

namespace ZVK
{

void ZBlinn::Fields(ZFieldIO& io)
{
    ZSpecular::Fields(io);
    io.Field("eccentricity", m_eccentricity);
    io.Field("specular_roll_off", m_specularRollOff);

    // An eccentricity of 0.25 gives (1 - 0.25) * 90 = 67.5. A text save, or a binary pass that
    // only counts, leaves m_shininess as it was.
    constexpr double kShininessWithoutEccentricity = 90;
    if (io.IsReading() || (io.IsBinary() && !io.GetFile()->IsCounting()))
        m_shininess = static_cast<float>((1.0 - m_eccentricity) * kShininessWithoutEccentricity);
}

// clang-format off
const ZPropertyAccessor ZBlinnPropertyAccessor{ZBlinn::kType, ZSpecularPropertyAccessor, {
    Property<&ZBlinn::GetEccentricity, &ZBlinn::SetEccentricity>(10, "eccentricity", kAnimatable),
    Property<&ZBlinn::GetSpecularRollOff, &ZBlinn::SetSpecularRollOff>(11, "specular_roll_off", kAnimatable),
}};
// clang-format on

} // namespace ZVK
