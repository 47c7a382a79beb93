#include "desk/backups/dailycopies.h"

#include "common/atomicfile.h"
#include "common/systemreason.h"
#include "desk/notes/fichiernotes.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tess::backups {
namespace {

namespace fs = std::filesystem;
using std::chrono::year_month_day;

// A copy being written: hidden, so no listing ever shows it.
constexpr char TemporaryPrefix[] = ".copie-";

Result failure(int error) { return Result{false, systemReason(error)}; }

// Removes the file `path` names; behind a link, the file the link leads to,
// so that the link stays, as the rewrites keep it. Gives 0, or the error.
int removeThroughLinks(const fs::path& path)
{
    std::error_code error;
    const fs::path real = fs::canonical(path, error);
    if (error) return error == std::errc::no_such_file_or_directory ? 0 : error.value();
    return ::unlink(real.c_str()) == 0 || errno == ENOENT ? 0 : errno;
}

std::optional<unsigned> digits(std::string_view text, std::size_t width)
{
    if (text.size() != width && width != 0) return std::nullopt;
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

void syncFolder(const fs::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Names and bytes of the files of a copy.
using FileContents = std::vector<std::pair<std::string, std::string>>;

// The files of `folder` that exist, each read whole. A file that is there
// but cannot be read whole fails the reading, unless `notCopied` is given:
// the file is then left out, and a note of that name and its reason is
// put there, to be written beside the others.
Result readFiles(const fs::path& folder, FileContents& contents, FileContents* notCopied = nullptr)
{
    for (const std::string_view name : CopiedFiles) {
        files::ReadResult read = files::readWholeFile(folder / name);
        if (read.status == files::ReadStatus::Missing) continue;
        if (!read.whole()) {
            if (!notCopied) return Result{false, std::string(name) + " : " + read.error};
            notCopied->emplace_back(notCopiedName(name), read.error);
            continue;
        }
        contents.emplace_back(name, std::move(read.bytes));
    }
    return {};
}

// Writes `contents` as the copy `copy`: in a hidden folder first, renamed
// once every file is on disk. `taken` is false when the copy was already
// there (another program on the same folder took it first).
Result writeCopy(const fs::path& programFolder, const CopyId& copy, const FileContents& contents, bool* taken = nullptr)
{
    const fs::path folder = copiesFolder(programFolder);
    if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) return failure(errno);
    std::string pattern = (folder / (std::string(TemporaryPrefix) + "XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) return failure(errno);
    const fs::path temporary = pattern;
    std::error_code ignored;
    for (const auto& [name, bytes] : contents) {
        if (files::WriteResult written = files::writeFileAtomically(temporary / name, bytes); !written) {
            fs::remove_all(temporary, ignored);
            return Result{false, written.error};
        }
    }
    const fs::path target = copyFolder(programFolder, copy);
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        fs::remove_all(temporary, ignored);
        if (error == EEXIST || error == ENOTEMPTY) {
            if (taken) *taken = false;
            return {};
        }
        return failure(error);
    }
    syncFolder(folder);
    if (taken) *taken = true;
    return {};
}

// Keeps the copies of the DaysKept most recent days (today's always);
// removes the others and the hidden folders of copies that were cut short.
void removeOldCopies(const fs::path& programFolder, year_month_day today)
{
    const std::vector<CopyId> copies = listCopies(programFolder);
    // Today counts among the days kept even when the clock was set back
    // below the dates of older copies.
    std::set<year_month_day, std::greater<>> others;
    for (const CopyId& copy : copies)
        if (copy.day != today) others.insert(copy.day);
    std::set<year_month_day> kept{today};
    for (auto day = others.begin(); day != others.end() && kept.size() < DaysKept; ++day) kept.insert(*day);
    std::error_code ignored;
    for (const CopyId& copy : copies)
        if (!kept.contains(copy.day)) fs::remove_all(copyFolder(programFolder, copy), ignored);

    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(copiesFolder(programFolder), ignored), end; !ignored && it != end;
         it.increment(ignored)) {
        const std::string name = it->path().filename().string();
        std::error_code error;
        if (name.starts_with(TemporaryPrefix) && it->is_directory(error) &&
            now - it->last_write_time(error) > files::StaleTemporaryAge && !error)
            fs::remove_all(it->path(), error);
    }
}

// Holds Notes.lck as a notes window does, so that no window writes
// Notes.dat while it is replaced.
class NotesLock {
public:
    explicit NotesLock(const fs::path& programFolder)
    {
        m_fd = ::open((programFolder / notes::kNomVerrou).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (m_fd < 0) {
            m_error = errno;
            return;
        }
        if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            m_error = errno;
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~NotesLock()
    {
        if (m_fd >= 0) ::close(m_fd);
    }
    NotesLock(const NotesLock&) = delete;
    NotesLock& operator=(const NotesLock&) = delete;

    bool held() const { return m_fd >= 0; }
    bool heldElsewhere() const { return m_error == EWOULDBLOCK; }
    int error() const { return m_error; }

private:
    int m_fd = -1;
    int m_error = 0;
};

}  // namespace

std::string notCopiedName(std::string_view name) { return std::string(name) + std::string(NotCopiedSuffix); }

std::optional<std::string> notCopiedReason(const fs::path& programFolder, const CopyId& copy, std::string_view name)
{
    files::ReadResult read = files::readWholeFile(copyFolder(programFolder, copy) / notCopiedName(name), 4096);
    if (read.status == files::ReadStatus::Missing) return std::nullopt;
    return std::move(read.bytes);
}

std::string CopyId::folderName() const
{
    char name[32];
    const int length = std::snprintf(name, sizeof name, "%04d-%02u-%02u", int(day.year()), unsigned(day.month()),
                                     unsigned(day.day()));
    std::string result(name, std::size_t(length));
    if (number > 1) result += "." + std::to_string(number);
    return result;
}

std::optional<CopyId> parseCopyName(std::string_view name)
{
    if (name.size() < 10 || name[4] != '-' || name[7] != '-') return std::nullopt;
    const auto year = digits(name.substr(0, 4), 4);
    const auto month = digits(name.substr(5, 2), 2);
    const auto day = digits(name.substr(8, 2), 2);
    if (!year || !month || !day) return std::nullopt;
    CopyId copy{std::chrono::year(int(*year)) / std::chrono::month(*month) / std::chrono::day(*day)};
    if (!copy.day.ok()) return std::nullopt;
    if (name.size() > 10) {
        if (name[10] != '.' || name.size() == 11 || name[11] == '0') return std::nullopt;
        const auto number = digits(name.substr(11), 0);
        if (!number || *number < 2) return std::nullopt;
        copy.number = *number;
    }
    return copy;
}

fs::path copiesFolder(const fs::path& programFolder) { return programFolder / FolderName; }

fs::path copyFolder(const fs::path& programFolder, const CopyId& copy)
{
    return copiesFolder(programFolder) / copy.folderName();
}

std::vector<CopyId> listCopies(const fs::path& programFolder)
{
    std::vector<CopyId> copies;
    std::error_code error;
    for (fs::directory_iterator it(copiesFolder(programFolder), error), end; !error && it != end;
         it.increment(error)) {
        std::error_code notFolder;
        if (!it->is_directory(notFolder)) continue;
        if (const auto copy = parseCopyName(it->path().filename().string())) copies.push_back(*copy);
    }
    std::sort(copies.begin(), copies.end(), std::greater<>());
    return copies;
}

Result takeDailyCopy(const fs::path& programFolder, year_month_day today)
{
    std::error_code error;
    if (fs::is_directory(copyFolder(programFolder, CopyId{today}), error)) return {};
    // A file the notes hold unread (no permission, too large) stays out of
    // the copy; the others are copied all the same.
    FileContents contents, notCopied;
    if (Result read = readFiles(programFolder, contents, &notCopied); !read) return read;
    contents.insert(contents.end(), notCopied.begin(), notCopied.end());
    bool taken = false;
    if (Result written = writeCopy(programFolder, CopyId{today}, contents, &taken); !written) return written;
    if (taken) removeOldCopies(programFolder, today);
    return {};
}

RestoreResult restoreCopy(const fs::path& programFolder, const CopyId& copy, year_month_day today)
{
    using Status = RestoreResult::Status;
    const NotesLock lock(programFolder);
    if (lock.heldElsewhere()) return RestoreResult{Status::NotesOpen, {}, {}, {}};
    if (!lock.held()) return RestoreResult{Status::NotSaved, systemReason(lock.error()), {}, {}};

    // Read before anything is written: the copy taken just below may push
    // the chosen one out of the days kept.
    FileContents chosen;
    std::error_code error;
    if (!fs::is_directory(copyFolder(programFolder, copy), error))
        return RestoreResult{Status::NotSaved, "la sauvegarde " + copy.folderName() + " n'existe plus", {}, {}};
    if (Result read = readFiles(copyFolder(programFolder, copy), chosen); !read)
        return RestoreResult{Status::NotSaved, read.error, {}, {}};

    // Today's files, as a copy of their own.
    CopyId savedAs{today};
    for (const CopyId& existing : listCopies(programFolder))
        if (existing.day == today) savedAs.number = std::max(savedAs.number, existing.number + 1);
    FileContents current;
    if (Result read = readFiles(programFolder, current); !read) return RestoreResult{Status::NotSaved, read.error, {}, {}};
    if (Result written = writeCopy(programFolder, savedAs, current); !written)
        return RestoreResult{Status::NotSaved, written.error, {}, {}};

    RestoreResult result{Status::Restored, {}, savedAs, {}};
    for (const std::string_view name : CopiedFiles) {
        const auto found = std::find_if(chosen.begin(), chosen.end(), [name](const auto& f) { return f.first == name; });
        const fs::path target = programFolder / name;
        if (found == chosen.end() && notCopiedReason(programFolder, copy, name)) {
            // The copy does not say what the file held that day: it stays.
            result.leftAsIs.emplace_back(name);
        } else if (found != chosen.end()) {
            if (files::WriteResult written = files::writeFileAtomically(target, found->second); !written)
                return RestoreResult{Status::Failed, std::string(name) + " : " + written.error, savedAs, {}};
        } else if (const int error = removeThroughLinks(target); error != 0) {
            return RestoreResult{Status::Failed, std::string(name) + " : " + systemReason(error), savedAs, {}};
        }
    }
    removeOldCopies(programFolder, today);
    return result;
}

}  // namespace tess::backups
