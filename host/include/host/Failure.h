#pragma once

#include <maya/MObject.h>

#include <string>

namespace host
{

/// Narrows a failure to some of the calls of one name.
struct FailureScope
{
    std::string node = {}; ///< only calls on the node of this name or on its plugs; empty for all
    unsigned after = 0;    ///< so many of those calls succeed first
    bool once = false;
};

/// Makes a call answer `MS::kFailure` until the scene is reset or another call is named. A method goes by the class
/// that declares it ("MFnDependencyNode::findPlug"), the attaching of a function set or iterator by its class alone.
void FailCall(const std::string& call, const FailureScope& scope = {});
void StopFailing();

/// Counts the calls of one name that `FailCall` would meet, within the scope's node, until another count starts.
void CountCalls(const std::string& call, const std::string& node = {});
unsigned CountedCalls();

/// Every API call that has a status asks this first.
bool Fails(const char* call, const MObject& subject = MObject::kNullObj);

} // namespace host
