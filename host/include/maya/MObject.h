#pragma once

#include <maya/MFn.h>
#include <maya/MStatus.h>

#include <memory>

namespace host
{
class Object;
}

/// A handle to a node, an attribute, a component or a piece of data.
class MObject
{
public:
    MObject() = default;

    bool isNull() const { return !m_object; }
    /// True for the object's own kind and for every kind that it derives from.
    bool hasFn(MFn::Type kind) const;
    MFn::Type apiType() const;
    const char* apiTypeStr() const;
    bool operator==(const MObject& other) const { return m_object == other.m_object; }

    static const MObject kNullObj;

private:
    friend class host::Object;

    std::shared_ptr<host::Object> m_object;
};
