/*
 * Wraps the Windows and POSIX calls for names, dates, memory and files behind one set of
 * functions. Each platform branch defines helpers with the same names, and the shared code below
 * is written against those. File facts come through `QueryFile`, which the date, the type test,
 * `ZFileInfo` and `ZReplacementFile` share. A replacement resolves links, writes to a temporary
 * file next to the target, and moves it over the target on `Commit`; its destructor removes a
 * temporary file that was never moved.
 */
#include <ZVK/support/System.h>

#include <algorithm>
#include <optional>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <malloc.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <climits>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <pwd.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ZVK
{
namespace
{

constexpr std::size_t kMaxNameLength = 127;
constexpr std::size_t kAlignment = 16;

struct FileStatus
{
    bool regular = false;
    bool writable = false;
    u64 size = 0;
    // Starts as the current local time, so a failed query reports that instead of an empty date.
    ZDate written;
};

#ifdef _WIN32

void Assign(ZDate& date, const SYSTEMTIME& time)
{
    date.day = time.wDay;
    date.month = time.wMonth;
    date.year = time.wYear;
    date.hour = time.wHour;
    date.minute = time.wMinute;
    date.second = time.wSecond;
}

void AssignLocalTime(ZDate& date)
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    Assign(date, now);
}

template <class Query>
std::string QueryName(Query query)
{
    char name[kMaxNameLength + 1] = {};
    // Goes in as the buffer's size, terminator included; a name that does not fit makes the query
    // fail and yields an empty string.
    DWORD size = sizeof name;
    return query(name, &size) ? name : "";
}

std::string QueryLoginName()
{
    return QueryName(GetUserNameA);
}

std::string QueryMachineName()
{
    return QueryName(GetComputerNameA);
}

using Handle = std::unique_ptr<void, decltype(&CloseHandle)>;

Handle OpenForQuery(const std::string& path)
{
    // Asking for no access rights is enough to query a file and, with full sharing, does not clash
    // with other users of it. The backup flag is what lets a folder be opened too.
    const HANDLE handle = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    // The failure value is not null, so it is mapped to null for the callers' tests and to keep
    // `CloseHandle` from being called on it.
    return {handle == INVALID_HANDLE_VALUE ? nullptr : handle, CloseHandle};
}

std::optional<FileStatus> QueryFile(const std::string& path)
{
    const Handle file = OpenForQuery(path);
    if (!file)
        return std::nullopt;

    FileStatus status;
    // On failure all bits are set, so the file then counts as neither regular nor writable.
    const DWORD attributes = GetFileAttributesA(path.c_str());
    status.regular = GetFileType(file.get()) == FILE_TYPE_DISK && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
    status.writable = !(attributes & FILE_ATTRIBUTE_READONLY);
    if (LARGE_INTEGER size; GetFileSizeEx(file.get(), &size))
        status.size = static_cast<u64>(size.QuadPart);
    FILETIME written;
    if (SYSTEMTIME utc; GetFileTime(file.get(), nullptr, nullptr, &written) && FileTimeToSystemTime(&written, &utc))
        Assign(status.written, utc);
    return status;
}

std::string FollowLinks(const std::string& path)
{
    const Handle file = OpenForQuery(path);
    char resolved[MAX_PATH];
    const DWORD length = file ? GetFinalPathNameByHandleA(file.get(), resolved, MAX_PATH, FILE_NAME_NORMALIZED) : 0;
    // A result that does not fit returns the length it needs, which is at least MAX_PATH; the path
    // is then used as given.
    return length > 0 && length < MAX_PATH ? resolved : path;
}

/// `MoveOver` carries the permissions across on this platform.
std::FILE* CreateNew(const std::string& path, const std::string& /*permissionsOf*/)
{
    const int descriptor = _open(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    return descriptor < 0 ? nullptr : _fdopen(descriptor, "wb");
}

bool MoveOver(const std::string& from, const std::string& to)
{
    // `ReplaceFileA` keeps the attributes and access rights of the target but needs one to exist;
    // the second call covers a target that is new.
    return ReplaceFileA(to.c_str(), from.c_str(), nullptr, 0, nullptr, nullptr) ||
           MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING);
}

std::int64_t Tell(std::FILE* file)
{
    return _ftelli64(file);
}

bool Seek(std::FILE* file, u64 offset, int origin)
{
    return _fseeki64(file, static_cast<std::int64_t>(offset), origin) == 0;
}

#else

void Assign(ZDate& date, const std::tm& time)
{
    date.day = static_cast<u32>(time.tm_mday);
    // `tm_mon` counts from 0 and `tm_year` from 1900, so 0 and 100 become January 2000.
    date.month = static_cast<u32>(time.tm_mon + 1);
    date.year = static_cast<u32>(time.tm_year + 1900);
    date.hour = static_cast<u32>(time.tm_hour);
    date.minute = static_cast<u32>(time.tm_min);
    date.second = static_cast<u32>(time.tm_sec);
}

void AssignLocalTime(ZDate& date)
{
    const std::time_t now = std::time(nullptr);
    if (std::tm local{}; localtime_r(&now, &local))
        Assign(date, local);
}

std::string QueryLoginName()
{
    passwd entry{};
    passwd* found = nullptr;
    char strings[4096];
    getpwuid_r(geteuid(), &entry, strings, sizeof strings, &found);
    // `found` stays null both on an error and when the user has no entry. The name points into
    // `strings`, so it has to be copied out before returning.
    return found ? found->pw_name : "";
}

std::string QueryMachineName()
{
    // One byte more than `gethostname` is told of, so even a cut-off name ends in a zero. A name
    // cut at 128 characters is then over the limit of `OrUnknown`.
    char name[kMaxNameLength + 2] = {};
    return gethostname(name, sizeof name - 1) == 0 ? name : "";
}

std::optional<FileStatus> QueryFile(const std::string& path)
{
    struct stat facts = {};
    if (stat(path.c_str(), &facts) != 0)
        return std::nullopt;

    FileStatus status;
    status.regular = S_ISREG(facts.st_mode);
    status.writable = access(path.c_str(), W_OK) == 0;
    status.size = static_cast<u64>(facts.st_size);
    if (std::tm utc{}; gmtime_r(&facts.st_mtime, &utc))
        Assign(status.written, utc);
    return status;
}

/// Link by link, because the last one may name a file that does not exist yet.
std::string FollowLinks(std::string path)
{
    // Ends the walk when links point at each other in a circle.
    constexpr int kMaxLinks = 40;
    for (int link = 0; link < kMaxLinks; ++link)
    {
        char target[PATH_MAX];
        const ssize_t length = readlink(path.c_str(), target, sizeof target);
        // `readlink` fails on anything that is not a link, including a missing file, and that ends
        // the walk.
        if (length <= 0)
            break;
        // A relative target replaces only the last component: "/a/b" linking to "c" becomes
        // "/a/c". Without a slash, `npos + 1` wraps to 0 and the whole path is replaced.
        path.resize(target[0] == '/' ? 0 : path.rfind('/') + 1);
        path.append(target, static_cast<std::size_t>(length));
    }
    return path;
}

std::FILE* CreateNew(const std::string& path, const std::string& permissionsOf)
{
    struct stat earlier = {};
    const bool replaces = stat(permissionsOf.c_str(), &earlier) == 0;
    // `O_EXCL` refuses a name that is already taken. A replacement stays private to its owner
    // until the earlier file's group and mode are applied; a new file gets the usual mode, less
    // the umask.
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replaces ? 0600 : 0666);
    if (descriptor < 0)
        return nullptr;
    if (replaces)
    {
        // Only root may give a file away, but any member of a group may keep the group.
        [[maybe_unused]] const bool keptOwner = fchown(descriptor, earlier.st_uid, earlier.st_gid) == 0 ||
                                                fchown(descriptor, static_cast<uid_t>(-1), earlier.st_gid) == 0;
        // Comes after the change of owner, which can clear the set-user and set-group bits. The
        // mask drops the file type from the mode.
        fchmod(descriptor, earlier.st_mode & 07777);
    }
    return fdopen(descriptor, "wb");
}

bool MoveOver(const std::string& from, const std::string& to)
{
    return std::rename(from.c_str(), to.c_str()) == 0;
}

std::int64_t Tell(std::FILE* file)
{
    return ftello(file);
}

bool Seek(std::FILE* file, u64 offset, int origin)
{
    return fseeko(file, static_cast<off_t>(offset), origin) == 0;
}

#endif

std::string OrUnknown(const std::string& name)
{
    return name.empty() || name.size() > kMaxNameLength ? "unknown" : name;
}

} // namespace

ZDate::ZDate()
{
    AssignLocalTime(*this);
}

std::string GetLoginName()
{
    return OrUnknown(QueryLoginName());
}

std::string GetMachineName()
{
    return OrUnknown(QueryMachineName());
}

const char* GetSupportAddress()
{
    return ZVK_SUPPORT_ADDRESS;
}

#ifdef _WIN32

void* AllocateAligned(std::size_t size)
{
    return _aligned_malloc(size, kAlignment);
}

void FreeAligned(void* block)
{
    _aligned_free(block);
}

#else

void* AllocateAligned(std::size_t size)
{
    // Touching a mesh's memory page by page can take longer than parsing its numbers.
    constexpr std::size_t kHugePage = 2 * 1024 * 1024;
    // The upper limit keeps the rounding below from overflowing. A request of 3 MiB is rounded up
    // to 4 MiB, while one under 2 MiB keeps its size and the 16-byte alignment.
    const bool isHuge = size >= kHugePage && size <= SIZE_MAX / 2;
    if (isHuge)
        size = (size + kHugePage - 1) / kHugePage * kHugePage;

    void* block = nullptr;
    if (posix_memalign(&block, isHuge ? kHugePage : kAlignment, size) != 0)
        return nullptr;
#ifdef MADV_HUGEPAGE
    // Only a hint: if it is refused, the block still works with ordinary pages, so the result is
    // not checked.
    if (isHuge)
        madvise(block, size, MADV_HUGEPAGE);
#endif
    return block;
}

void FreeAligned(void* block)
{
    std::free(block);
}

#endif

ZDate GetFileDate(const std::string& path)
{
    return QueryFile(path).value_or(FileStatus()).written;
}

bool IsRegularFile(const std::string& path)
{
    const auto status = QueryFile(path);
    return status && status->regular;
}

void ZFileInfo::Set(const std::string& path)
{
    // "C:\scenes\a.ma" gives the name "a.ma" and the directory "C:/scenes". The query below still
    // uses the path as it was passed.
    std::string slashed = path;
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    const std::size_t slash = slashed.rfind('/');
    const bool hasDirectory = slash != std::string::npos && slash != 0;
    m_name = hasDirectory ? slashed.substr(slash + 1) : slashed;
    m_directory = hasDirectory ? slashed.substr(0, slash) : "./";

    const FileStatus status = QueryFile(path).value_or(FileStatus());
    m_size = status.size;
    m_date = status.written;
}

u64 TellFile(std::FILE* file)
{
    // A stream without a position reports -1, which becomes 0 here.
    return static_cast<u64>(std::max<std::int64_t>(Tell(file), 0));
}

bool SeekFile(std::FILE* file, u64 position)
{
    return Seek(file, position, SEEK_SET);
}

u64 GetBytesLeft(std::FILE* file)
{
    const u64 position = TellFile(file);
    const u64 end = Seek(file, 0, SEEK_END) ? TellFile(file) : 0;
    // Puts the stream back where it was, and returns 0 if that fails or the position is at or past
    // the end.
    return SeekFile(file, position) && end > position ? end - position : 0;
}

ZReplacementFile::ZReplacementFile(const std::string& path) : m_target(FollowLinks(path))
{
    const auto earlier = QueryFile(path);
    // A device or pipe cannot be swapped by a rename, so it is opened directly and `m_temporary`
    // stays empty.
    if (earlier && !earlier->regular)
    {
        m_file.reset(std::fopen(path.c_str(), "wb"));
        return;
    }
    // Moving a file over another does not need write permission on the one replaced, so a
    // read-only file has to be refused here.
    if (path.empty() || (earlier && !earlier->writable))
        return;

    constexpr int kMaxAttempts = 100;
    for (int attempt = 0; attempt < kMaxAttempts && !m_file; ++attempt)
    {
        // Being in the target's own folder keeps both on one file system, which a rename needs.
        // Names from ".tmp0" to ".tmp99" are tried until one can be created.
        const std::string candidate = m_target + ".tmp" + NumberToString(attempt);
        m_file.reset(CreateNew(candidate, m_target));
        if (m_file)
            m_temporary = candidate;
    }
}

ZReplacementFile::~ZReplacementFile()
{
    // Closed first, because Windows does not delete a file that is open in this way.
    m_file.reset();
    if (!m_temporary.empty())
        std::remove(m_temporary.c_str());
}

bool ZReplacementFile::Commit()
{
    if (!m_file)
        return false;
    // Read before the close, which ends the stream. The close flushes the last buffered bytes, so
    // a full disk may show only there. Both must succeed before the earlier file is replaced.
    const bool written = std::ferror(m_file.get()) == 0;
    const bool closed = std::fclose(m_file.release()) == 0;
    if (!written || !closed || (!m_temporary.empty() && !MoveOver(m_temporary, m_target)))
        return false;
    // Leaves the destructor nothing to remove. After a failure the name stays set, so the
    // destructor deletes the temporary file.
    m_temporary.clear();
    return true;
}

} // namespace ZVK
