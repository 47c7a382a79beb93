#include "common/atomicfile.h"

#include "common/systemreason.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace tess::files {
namespace {

constexpr std::string_view TemporaryMark = ".tmp-";

// A name that clashes this many times in a row is not a clash any more.
constexpr unsigned MaxNameAttempts = 100;

// The system's own bound on a chain of links.
constexpr int MaxLinksFollowed = 40;

// Our own failure, beside the errno values: the end of a link is a device,
// a pipe or a socket, which a rewrite must not replace.
constexpr int NotARegularFile = -1;

std::string reasonFor(int error)
{
    return error == NotARegularFile ? "ce n'est pas un fichier ordinaire" : systemReason(error);
}

WriteResult failure(int error)
{
    return WriteResult{false, reasonFor(error)};
}

// Where a write to `path` lands: `path` itself, or the end of its chain of
// symbolic links, so that the link stays and the linked copy (a shared or
// synchronised folder) gets the change.
struct Destination {
    std::filesystem::path target;
    bool throughLink = false;
    int error = 0;  // the chain cannot be followed, or ends on a non-file
};

Destination destinationOf(const std::filesystem::path& path)
{
    Destination destination;
    destination.target = path;
    for (int hop = 0;; ++hop) {
        struct stat info {};
        if (::lstat(destination.target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            break;
        if (hop == MaxLinksFollowed) {
            destination.error = ELOOP;
            return destination;
        }
        std::error_code error;
        const std::filesystem::path next = std::filesystem::read_symlink(destination.target, error);
        if (error) {
            destination.error = error.value();
            return destination;
        }
        // A relative link is read from the folder the link is in.
        destination.target = next.is_absolute() ? next : destination.target.parent_path() / next;
        destination.throughLink = true;
    }
    if (destination.throughLink) {
        std::error_code error;
        if (auto plain = std::filesystem::weakly_canonical(destination.target, error); !error)
            destination.target = std::move(plain);
    }
    // A device, a pipe or a socket, at the path or behind a link, is never
    // replaced by a regular file. A dangling link gets its file created,
    // when the folder allows it; a folder fails at the rename.
    struct stat info {};
    if (::stat(destination.target.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode))
        destination.error = NotARegularFile;
    return destination;
}

// A failure met while writing to `destination`: the user is told where the
// file really is when a link led there.
WriteResult failureAt(const Destination& destination, const std::filesystem::path& path, int error)
{
    WriteResult result = failure(error);
    if (destination.throughLink)
        result.error += " dans le dossier " + destination.target.parent_path().string() +
                        ", où mène le lien " + path.filename().string();
    return result;
}

// Writes every byte, retrying short writes and interruptions.
bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// ".<name>.tmp-<pid>-<n>" beside the target: hidden, and recognisable at
// the next start when a killed rewrite left it behind.
std::filesystem::path temporaryPathFor(const std::filesystem::path& path, unsigned number)
{
    std::filesystem::path temporary = path;
    temporary.replace_filename("." + path.filename().string() + std::string(TemporaryMark) +
                               std::to_string(::getpid()) + "-" + std::to_string(number));
    return temporary;
}

// What a rewrite keeps of the file it replaces: its permission bits exactly
// (the umask would take the group's write away from a file shared with a
// colleague's account), and its group. A new file gets the usual 0666 less
// the umask and the folder's group.
struct Kept {
    mode_t mode = 0666;
    bool replacing = false;
    gid_t group = static_cast<gid_t>(-1);
};

Kept keptOf(const std::filesystem::path& target)
{
    struct stat old {};
    if (::stat(target.c_str(), &old) != 0)
        return {};
    return Kept{static_cast<mode_t>(old.st_mode & 07777), true, old.st_gid};
}

// Gives the new file the replaced file's group, then its mode (in that
// order: a change of group clears the set-group-ID bit). A failure changes
// nothing of the write: a process outside the group may not give it
// (EPERM), and some file systems keep no owner or mode at all; the file
// then has the process's group, or the mode given at creation.
void keep(int fd, const Kept& kept)
{
    if (!kept.replacing)
        return;
    [[maybe_unused]] const int grouped = ::fchown(fd, static_cast<uid_t>(-1), kept.group);
    [[maybe_unused]] const int moded = ::fchmod(fd, kept.mode);
}

// Creates a new temporary file beside `path`; a name already taken (left by
// an earlier process that had our process id) is skipped for the next one.
int createTemporary(const std::filesystem::path& path, const Kept& kept,
                    std::filesystem::path& temporary)
{
    static std::atomic<unsigned> counter{0};
    static std::mt19937 jumps{std::random_device{}()};
    for (unsigned attempt = 0; attempt < MaxNameAttempts; ++attempt) {
        // After a clash the names that follow are likely taken too (an
        // earlier process counted through them): try a random one instead.
        const unsigned number = attempt == 0 ? counter++ : static_cast<unsigned>(jumps());
        temporary = temporaryPathFor(path, number);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kept.mode);
        if (fd >= 0) {
            keep(fd, kept);
            return fd;
        }
        if (errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

void syncFolderOf(const std::filesystem::path& path)
{
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

// Flushes `temporary` and renames it over `target`; 0, or the errno of the
// failure with the temporary file removed.
int commitOver(const std::filesystem::path& temporary, const std::filesystem::path& target)
{
    int error = 0;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0)
        error = errno;
    if (fd >= 0 && ::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return error;
    }
    // Make the rename itself durable.
    syncFolderOf(target);
    return 0;
}

// Writes `bytes` to a new temporary file beside `target` and renames it
// over `target` (never following a link there); 0, or the errno of the
// failure with `target` as it was and no temporary file left.
int replaceWhole(const std::filesystem::path& target, std::string_view bytes, const Kept& kept)
{
    std::filesystem::path temporary;
    const int fd = createTemporary(target, kept, temporary);
    if (fd < 0)
        return errno;
    if (!writeAll(fd, bytes)) {
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        return error;
    }
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return error;
    }
    return commitOver(temporary, target);
}

// Opens for reading without ever waiting on a pipe or a device; -1 with
// errno set (EINVAL for anything but a regular file).
int openRegularForReading(const std::filesystem::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENXIO)  // a socket, or a device without its driver
            errno = EINVAL;
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

bool processIsGone(long pid)
{
    return pid <= 0 || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
}

}  // namespace

bool fileExists(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    [[maybe_unused]] const auto length = std::filesystem::file_size(path, error);
    return !error;
}

ReadResult readWholeFile(const std::filesystem::path& path, std::size_t limit)
{
    ReadResult result;
    const int fd = openRegularForReading(path);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            result.status = ReadStatus::Missing;
        } else {
            result.status = ReadStatus::Unreadable;
            result.error = reasonFor(errno == EINVAL ? NotARegularFile : errno);
        }
        return result;
    }
    char buffer[8192];
    // One byte past the limit tells a file of exactly `limit` bytes from a
    // longer one.
    while (result.bytes.size() <= limit) {
        const std::size_t wanted = std::min(sizeof buffer, limit + 1 - result.bytes.size());
        const ssize_t got = ::read(fd, buffer, wanted);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            ::close(fd);
            return ReadResult{ReadStatus::Unreadable, {}, systemReason(error)};
        }
        if (got == 0)
            break;
        result.bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    if (result.bytes.size() > limit) {
        result.bytes.resize(limit);
        result.status = ReadStatus::TooLarge;
        result.error = "le fichier dépasse " + std::to_string(limit / 1024) +
                       " Ko et n'a pas pu être lu en entier";
        return result;
    }
    result.status = ReadStatus::Read;
    return result;
}

std::optional<std::string> readFile(const std::filesystem::path& path, std::size_t limit)
{
    ReadResult result = readWholeFile(path, limit);
    if (result.status == ReadStatus::Read || result.status == ReadStatus::TooLarge)
        return std::move(result.bytes);
    return std::nullopt;
}

bool existsButUnreadable(const std::filesystem::path& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return errno != ENOENT && errno != ENOTDIR;
    const int fd = openRegularForReading(path);
    if (fd < 0)
        return true;
    ::close(fd);
    return false;
}

WriteResult writeFileAtomically(const std::filesystem::path& path, std::string_view bytes)
{
    const Destination destination = destinationOf(path);
    if (destination.error != 0)
        return failureAt(destination, path, destination.error);
    if (const int error = replaceWhole(destination.target, bytes, keptOf(destination.target)))
        return failureAt(destination, path, error);
    return WriteResult{true, {}};
}

WriteResult replaceThroughScratch(const std::filesystem::path& path, std::string_view scratchName,
                                  std::string_view bytes)
{
    const Destination destination = destinationOf(path);
    if (destination.error != 0)
        return failureAt(destination, path, destination.error);
    std::filesystem::path scratch = destination.target;
    scratch.replace_filename(scratchName);
    // Whatever is at the scratch name (a scratch file left by a crash) is
    // replaced, never followed.
    if (const int error = replaceWhole(scratch, bytes, keptOf(destination.target)))
        return failureAt(destination, path, error);
    if (::rename(scratch.c_str(), destination.target.c_str()) != 0) {
        const int error = errno;
        ::unlink(scratch.c_str());
        return failureAt(destination, path, error);
    }
    syncFolderOf(destination.target);
    return WriteResult{true, {}};
}

WriteResult appendToFile(const std::filesystem::path& path, std::string_view bytes)
{
    // Opening follows the links: the bytes go to the end of the last one.
    // It never waits for a pipe's reader, and a pipe or a socket is refused.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
        int error = errno;  // before following the links for the message
        struct stat info {};
        if (error == ENXIO && ::stat(path.c_str(), &info) == 0 && (S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode)))
            error = NotARegularFile;
        return failureAt(destinationOf(path), path, error);
    }
    struct stat before {};
    if (::fstat(fd, &before) != 0 || S_ISFIFO(before.st_mode)) {
        const int error = S_ISFIFO(before.st_mode) ? NotARegularFile : errno;
        ::close(fd);
        return failureAt(destinationOf(path), path, error);
    }
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) {
        const int error = errno;
        // Whatever part of the new bytes reached the file goes again: a
        // reader must never meet half a record.
        if (::ftruncate(fd, before.st_size) == 0)
            ::fsync(fd);
        ::close(fd);
        return failureAt(destinationOf(path), path, error);
    }
    if (::close(fd) != 0) {
        const int error = errno;
        return failureAt(destinationOf(path), path, error);
    }
    return WriteResult{true, {}};
}

std::optional<std::filesystem::path> createTemporaryBeside(const std::filesystem::path& path,
                                                           std::string& error)
{
    const Destination destination = destinationOf(path);
    if (destination.error != 0) {
        error = failureAt(destination, path, destination.error).error;
        return std::nullopt;
    }
    std::filesystem::path temporary;
    const int fd = createTemporary(destination.target, keptOf(destination.target), temporary);
    if (fd < 0) {
        error = failureAt(destination, path, errno).error;
        return std::nullopt;
    }
    ::close(fd);
    return temporary;
}

WriteResult commitTemporary(const std::filesystem::path& temporary,
                            const std::filesystem::path& path)
{
    const Destination destination = destinationOf(path);
    const int error = destination.error != 0 ? destination.error : commitOver(temporary, destination.target);
    if (error != 0) {
        ::unlink(temporary.c_str());
        return failureAt(destination, path, error);
    }
    return WriteResult{true, {}};
}

bool isTemporaryName(std::string_view name)
{
    if (name.size() < 2 || name.front() != '.')
        return false;
    const std::size_t mark = name.rfind(TemporaryMark);
    if (mark == std::string_view::npos || mark < 2)
        return false;
    const std::string_view tail = name.substr(mark + TemporaryMark.size());
    const std::size_t dash = tail.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == tail.size())
        return false;
    const auto digits = [](std::string_view s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return digits(tail.substr(0, dash)) && digits(tail.substr(dash + 1));
}

std::size_t removeStaleTemporaries(const std::filesystem::path& folder)
{
    std::size_t removed = 0;
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error);
    if (error)
        return 0;
    const auto now = std::filesystem::file_time_type::clock::now();
    for (; it != std::filesystem::directory_iterator(); it.increment(error)) {
        if (error)
            break;
        const std::string name = it->path().filename().string();
        if (!isTemporaryName(name) || !it->is_regular_file(error))
            continue;
        const std::string_view tail =
            std::string_view(name).substr(name.rfind(TemporaryMark) + TemporaryMark.size());
        long pid = 0;
        std::from_chars(tail.data(), tail.data() + tail.size(), pid);
        const auto written = it->last_write_time(error);
        const bool old = !error && now - written > StaleTemporaryAge;
        if (old || processIsGone(pid)) {
            if (std::filesystem::remove(it->path(), error))
                ++removed;
        }
    }
    return removed;
}

}  // namespace tess::files
