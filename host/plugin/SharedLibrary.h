#pragma once

#include <memory>
#include <string>

namespace host
{

/// A module loaded at run time, for as long as the object lives.
class SharedLibrary
{
public:
    /// Throws `std::runtime_error` with the system's reason.
    explicit SharedLibrary(const std::string& path);

    /// Null when the module does not export the name.
    void* Find(const char* symbol) const;

private:
    struct Closer
    {
        void operator()(void* handle) const;
    };

    std::unique_ptr<void, Closer> m_handle;
};

} // namespace host
