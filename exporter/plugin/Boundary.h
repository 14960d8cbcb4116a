#pragma once

// What every call from Maya into the plug-in passes through.

#include <maya/MGlobal.h>
#include <maya/MStatus.h>
#include <maya/MString.h>

#include <exception>
#include <memory>

namespace ZVK
{

/// The status of the call. An exception, which Maya would not survive, is shown and becomes a failure.
template <class Call>
MStatus Guarded(Call call) noexcept
{
    try
    {
        return call();
    }
    catch (const std::exception& error)
    {
        MGlobal::displayError(MString("ZVK Export: ") + error.what());
    }
    catch (...)
    {
        MGlobal::displayError("ZVK Export: unexpected failure");
    }
    return MS::kFailure;
}

/// A creator function. Maya deletes the object, through its `Base`.
template <class Base, class Derived>
void* Create()
{
    return std::unique_ptr<Base>(std::make_unique<Derived>()).release();
}

} // namespace ZVK
