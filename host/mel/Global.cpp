// The methods of MGlobal that reach MEL.

#include "mel/Commands.h"

#include <host/Call.h>
#include <host/Scene.h>
#include <maya/MGlobal.h>

using namespace host;

namespace
{

/// Variables and procedures end with the scene.
struct SceneInterpreter : mel::Interpreter
{
    SceneInterpreter() : Interpreter(mel::Commands()) {}
};

/// Why a script failed is shown only with `displayEnabled`; what its commands show themselves is always shown.
template <class TakeResult>
MStatus Execute(const MString& command, bool displayEnabled, TakeResult takeResult)
{
    if (Fails("MGlobal::executeCommand"))
        return MS::kFailure;
    try
    {
        takeResult(CurrentScene().store.Get<SceneInterpreter>().Run(command.asChar()));
        return MS::kSuccess;
    }
    catch (const std::exception& error)
    {
        if (displayEnabled)
            MGlobal::displayError(error.what());
        return MS::kFailure;
    }
}

} // namespace

MStatus MGlobal::executeCommand(const MString& command, bool displayEnabled, bool /*undoEnabled*/)
{
    return Execute(command, displayEnabled, [](const mel::Value& /*value*/) {});
}

MStatus MGlobal::executeCommand(const MString& command, int& result, bool displayEnabled, bool /*undoEnabled*/)
{
    return Execute(command, displayEnabled, [&](const mel::Value& value) { result = value.ToInt(); });
}

MStatus MGlobal::executeCommand(const MString& command, MString& result, bool displayEnabled, bool /*undoEnabled*/)
{
    return Execute(command, displayEnabled, [&](const mel::Value& value) {
        result = value.GetType().scalar == mel::Scalar::kVoid ? MString() : ToMString(value.ToString());
    });
}

bool MGlobal::getOptionVarValue(const MString& name, MString& value)
{
    const auto& optionVars = CurrentScene().settings.optionVars;
    const auto found = optionVars.find(name.asChar());
    if (found != optionVars.end())
        value = ToMString(found->second);
    return found != optionVars.end();
}
