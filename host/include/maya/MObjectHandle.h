#pragma once

#include <maya/MObject.h>

/// An object as a key for hashed containers.
class MObjectHandle
{
public:
    MObjectHandle() = default;
    MObjectHandle(const MObject& object) : m_object(object) {}

    /// Equal for equal objects; different objects may share one.
    unsigned hashCode() const;
    bool operator==(const MObjectHandle& other) const = default;

private:
    MObject m_object;
};
