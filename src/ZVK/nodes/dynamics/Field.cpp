/*
 * Keeps the state that forces share: the values that a file carries, and a list of the shapes
 * acted on, which no file carries. The shapes are held as ids and looked up in the model when
 * asked for. Particle shapes enter themselves through AddShape after a load, and NodeDeath takes
 * them out again. The property table reaches the same list as a whole through two helper
 * functions.
 */
#include <ZVK/nodes/dynamics/Field.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>
#include <ZVK/nodes/geometry/Geometry.h>

namespace ZVK
{

namespace
{

constexpr ZCodeWord kVolumeWords[] = {
    {kFieldVolumeNone, "NONE"}, {kFieldVolumeCube, "CUBE"},     {kFieldVolumeCylinder, "CYLINDER"},
    {kFieldVolumeCone, "CONE"}, {kFieldVolumeSphere, "SPHERE"}, {kFieldVolumeTorus, "TORUS"},
};

} // namespace

// Looks the id up at each call, so the list itself never holds a pointer to a node.
ZGeometry* ZField::GetShape(u32 index) const
{
    return Resolve<ZGeometry>(m_shapeIds.ValueAt(index));
}

// Refuses a node that is no geometry or that the model does not hold, and leaves the list as it
// was.
bool ZField::AddShape(const ZBase* geometry)
{
    if (!NodeCast<ZGeometry>(geometry) || !IsValidNode(geometry))
        return false;
    m_shapeIds.Append(geometry->GetId());
    return true;
}

// The id goes out before the test, so the death of the last shape counts: with the list {7},
// NodeDeath(7) empties it and returns false without asking ZBone.
bool ZField::NodeDeath(u32 id)
{
    m_shapeIds.RemoveFirst(id);
    return !m_shapeIds.Empty() && ZBone::NodeDeath(id);
}

void ZField::Fields(ZFieldIO& io)
{
    ZBone::Fields(io);
    io.Field("magnitude", m_magnitude);
    io.Field("attenuation", m_attenuation);
    io.Field("max_distance", m_maxDistance);
    io.Field("use_max_distance", m_useMaxDistance);
    io.Field("per_vertex", m_perVertex);
    // Data older than 4 ends here, and the volume members keep the values they had.
    if (!io.Since(4))
        return;

    // Stays empty unless the text has a word that the table lacks.
    std::string unknown;
    io.Format("\n\tvolume_shape %\n", Worded{m_volumeShape, kVolumeWords, &unknown});
    if (!unknown.empty())
        GetLogger()->Logf(kLogWarning, "Unknown volume type for ZField - \"%s\"", unknown.c_str());
    io.Format("\n\tvolume_exclusion %\n", m_volumeExclusion);
    io.Format("\n\tvolume_offset %\n", m_volumeOffset);
    io.Format("\n\tvolume_sweep %\n", m_volumeSweep);
    io.Format("\n\tinner_radius %\n", m_innerRadius);
}

namespace
{

ZArray<ZBase*> GetAllShapes(const ZField& field)
{
    ZArray<ZBase*> nodes;
    for (u32 i = 0; i < field.GetNumShapes(); ++i)
        nodes.Append(field.GetShape(i));
    return nodes;
}

// Replaces the whole list. Removal runs from the end, so three shapes go as 2, 1, 0 and each index
// is in range. Nodes that AddShape refuses are left out silently.
void SetAllShapes(ZField& field, const ZArray<ZBase*>& nodes)
{
    while (field.GetNumShapes() > 0)
        field.RemoveShape(field.GetNumShapes() - 1);
    for (const ZBase* node : nodes)
        field.AddShape(node);
}

} // namespace

// clang-format off
const ZPropertyAccessor ZFieldPropertyAccessor{ZField::kType, ZBonePropertyAccessor, {
    Property<&ZField::GetMagnitude, &ZField::SetMagnitude>(56, "magnitude", kAnimatable),
    Property<&ZField::GetAttenuation, &ZField::SetAttenuation>(57, "attenuation", kAnimatable),
    Property<&ZField::GetMaxDistance, &ZField::SetMaxDistance>(58, "max_distance", kAnimatable),
    Property<&ZField::GetUseMaxDistance, &ZField::SetUseMaxDistance>(59, "use_max_distance", kAnimatable),
    Property<&ZField::GetPerVertex, &ZField::SetPerVertex>(60, "per_vertex", kAnimatable),
    Property<&GetAllShapes, &SetAllShapes>(61, "shapes", kList, TypeId::kParticleShape),
    Property<&ZField::GetVolumeExclusion, &ZField::SetVolumeExclusion>(62, "volume_exclusion"),
    Property<&ZField::GetVolumeOffset, &ZField::SetVolumeOffset>(63, "volume_offset"),
    Property<&ZField::GetSectionRadius, &ZField::SetSectionRadius>(64, "section_radius"),
    Property<&ZField::GetSweepAngle, &ZField::SetSweepAngle>(65, "sweep_angle"),
    Property<&ZField::GetVolumeType, &ZField::SetVolumeType>(66, "volume_type"),
}};
// clang-format on

} // namespace ZVK
