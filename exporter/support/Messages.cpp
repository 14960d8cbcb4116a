#include "support/Messages.h"

#include <maya/MGlobal.h>

namespace ZVK
{

void ShowError(const std::string& text)
{
    MGlobal::displayError(text.c_str());
}

void ShowWarning(const std::string& text)
{
    MGlobal::displayWarning(text.c_str());
}

bool Check(const MStatus& status)
{
    if (!status)
        MGlobal::displayError(status.errorString());
    return !status.error();
}

MStatus RunMel(const std::string& command)
{
    return MGlobal::executeCommand(command.c_str(), false, false);
}

std::string QuoteForMel(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text)
    {
        if (c == '\n')
            quoted += "\\n";
        else if (c == '\r')
            quoted += "\\r";
        else if (c == '"' || c == '\\')
            quoted += {'\\', c};
        else
            quoted += c;
    }
    return quoted + '"';
}

} // namespace ZVK
