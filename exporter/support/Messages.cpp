/*
 * Passes the exporter's messages and MEL commands to Maya through `MGlobal`, and quotes text so
 * that it can stand inside such a command.
 */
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
    const auto isPlain = [](char c) { return c != '\n' && c != '\r' && c != '"' && c != '\\'; };
    std::string quoted = "\"";
    quoted.reserve(text.size() + 2);
    for (std::size_t at = 0; at < text.size(); ++at)
    {
        // A deep node's path is long: its plain stretches go in whole.
        const std::size_t plain = at;
        while (at < text.size() && isPlain(text[at]))
            ++at;
        quoted.append(text.substr(plain, at - plain));
        // Text that ends in a plain stretch has no character left to escape.
        if (at == text.size())
            break;
        const char c = text[at];
        quoted += '\\';
        // A line break becomes a backslash and a letter, while a quote or backslash is kept behind
        // its own backslash: a"b gives "a\"b".
        quoted += c == '\n' ? 'n' : c == '\r' ? 'r' : c;
    }
    return quoted + '"';
}

} // namespace ZVK
