#include <host/Object.h>
#include <maya/MObjectHandle.h>

#include <functional>

host::Object::operator MObject() const
{
    MObject handle;
    handle.m_object = std::const_pointer_cast<Object>(shared_from_this());
    return handle;
}

const MObject MObject::kNullObj;

bool MObject::hasFn(MFn::Type kind) const
{
    return m_object && m_object->Is(kind);
}

MFn::Type MObject::apiType() const
{
    return m_object ? m_object->Kind() : MFn::kInvalid;
}

const char* MObject::apiTypeStr() const
{
    return m_object ? m_object->KindName() : "kInvalid";
}

unsigned MObjectHandle::hashCode() const
{
    return static_cast<unsigned>(std::hash<const host::Object*>()(host::Object::Of(m_object)));
}
