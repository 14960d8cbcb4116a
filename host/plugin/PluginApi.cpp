// MFnPlugin, and the two classes that a plug-in derives from.

#include "mel/Commands.h"

#include <host/Call.h>
#include <host/Plugin.h>
#include <maya/MGlobal.h>
#include <maya/MPxCommand.h>

#include <algorithm>

using namespace host;

namespace
{

/// One call of a plug-in's command, which may run MEL that calls another.
class CommandCall
{
public:
    // Makes this the running call and remembers the one before it. Members are initialized in the
    // order of their declaration, so createSyntax runs while the outer call is still the running
    // one.
    explicit CommandCall(MCreateSyntaxFunction createSyntax)
        : syntax(createSyntax ? createSyntax() : MSyntax()), m_outer(std::exchange(running, this))
    {
    }
    // A copy would put m_outer back as the running call when it is destroyed, while the original
    // is still at work.
    CommandCall(const CommandCall&) = delete;
    CommandCall& operator=(const CommandCall&) = delete;
    // Runs on an exception as well, so a failed inner command leaves the outer one as the running
    // call.
    ~CommandCall() { running = m_outer; }

    // The innermost call, or null outside any command. It is not kept per thread, so only one
    // thread at a time may run commands.
    static inline CommandCall* running = nullptr;

    MSyntax syntax;
    mel::Value result;

private:
    CommandCall* m_outer = nullptr;
};

// The closure copies the string behind the reference, so it can outlive the caller's temporary.
// Each run makes a new command object, and no state of the object carries over to the next run.
mel::Command PluginCommand(const std::string& name, MCreatorFunction creator, MCreateSyntaxFunction createSyntax)
{
    return [=](const mel::Arguments& arguments) {
        // Must come before the command is created, since syntax() and setResult() find the call
        // through `running`. Being declared first, it is also destroyed last.
        CommandCall call(createSyntax);
        const std::unique_ptr<MPxCommand> command(static_cast<MPxCommand*>(creator()));
        if (!command->doIt(mel::ToArgList(arguments)))
            throw mel::Error("The command " + name + " failed.");
        return call.result;
    };
}

std::string OrEmpty(const char* text)
{
    // Building a std::string from a null pointer is undefined, so null becomes an empty text.
    return text ? text : "";
}

} // namespace

MFnPlugin::MFnPlugin(MObject& plugin, const char* vendor, const char* version, const char* /*requiredApiVersion*/,
                     MStatus* status)
{
    // The data holds a pointer to the Registrations owned by Plugin, hence the second level of
    // indirection. If it is missing, the constructor returns before setting m_registrations, which
    // the registering methods test.
    const auto* registrations = DataOf<Registrations*>(plugin);
    if (!Begin("MFnPlugin", plugin, status, registrations != nullptr))
        return;
    m_registrations = *registrations;
    // The first vendor that is not empty stays, together with its version. A later MFnPlugin over
    // the same registrations changes neither.
    if (m_registrations->vendor.empty())
    {
        m_registrations->vendor = vendor;
        m_registrations->version = version;
    }
}

MStatus MFnPlugin::registerCommand(const MString& name, MCreatorFunction creator, MCreateSyntaxFunction createSyntax)
{
    if (Fails("MFnPlugin::registerCommand") || !m_registrations ||
        !mel::Commands().emplace(name.asChar(), PluginCommand(name.asChar(), creator, createSyntax)).second)
        return MS::kFailure;
    // Recorded only after the table has taken the command. If a name refused as a duplicate were
    // listed, Plugin's destructor would erase the command of its real owner.
    m_registrations->commands.emplace_back(name.asChar());
    return MS::kSuccess;
}

MStatus MFnPlugin::deregisterCommand(const MString& name)
{
    // The plug-in's own list is searched first, so a name that it did not register fails before
    // the shared table is touched.
    if (Fails("MFnPlugin::deregisterCommand") || !m_registrations ||
        std::erase(m_registrations->commands, name.asChar()) == 0)
        return MS::kFailure;
    mel::Commands().erase(name.asChar());
    return MS::kSuccess;
}

MStatus MFnPlugin::registerFileTranslator(const MString& name, char* /*pixmapName*/, MCreatorFunction creator,
                                          char* optionsScriptName, char* defaultOptions, bool /*requiresFullMel*/)
{
    // Names need to be unique only within this plug-in, since the list is its own.
    if (Fails("MFnPlugin::registerFileTranslator") || !m_registrations ||
        std::ranges::count(m_registrations->translators, name.asChar(), &Translator::name) != 0)
        return MS::kFailure;
    m_registrations->translators.push_back(
        {name.asChar(), OrEmpty(optionsScriptName), OrEmpty(defaultOptions), creator});
    return MS::kSuccess;
}

MStatus MFnPlugin::deregisterFileTranslator(const MString& name)
{
    const auto isNamed = [&](const Translator& translator) { return translator.name == name.asChar(); };
    if (Fails("MFnPlugin::deregisterFileTranslator") || !m_registrations ||
        std::erase_if(m_registrations->translators, isNamed) == 0)
        return MS::kFailure;
    return MS::kSuccess;
}

MPxCommand::~MPxCommand() = default;

MSyntax MPxCommand::syntax() const
{
    return CommandCall::running ? CommandCall::running->syntax : MSyntax();
}

void MPxCommand::setResult(bool result)
{
    // Outside a running call the result is dropped. A truth value becomes the int 0 or 1.
    if (CommandCall::running)
        CommandCall::running->result = int{result};
}

void MPxCommand::setResult(const MStringArray& result)
{
    if (CommandCall::running)
        CommandCall::running->result = mel::ToValue(result);
}

void MPxCommand::displayError(const MString& text)
{
    MGlobal::displayError(text);
}

MPxFileTranslator::~MPxFileTranslator() = default;

MStatus MPxFileTranslator::writer(const MFileObject& /*file*/, const MString& /*options*/, FileAccessMode /*mode*/)
{
    return MS::kNotImplemented;
}

// Translator::Export asks this first, so a plug-in that can export must override it along with
// writer.
bool MPxFileTranslator::haveWriteMethod() const
{
    return false;
}

MString MPxFileTranslator::defaultExtension() const
{
    return {};
}

MString MPxFileTranslator::filter() const
{
    return "*.*";
}
