/*
 * Loads a plug-in, calls its entry points and runs the file translators that it registers. The
 * constructor only finds the symbols and compares the API version. Initialize then passes the
 * plug-in a data object that points to m_registrations, which MFnPlugin fills. Uninitialize passes
 * the same registrations, and the destructor makes that call if it is still due.
 */
#include <host/Plugin.h>

#include "mel/Commands.h"
#include "plugin/SharedLibrary.h"

#include <host/Call.h>

namespace host
{
namespace
{

constexpr std::string_view kApiVersion = "200800";

} // namespace

std::unique_ptr<MPxFileTranslator> Translator::Create() const
{
    return std::unique_ptr<MPxFileTranslator>(static_cast<MPxFileTranslator*>(creator()));
}

MStatus Translator::Export(const std::string& path, const std::string& options, bool selectionOnly) const
{
    const auto translator = Create();
    if (!translator->haveWriteMethod())
        return MS::kNotImplemented;
    MFileObject file;
    file.setFullName(ToMString(path));
    const auto mode = selectionOnly ? MPxFileTranslator::kExportActiveAccessMode : MPxFileTranslator::kExportAccessMode;
    return translator->writer(file, ToMString(defaultOptions + options), mode);
}

Plugin::Plugin(const std::string& path) : m_library(std::make_unique<SharedLibrary>(path))
{
    const auto find = [&](const char* symbol) {
        void* address = m_library->Find(symbol);
        if (!address)
            throw std::runtime_error(path + " does not export " + symbol);
        return address;
    };
    m_initialize = reinterpret_cast<EntryPoint>(find("initializePlugin"));
    m_uninitialize = reinterpret_cast<EntryPoint>(find("uninitializePlugin"));
    if (static_cast<const char*>(find("MApiVersion")) != kApiVersion)
        throw std::runtime_error(path + " was built for another version of the API");
}

Plugin::~Plugin()
{
    if (m_isInitialized)
        Uninitialize();
    // Commands still registered hold addresses of functions in the library. They must go here,
    // because m_library is released only after this body.
    for (const std::string& name : m_registrations.commands)
        mel::Commands().erase(name);
}

MStatus Plugin::Initialize()
{
    const MStatus status = m_initialize(MakeData(MFn::kPlugin, &m_registrations));
    // A failed repeat does not cancel an earlier success, so the destructor still uninitializes.
    m_isInitialized = m_isInitialized || !status.error();
    return status;
}

MStatus Plugin::Uninitialize()
{
    // Cleared before the call, so that the destructor does not repeat it even when it fails.
    m_isInitialized = false;
    return m_uninitialize(MakeData(MFn::kPlugin, &m_registrations));
}

} // namespace host
