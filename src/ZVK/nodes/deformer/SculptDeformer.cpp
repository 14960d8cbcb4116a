/*
 * Links a sculpt deformer to its sphere and its start locator, and streams its settings. Both
 * links are kept as node ids, which the getters resolve on each call and which Fields stores like
 * the plain values. The setters report a node of the wrong type, but leave the decision to Link
 * and return its answer.
 */
#include <ZVK/nodes/deformer/SculptDeformer.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>

namespace ZVK
{

bool ZSculptDeformer::SetSculptObject(const ZBase* sphere)
{
    // Logging does not end the call: the message explains the refusal, and Link checks against the
    // same type id. Null skips the message, as it is the way to clear the link. The property table
    // names the type kShape for this link, whereas the setter asks for kVolumeSphere.
    if (sphere && !sphere->GetFn(TypeId::kVolumeSphere))
        GetLogger()->Log(kLogError, "Sculpt object for a sculpt deformer needs to be of type ZVolumeSphere");
    return Link(m_sculptObject, sphere, TypeId::kVolumeSphere);
}

bool ZSculptDeformer::SetStartObject(const ZBase* locator)
{
    if (locator && !locator->GetFn(TypeId::kLocator))
        GetLogger()->Log(kLogError, "Locator for a start object needs to be of type ZLocator");
    return Link(m_startObject, locator, TypeId::kLocator);
}

void ZSculptDeformer::PreDelete(std::set<u32>& ids)
{
    // Both links go through the same call with the caller's set of ids, so a new link that should
    // share the deformer's fate needs a line here too.
    TakeAlong(m_sculptObject, ids);
    TakeAlong(m_startObject, ids);
}

void ZSculptDeformer::Fields(ZFieldIO& io)
{
    ZDeformer::Fields(io);
    // The stored order is not that of the property table, where the mode has number 6 and the
    // displacement number 3.
    io.Field("mode", m_mode);
    io.Field("inside_mode", m_insideMode);
    io.Field("maximum_displacement", m_maximumDisplacement);
    io.Field("dropoff_type", m_dropoffType);
    io.Field("dropoff_distance", m_dropoffDistance);
    io.Field("start_position", m_startPosition);
    io.Field("sculpt_object", m_sculptObject);
    io.Field("start_object", m_startObject);
}

// clang-format off
const ZPropertyAccessor ZSculptDeformerPropertyAccessor{ZSculptDeformer::kType, ZDeformerPropertyAccessor, {
    Property<&ZSculptDeformer::GetMaximumDisplacement, &ZSculptDeformer::SetMaximumDisplacement>(
        3, "max_displacement", kAnimatable),
    Property<&ZSculptDeformer::GetStartPosition, &ZSculptDeformer::SetStartPosition>(4, "start_position", kAnimatable),
    Property<&ZSculptDeformer::GetDropoffDistance, &ZSculptDeformer::SetDropoffDistance>(5, "dropoff_distance", kAnimatable),
    Property<&ZSculptDeformer::GetMode, &ZSculptDeformer::SetMode>(6, "mode"),
    Property<&ZSculptDeformer::GetInsideMode, &ZSculptDeformer::SetInsideMode>(7, "inside_mode"),
    Property<&ZSculptDeformer::GetDropoffType, &ZSculptDeformer::SetDropoffType>(8, "dropoff_type"),
    Property<&ZSculptDeformer::GetSculptObject, &ZSculptDeformer::SetSculptObject>(
        9, "sculpt_object", kNoFlags, TypeId::kShape),
    Property<&ZSculptDeformer::GetStartObject, &ZSculptDeformer::SetStartObject>(
        10, "start_object", kNoFlags, TypeId::kShape),
}};
// clang-format on

} // namespace ZVK
