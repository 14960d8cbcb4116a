/*
 * Wraps a library loaded at run time, with one implementation for Windows and one for systems with
 * dlopen. A unique_ptr owns the handle and its Closer unloads the library, so addresses from Find
 * are good only while the object lives. PluginBesideProgram builds the path of a plug-in in the
 * running program's own folder.
 */
#include "plugin/SharedLibrary.h"

#include <host/Plugin.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace host
{

#ifdef _WIN32

SharedLibrary::SharedLibrary(const std::string& path) : m_handle(LoadLibraryA(path.c_str()))
{
    if (!m_handle)
    {
        const std::string reason = std::system_category().message(static_cast<int>(GetLastError()));
        throw std::runtime_error(path + ": " + reason);
    }
}

void* SharedLibrary::Find(const char* symbol) const
{
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(m_handle.get()), symbol));
}

void SharedLibrary::Closer::operator()(void* handle) const
{
    FreeLibrary(static_cast<HMODULE>(handle));
}

std::string PluginBesideProgram(const std::string& name)
{
    char program[MAX_PATH] = {};
    // The buffer starts as zeros and its last character is held back, so the text stays terminated
    // even when the path is cut.
    GetModuleFileNameA(nullptr, program, MAX_PATH - 1);
    return std::filesystem::path(program).replace_filename(name + ".mll").string();
}

#else

// RTLD_NOW makes unresolved symbols fail here rather than at a first call, and RTLD_LOCAL keeps
// the plug-in's symbols from resolving those of other libraries.
SharedLibrary::SharedLibrary(const std::string& path) : m_handle(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL))
{
    if (!m_handle)
        throw std::runtime_error(dlerror());
}

void* SharedLibrary::Find(const char* symbol) const
{
    return dlsym(m_handle.get(), symbol);
}

void SharedLibrary::Closer::operator()(void* handle) const
{
    dlclose(handle);
}

std::string PluginBesideProgram(const std::string& name)
{
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name + ".so").string();
}

#endif

} // namespace host
