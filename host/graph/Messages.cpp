/*
 * Stands in for MGlobal's display functions: each text is stored under its severity and then
 * passed to the listener, if one is set.
 */
#include <host/Messages.h>
#include <maya/MGlobal.h>

#include <map>

namespace host
{
namespace
{

struct Log
{
    std::map<Severity, std::vector<std::string>> texts;
    std::function<void(Severity, const std::string&)> listener;
};

Log& TheLog()
{
    // Made on first use, so it is ready even during static initialisation.
    static Log log;
    return log;
}

void Show(Severity severity, const MString& message)
{
    const std::string& text = TheLog().texts[severity].emplace_back(message.asChar());
    if (TheLog().listener)
        TheLog().listener(severity, text);
}

} // namespace

const std::vector<std::string>& Messages(Severity severity)
{
    // A severity without messages gets an empty list here.
    return TheLog().texts[severity];
}

void ClearMessages()
{
    // Only the lists are emptied, so references returned by Messages stay valid.
    for (auto& [severity, texts] : TheLog().texts)
        texts.clear();
}

void SetMessageListener(std::function<void(Severity, const std::string&)> listener)
{
    TheLog().listener = std::move(listener);
}

} // namespace host

void MGlobal::displayInfo(const MString& text)
{
    host::Show(host::Severity::Info, text);
}

void MGlobal::displayWarning(const MString& text)
{
    host::Show(host::Severity::Warning, text);
}

void MGlobal::displayError(const MString& text)
{
    host::Show(host::Severity::Error, text);
}
