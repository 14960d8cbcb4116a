/*
 * Carries the control grid and the optional trim data of a surface through files. Binary has the
 * grid here, before the trim flag, while text leaves it to a derived class that calls
 * `GridFields`.
 */
#include <ZVK/nodes/geometry/ParametricSurface.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>

namespace ZVK
{

void ZParametricSurface::CopyLinks(const ZBase& source)
{
    // The holder leaves trim data out of a plain copy, so it is copied here. The cast is
    // unchecked: the source must be a surface.
    if (const ZTrimData* const trimData = static_cast<const ZParametricSurface&>(source).GetTrimData())
        m_trimData.emplace(*trimData);
    ZParametricBase::CopyLinks(source);
}

void ZParametricSurface::GridFields(ZFieldIO& io)
{
    io.Field("num_cvs_u", m_numCvsU);
    io.Field("num_cvs_v", m_numCvsV);
    io.Field("type_u", m_typeU);
    io.Field("type_v", m_typeV);
}

void ZParametricSurface::Fields(ZFieldIO& io)
{
    ZParametricBase::Fields(io);
    if (io.IsBinary())
        GridFields(io);

    // Only 1 means trimmed, and text may hold any integer here.
    const auto isTrimmed = [&io](auto flag) {
        // A flag of 2, or one that could not be read, starts no trim data.
        io.Field("is_trimmed", flag);
        return flag == 1 && io.IsGood();
    };
    const bool hasTrimData = m_trimData.has_value();
    // The flag is an `i32` in text but one byte in binary. A writer gets past it only when there
    // is trim data to dereference.
    if (io.IsText() ? isTrimmed(i32{hasTrimData}) : isTrimmed(u8{hasTrimData}))
        io.Values(io.IsReading() ? m_trimData.emplace(ZTrimData()) : *m_trimData);
}

// clang-format off
const ZPropertyAccessor ZParametricSurfacePropertyAccessor{ZParametricSurface::kType, ZGeometryPropertyAccessor, {
    Property<&ZParametricSurface::GetTypeU, &ZParametricSurface::SetTypeU>(4, "type_u"),
    Property<&ZParametricSurface::GetTypeV, &ZParametricSurface::SetTypeV>(5, "type_v"),
    Property<&ZParametricSurface::GetNumCvsU, &ZParametricSurface::SetNumCvsU>(6, "num_cvs_u"),
    Property<&ZParametricSurface::GetNumCvsV, &ZParametricSurface::SetNumCvsV>(7, "num_cvs_v"),
}};
// clang-format on

} // namespace ZVK
