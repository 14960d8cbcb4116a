/*
 * Carries frequency and phase after the values of ZField, and accepts two layouts of the phase.
 */
#include <ZVK/nodes/dynamics/Turbulence.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>

namespace ZVK
{

void ZTurbulence::Fields(ZFieldIO& io)
{
    ZField::Fields(io);
    io.Field("frequency", m_frequency);
    if (io.Since(4))
        return io.Field("phase", m_phase);

    // Data older than 4 has one number for the phase, which serves all three axes: 0.5 becomes
    // {0.5, 0.5, 0.5}.
    float phase = 0;
    io.Field("phase", phase);
    m_phase = {phase, phase, phase};
}

// clang-format off
const ZPropertyAccessor ZTurbulencePropertyAccessor{ZTurbulence::kType, ZFieldPropertyAccessor, {
    Property<&ZTurbulence::GetFrequency, &ZTurbulence::SetFrequency>(67, "frequency", kAnimatable),
    Property<&ZTurbulence::GetPhase, &ZTurbulence::SetPhase>(68, "phase", kAnimatable),
}};
// clang-format on

} // namespace ZVK
