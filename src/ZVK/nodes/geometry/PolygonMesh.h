#pragma once

#include <ZVK/nodes/geometry/Geometry.h>

#include <optional>
#include <span>

namespace ZVK
{

enum ZVertexSetUsage : u32
{
    kUsageNone,
    kUsageVertex,
    kUsageFogCoord,
    kUsageTexCoord,
    kUsageColour,
    kUsageNormal,
    kUsageBiNormal,
    kUsageTangent,
    kUsageTBN,
};

/// One index for each polygon corner, in polygon order.
struct ZIndexSet
{
    /// The index of a corner that has no value.
    static constexpr u32 kNone = 0xFFFFFFFF;
    /// The least that one takes in a file: its name and count in binary, its word, name and braces in text.
    static constexpr u32 kLeastBytes = 2 + 4;
    static constexpr u32 kLeastTokens = 4;

    std::string name;
    ZArray<u32> indices;
};

/// Normals, texture coordinates, colours or the like: elements of some floats each, which an index set addresses.
class ZVertexSet
{
public:
    /// The least that one takes in a file: its names and counts in binary, its keywords and values in text.
    static constexpr u32 kLeastBytes = 2 + 3 * 4 + 2 + 4;
    static constexpr u32 kLeastTokens = 13;

    ZVertexSet() = default;
    ZVertexSet(std::string name, u32 numElements, u32 elementSize, u32 usage);

    const std::string& GetName() const { return m_name; }
    /// A `ZVertexSetUsage`.
    u32 GetUsage() const { return m_usage; }
    u32 GetNumElements() const { return m_numElements; }
    u32 GetElementSize() const { return m_elementSize; }
    std::span<float> GetElements() { return m_elements; }
    std::span<const float> GetElements() const { return m_elements; }
    const std::string& GetIndexSet() const { return m_indexSet; }
    void SetIndexSet(const std::string& name) { m_indexSet = name; }

    void Fields(ZFieldIO& io);

private:
    bool HoldsWhatItCounts() const { return m_elements.Size() == u64{m_numElements} * m_elementSize; }
    void TextElements(ZFieldIO& io);
    void BinaryElements(ZFieldIO& io);

    std::string m_name;
    std::string m_indexSet;
    ZArray<float> m_elements;
    u32 m_usage = kUsageNone;
    u32 m_elementSize = 0;
    u32 m_numElements = 0;
};

/// The general mesh: polygon sizes, and named sets of indices and of vertex data. Its sets keep their addresses.
class ZPolygonMesh : public ZNode<ZPolygonMesh, ZGeometry, TypeId::kPolygonMesh>
{
public:
    using ZNode::ZNode;

    /// The number of corners of each polygon.
    const ZArray<u32>& GetPolyCounts() const { return m_polyCounts; }
    /// Refuses a polygon of fewer than three corners, and more corners in all than a `u32` counts.
    bool SetPolyCounts(const ZArray<u32>& counts);
    u32 GetTotalCorners() const { return m_totalCorners; }

    const ZArray<ZBoxed<ZIndexSet>>& GetIndexSets() const { return m_indexSets; }
    ZIndexSet* FindIndexSet(const std::string& name);
    /// A new one has index 0 for every corner.
    ZIndexSet* GetOrCreateIndexSet(const std::string& name);
    /// The index set that addresses the points, or null.
    const ZIndexSet* GetPointIndexSet() const { return m_pointIndexSet ? &*m_indexSets[*m_pointIndexSet] : nullptr; }
    /// False, and the mesh has none, when no index set has that name.
    bool SetPointIndexSet(const std::string& name);

    const ZArray<ZBoxed<ZVertexSet>>& GetVertexSets() const { return m_vertexSets; }
    ZVertexSet* FindVertexSet(const std::string& name);
    bool HasVertexSet(const char* name) const { return AcceptsUvSet(name); }
    ZVertexSet* CreateVertexSet(const std::string& name, u32 numElements, u32 elementSize, u32 usage);

    /// Keeps the deformer queue and the intermediate flag.
    void Clear();

    bool AcceptsUvSet(const std::string& name) const override;

protected:
    void Fields(ZFieldIO& io) override;

private:
    void PolyCountFields(ZFieldIO& io);
    void IndexSetFields(ZFieldIO& io);
    void TextIndices(ZFieldIO& io, ZArray<u32>& indices) const;

    ZArray<u32> m_polyCounts;
    u32 m_totalCorners = 0;
    ZArray<ZBoxed<ZVertexSet>> m_vertexSets;
    ZArray<ZBoxed<ZIndexSet>> m_indexSets;
    std::optional<u32> m_pointIndexSet;
};

} // namespace ZVK
