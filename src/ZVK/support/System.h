#pragma once

// All that ZVK asks of the operating system: user, host, clock, memory and files.

#include <ZVK/support/Number.h>

#include <cstdio>
#include <memory>
#include <string>

namespace ZVK
{

/// A calendar date and a time of day. A new one holds the current local time.
struct ZDate
{
    ZDate();

    u32 day = 0;
    u32 month = 0; ///< 1 to 12
    u32 year = 0;  ///< four digits
    u32 hour = 0;
    u32 minute = 0;
    u32 second = 0;
};

/// "unknown" when the name cannot be had, is empty or has more than 127 characters.
std::string GetLoginName();
std::string GetMachineName();

/// The address after `send_bug_reports_to`: the CMake setting ZVK_SUPPORT_ADDRESS.
const char* GetSupportAddress();

/// A block on a 16-byte boundary, or null.
void* AllocateAligned(std::size_t size);
void FreeAligned(void* block);

/// The time of the last write in UTC, or the current local time when it cannot be read.
ZDate GetFileDate(const std::string& path);

/// False for a folder, a device, a pipe and a path that names nothing.
bool IsRegularFile(const std::string& path);

/// What the file system knows of one file.
class ZFileInfo
{
public:
    void Set(const std::string& path);

    const std::string& GetName() const { return m_name; }
    /// With forward slashes; "./" for a path without a directory.
    const std::string& GetDirectory() const { return m_directory; }
    /// In bytes; 0 when it cannot be read.
    u64 GetSize() const { return m_size; }
    const ZDate& GetDate() const { return m_date; }

private:
    std::string m_name;
    std::string m_directory;
    u64 m_size = 0;
    ZDate m_date;
};

struct ZFileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using ZFileHandle = std::unique_ptr<std::FILE, ZFileCloser>;

/// 64-bit `ftell`, and `fseek` from the start.
u64 TellFile(std::FILE* file);
bool SeekFile(std::FILE* file, u64 position);

/// The bytes between the position and the end; 0 for a stream that has no position.
u64 GetBytesLeft(std::FILE* file);

/// The next contents of a file. They are written beside it and take its place only on `Commit`, so that a failure
/// leaves the earlier file whole. A link keeps pointing at the file, and the file keeps its permissions.
class ZReplacementFile
{
public:
    explicit ZReplacementFile(const std::string& path);
    ZReplacementFile(const ZReplacementFile&) = delete;
    ZReplacementFile& operator=(const ZReplacementFile&) = delete;
    ~ZReplacementFile();

    /// Null when the path cannot be written.
    std::FILE* Get() const { return m_file.get(); }

    /// False when any write, the close or the rename failed.
    bool Commit();

private:
    std::string m_target;
    std::string m_temporary; ///< empty for a device or a pipe, which is written directly
    ZFileHandle m_file;
};

} // namespace ZVK
