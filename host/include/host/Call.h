#pragma once

// What the API's methods are made of: the check for a failing call and for an attached object, and the status.

#include <host/Failure.h>
#include <host/Node.h>
#include <maya/MFnBase.h>

#include <type_traits>

namespace host
{

/// Hands the outcome to a caller who asked for it; true for success.
inline bool Report(MStatus* status, MStatus outcome)
{
    if (status)
        *status = outcome;
    return outcome;
}

/// Reports `MS::kInvalidParameter` unless the condition holds.
inline bool Require(MStatus* status, bool condition)
{
    return Report(status, condition ? MS::kSuccess : MS::kInvalidParameter);
}

/// Reports whether a call on the subject goes ahead: it is not made to fail, and the condition holds.
inline bool Begin(const char* call, const MObject& subject, MStatus* status, bool condition = true)
{
    return Fails(call, subject) ? Report(status, MS::kFailure) : Require(status, condition);
}

inline MString ToMString(const std::string& text)
{
    return {text.data(), static_cast<int>(text.size())};
}

/// The function set's node when the call goes ahead, else null.
Node* BeginOnNode(const char* call, const MFnBase& functionSet, MStatus* status);

/// A method that returns a value: what `read(node)` gives, or an empty value after a failure.
template <class Read>
auto Query(const char* call, const MFnBase& functionSet, MStatus* status, Read read)
{
    using Result = std::decay_t<std::invoke_result_t<Read, Node&>>;
    Node* node = BeginOnNode(call, functionSet, status);
    return node ? Result(read(*node)) : Result();
}

/// A method that returns a status: that of `act(node)`, which may also return nothing.
template <class Act>
MStatus Perform(const char* call, const MFnBase& functionSet, Act act)
{
    MStatus status;
    if (Node* node = BeginOnNode(call, functionSet, &status))
    {
        if constexpr (std::is_void_v<std::invoke_result_t<Act, Node&>>)
            act(*node);
        else
            status = act(*node);
    }
    return status;
}

/// A method that returns one attribute: a number of any type, an enumerator or an `MVector`.
template <class T>
T QueryAttribute(const char* call, const MFnBase& functionSet, MStatus* status, std::string_view name)
{
    return Query(call, functionSet, status, [name](Node& node) {
        if constexpr (std::is_same_v<T, MVector>)
            return node.Vector(name);
        else if constexpr (std::is_enum_v<T>)
            return static_cast<T>(static_cast<int>(node.Number(name)));
        else
            return static_cast<T>(node.Number(name));
    });
}

} // namespace host
