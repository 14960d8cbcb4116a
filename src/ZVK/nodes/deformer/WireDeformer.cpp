/*
 * Stores the curves of a wire deformer as pairs of node ids, each pair with its own dropoff
 * distance and scale, and streams them in three layouts: text, binary since version 4, and the
 * older binary of parallel arrays. SetWires replaces the pairs as a whole, after which the setters
 * by index adjust single entries. The helpers at the end turn this into properties that hold whole
 * arrays, where wires and base wires can be set one list at a time.
 */
#include <ZVK/nodes/deformer/WireDeformer.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>

namespace ZVK
{

void ZWire::Fields(ZFieldIO& io)
{
    // Since version 4 an entry starts with the base wire, four values in all.
    if (io.Since(4))
        return io.Format("% % % %", baseWireId, wireId, dropoffDistance, scale);
    io.Values(wireId, dropoffDistance, scale);
    // The older entry names no base wire, so the wire becomes its own base.
    baseWireId = wireId;
}

// The member pointer chooses which of the two ids to resolve. A null result is appended too, so
// that entry i belongs to wire i.
ZArray<ZBase*> ZWireDeformer::ResolveEach(u32 ZWire::*id) const
{
    ZArray<ZBase*> nodes;
    for (const ZWire& wire : m_wires)
        nodes.Append(Resolve(wire.*id));
    return nodes;
}

bool ZWireDeformer::SetWires(const ZArray<ZBase*>& wires, const ZArray<ZBase*>& baseWires)
{
    const auto isOurs = [this](const ZBase* node) { return node && IsValidNode(node); };
    // All checks come before the list is cleared, so a refused call leaves the old wires in place.
    // Two empty lists pass and remove all wires.
    if (wires.Size() != baseWires.Size() || !std::ranges::all_of(wires, isOurs) ||
        !std::ranges::all_of(baseWires, isOurs))
        return false;

    m_wires.Clear();
    // Only the ids are given, in the order the struct declares them, base first. Distance and
    // scale take their defaults of 1, so callers set those after the wires.
    for (u32 i = 0; i < wires.Size(); ++i)
        m_wires.Append({baseWires[i]->GetId(), wires[i]->GetId()});
    return true;
}

// Serves both setters by index; the member pointer says which float to write.
bool ZWireDeformer::Set(u32 index, float ZWire::*member, float value)
{
    if (index >= GetNumWires())
        return false;
    m_wires[index].*member = value;
    return true;
}

void ZWireDeformer::PreDelete(std::set<u32>& ids)
{
    for (const ZWire& wire : m_wires)
    {
        // A wire may be its own base, in which case the same id is offered twice; the target is a
        // set, so it holds the id once.
        TakeAlong(wire.wireId, ids);
        TakeAlong(wire.baseWireId, ids);
    }
}

void ZWireDeformer::Fields(ZFieldIO& io)
{
    ZDeformer::Fields(io);
    // In binary the wires stand before the three floats, in text after them, hence the two
    // separate tests.
    if (io.IsBinary())
        io.Since(4) ? WireFields(io) : ReadVersion3Binary(io);
    io.Field("crossing_effect", m_crossingEffect);
    io.Field("local_intensity", m_localIntensity);
    io.Field("rotation", m_rotation);
    if (io.IsText())
        WireFields(io);
}

void ZWireDeformer::WireFields(ZFieldIO& io)
{
    // The count goes ahead of the entries, so a reader knows how many follow.
    io.Field("num_wires", SizeOf(m_wires));
    io.Each("\t\t%\n", m_wires);
    io.Format("\n");
}

void ZWireDeformer::ReadVersion3Binary(ZFieldIO& io)
{
    ZArray<u32> ids;
    ZArray<float> distances;
    ZArray<float> scales;
    io.Array(ids);
    io.Array(distances);
    io.Array(scales);
    // The arrays are joined by index, so unequal lengths, such as 3 ids with 2 scales, fail the
    // read before the present wires are touched.
    if (distances.Size() != ids.Size() || scales.Size() != ids.Size())
        return io.Fail("A wire deformer does not hold one dropoff distance and one scale for each wire");

    m_wires.Clear();
    for (u32 i = 0; i < ids.Size(); ++i)
        m_wires.Append({0, ids[i], distances[i], scales[i]});
}

namespace
{

// Collects one value for each wire by calling the getter with each index, which gives the property
// table an array where the class offers single values.
template <auto Getter>
ZArray<float> GetEach(const ZWireDeformer& deformer)
{
    ZArray<float> values;
    for (u32 i = 0; i < deformer.GetNumWires(); ++i)
        values.Append((deformer.*Getter)(i));
    return values;
}

template <auto Setter>
bool SetEach(ZWireDeformer& deformer, const ZArray<float>& values, const char* attribute)
{
    // The length is checked up front, so a wrong array changes nothing instead of setting the
    // first few wires. It also keeps each index below in range, which is why the setter's result
    // can be ignored.
    if (values.Size() != deformer.GetNumWires())
    {
        GetLogger()->Logf(kLogError,
                          "cannot set the %s.%s attr because the array provided does not match the number of wires",
                          deformer.GetName(), attribute);
        return false;
    }
    for (u32 i = 0; i < values.Size(); ++i)
        (deformer.*Setter)(i, values[i]);
    return true;
}

bool SetScales(ZWireDeformer& deformer, const ZArray<float>& scales)
{
    return SetEach<&ZWireDeformer::SetWireScale>(deformer, scales, "wireScale");
}

bool SetDistances(ZWireDeformer& deformer, const ZArray<float>& distances)
{
    return SetEach<&ZWireDeformer::SetDropoffDistance>(deformer, distances, "wireDropoffDistanc");
}

// Wires and base wires come in pairs, so a list of a new length stands for both until the other is set.

bool SetWiresAlone(ZWireDeformer& deformer, const ZArray<ZBase*>& wires)
{
    // With 2 pairs present, setting 3 wires makes those 3 their own bases; setting 3 base wires
    // afterwards finds equal lengths and keeps the wires. If a base wire that would be kept no
    // longer resolves, its entry is null and SetWires refuses the lot.
    ZArray<ZBase*> baseWires;
    deformer.GetBaseWires(baseWires);
    return deformer.SetWires(wires, baseWires.Size() == wires.Size() ? baseWires : wires);
}

bool SetBaseWiresAlone(ZWireDeformer& deformer, const ZArray<ZBase*>& baseWires)
{
    // The mirror image of SetWiresAlone. Either one goes through SetWires, so distances and scales
    // return to 1 even when the length stays the same.
    ZArray<ZBase*> wires;
    deformer.GetWires(wires);
    return deformer.SetWires(wires.Size() == baseWires.Size() ? wires : baseWires, baseWires);
}

} // namespace

// clang-format off
const ZPropertyAccessor ZWireDeformerPropertyAccessor{ZWireDeformer::kType, ZDeformerPropertyAccessor, {
    Property<&GetEach<&ZWireDeformer::GetWireScale>, &SetScales>(3, "wire_scale", kAnimatable),
    Property<&GetEach<&ZWireDeformer::GetDropoffDistance>, &SetDistances>(4, "wire_dropoff_distance", kAnimatable),
    Property<&ZWireDeformer::GetLocalIntensity, &ZWireDeformer::SetLocalIntensity>(5, "local_intensity", kAnimatable),
    Property<&ZWireDeformer::GetRotation, &ZWireDeformer::SetRotation>(6, "rotation", kAnimatable),
    Property<&ZWireDeformer::GetWires, &SetWiresAlone>(7, "wires", kList),
    Property<&ZWireDeformer::GetCrossingEffect, &ZWireDeformer::SetCrossingEffect>(8, "crossing_effect"),
    Property<&ZWireDeformer::GetBaseWires, &SetBaseWiresAlone>(9, "base_wires", kList),
}};
// clang-format on

} // namespace ZVK
