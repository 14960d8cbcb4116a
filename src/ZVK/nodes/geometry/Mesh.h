#pragma once

#include <ZVK/nodes/geometry/Geometry.h>

namespace ZVK
{

class ZMeshVertexColours;

/// One corner of a polygon, as indices into its mesh's arrays.
struct ZFaceVertex
{
    /// The uv index of a corner that has no coordinates in a set.
    static constexpr u32 kNone = 0xFFFFFFFF;
    /// The least that one takes in a binary file: its point, normal and uv-index count.
    static constexpr u32 kLeastBytes = 12;
    /// The least that one takes in text: its point and normal, and one uv index for each set.
    static constexpr u32 kLeastTokens = 2;

    u32 point = 0;
    u32 normal = 0;
    ZArray<u32> uvIndices; ///< one for each uv set
};

/// The format's older mesh, which `ZPolygonMesh` succeeds. Its vertex colours are a node of their own.
/// The binary form has room for 65,535 polygons, uv sets and corners of a polygon; saving more fails.
class ZMesh : public ZNode<ZMesh, ZGeometry, TypeId::kMesh>
{
public:
    /// Text has this many lines for a polygon even when it counts fewer.
    static constexpr u32 kLeastCorners = 3;
    /// The least that a polygon takes: in binary its corner count, in text its "FACE" line and its corners.
    static constexpr u32 kLeastPolygonBytes = 2;
    static constexpr u32 kLeastPolygonTokens = 2 + kLeastCorners * ZFaceVertex::kLeastTokens;
    /// The least that a uv set takes: in binary its coordinate count, in text the keyword, the name and the count.
    static constexpr u32 kLeastUvSetBytes = 4;
    static constexpr u32 kLeastUvSetTokens = 3;

    using ZNode::ZNode;

    /// The corners of each polygon, in winding order.
    const ZArray<ZArray<ZFaceVertex>>& GetPolygons() const { return m_polygons; }
    const ZArray<ZVector3>& GetNormals() const { return m_normals; }
    /// The coordinates of each uv set.
    const ZArray<ZArray<ZVector2>>& GetTexCoords() const { return m_texCoords; }
    const ZArray<std::string>& GetUvSetNames() const { return m_uvSetNames; }
    bool HasUvSet(const char* name) const { return AcceptsUvSet(name); }

    /// The first node that colours this mesh, or null. A copy of the mesh gets a copy of it.
    ZMeshVertexColours* GetVertexColours() const;

    bool AcceptsUvSet(const std::string& name) const override { return m_uvSetNames.Contains(name); }

protected:
    void Fields(ZFieldIO& io) override;
    void CopyLinks(const ZBase& source) override;

private:
    void TextFields(ZFieldIO& io);
    void BinaryFields(ZFieldIO& io);

    ZArray<ZArray<ZFaceVertex>> m_polygons;
    ZArray<ZArray<ZVector2>> m_texCoords;
    ZArray<std::string> m_uvSetNames;
    ZArray<ZVector3> m_normals;
};

} // namespace ZVK
