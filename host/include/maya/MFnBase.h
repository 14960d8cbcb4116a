#pragma once

#include <maya/MObject.h>
#include <maya/MString.h>
#include <maya/MTypes.h>

/// The root of the function sets: the operations on one kind of object, attached to one such object.
class MFnBase
{
public:
    MFnBase(const MFnBase&) = delete;
    MFnBase& operator=(const MFnBase&) = delete;
    virtual ~MFnBase() = default;

    MObject object(MStatus* status = nullptr) const;
    /// An object of the wrong kind leaves nothing attached.
    MStatus setObject(const MObject& object);

protected:
    MFnBase() = default;

    /// Each default constructor calls this with its class's name and the kind it accepts.
    void Serve(const char* className, MFn::Type kind);
    /// For a function set that asks more of an object than its kind.
    void Serve(const char* className, bool (*accepts)(const MObject&));
    /// Each other constructor delegates to the default one and then calls this.
    void Attach(const MObject& object, MStatus* status);

private:
    const char* m_className = "";
    MFn::Type m_kind = MFn::kBase;
    bool (*m_accepts)(const MObject&) = nullptr;
    MObject m_object;
};
