#pragma once

#include <ZVK/support/Number.h>

#include <string>

#ifdef __GNUC__
#define ZVK_PRINTF(formatIndex) [[gnu::format(printf, formatIndex, (formatIndex) + 1)]]
#else
#define ZVK_PRINTF(formatIndex)
#endif

namespace ZVK
{

enum LogLevel : u32
{
    kLogInfo,
    kLogWarning,
    kLogError,
    kLogDebug,
    kLogStdOut,
};

/// Where the library's messages go. Derive from it and pass it to `RegisterTypes`.
class ZLogger
{
public:
    virtual ~ZLogger() = default;

    virtual void Log(u32 level, const char* text);
    virtual void Log(u32 level, const std::string& text) = 0;
    /// Keeps the first 1023 characters.
    ZVK_PRINTF(3) virtual void Logf(u32 level, const char* format, ...);
};

/// Writes each message to standard output, behind the name of its level.
class ZConsoleLogger : public ZLogger
{
public:
    using ZLogger::Log;
    void Log(u32 level, const std::string& text) override;
};

/// Never null.
ZLogger* GetLogger();

/// The logger stays the caller's. Null puts the console logger back.
void SetLogger(ZLogger* logger);

} // namespace ZVK
