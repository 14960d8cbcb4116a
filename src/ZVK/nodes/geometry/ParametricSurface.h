#pragma once

#include <ZVK/nodes/geometry/ParametricBase.h>
#include <ZVK/nodes/geometry/TrimData.h>

#include <optional>

namespace ZVK
{

extern const ZPropertyAccessor ZParametricSurfacePropertyAccessor;

/// The base of every surface: a grid of control points, which may be trimmed.
/// In text, only a NURBS surface carries the size of its grid and its forms.
class ZParametricSurface : public ZNode<ZParametricSurface, ZParametricBase, TypeId::kParametricSurface>
{
public:
    using ZNode::ZNode;

    u16 GetNumCvsU() const { return m_numCvsU; }
    void SetNumCvsU(u16 count) { m_numCvsU = count; }
    u16 GetNumCvsV() const { return m_numCvsV; }
    void SetNumCvsV(u16 count) { m_numCvsV = count; }
    /// A `ZParametricForm` each.
    u8 GetTypeU() const { return m_typeU; }
    void SetTypeU(u8 form) { m_typeU = form; }
    u8 GetTypeV() const { return m_typeV; }
    void SetTypeV(u8 form) { m_typeV = form; }

    /// Null for a surface that is not trimmed.
    const ZTrimData* GetTrimData() const { return m_trimData ? &*m_trimData : nullptr; }

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZParametricSurfacePropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;
    /// A surface keeps its own trim data when the source has none.
    void CopyLinks(const ZBase& source) override;

    /// The size of the grid and the forms.
    void GridFields(ZFieldIO& io);

private:
    u16 m_numCvsU = 0;
    u16 m_numCvsV = 0;
    u8 m_typeU = kFormOpen;
    u8 m_typeV = kFormOpen;
    ZUncopied<std::optional<ZTrimData>> m_trimData;
};

} // namespace ZVK
