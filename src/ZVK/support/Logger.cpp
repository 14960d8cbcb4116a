/*
 * Brings the plain and the printf-style calls together in the string overload of `Log`, the one a
 * logger must supply, and keeps the current logger in a process-wide pointer.
 */
#include <ZVK/support/Logger.h>

#include <cstdarg>
#include <cstdio>
#include <iterator>

namespace ZVK
{
namespace
{

// Constant initialisation lets static constructors log already.
constinit ZConsoleLogger g_console;
constinit ZLogger* g_logger = &g_console;

} // namespace

void ZLogger::Log(u32 level, const char* text)
{
    Log(level, std::string(text));
}

void ZLogger::Logf(u32 level, const char* format, ...)
{
    char text[1024] = {};
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    Log(level, std::string(text));
}

void ZConsoleLogger::Log(u32 level, const std::string& text)
{
    constexpr const char* kPrefixes[] = {"Info : ", "Warning : ", "Error : ", "Debug : ", "StdOut : "};
    // The text is an argument, not the format, so a percent sign in it prints as it stands. An
    // unknown level gets no prefix.
    std::printf("%s%s\n", level < std::size(kPrefixes) ? kPrefixes[level] : "", text.c_str());
    // Flushing at once keeps the message if the process dies soon after.
    std::fflush(stdout);
}

ZLogger* GetLogger()
{
    return g_logger;
}

void SetLogger(ZLogger* logger)
{
    g_logger = logger ? logger : &g_console;
}

} // namespace ZVK
