#include "services/settings/launchentries.h"

#include "common/cp1252.h"
#include "common/lineform.h"
#include "common/systemreason.h"

namespace tess::settings {

std::vector<LaunchEntry> parseAppliIni(std::string_view bytes)
{
    const auto lines = lineform::splitLines(bytes);
    std::vector<LaunchEntry> entries;
    for (std::size_t i = 0; i < lines.size(); i += 2) {
        LaunchEntry entry{cp1252::toUtf8(lines[i]), {}};
        if (i + 1 < lines.size())
            entry.target = cp1252::toUtf8(lines[i + 1]);
        entries.push_back(std::move(entry));
    }
    return entries;
}

LaunchEntryFile::LaunchEntryFile(std::filesystem::path programFolder)
    : m_programFolder(std::move(programFolder))
{
}

std::filesystem::path LaunchEntryFile::folder() const { return m_programFolder / "Raccourcis_prg"; }

std::filesystem::path LaunchEntryFile::path() const { return folder() / "Appli.ini"; }

namespace {

// The line an entry's text is stored as.
std::string storedLine(const std::string& utf8)
{
    return lineform::withoutLineBreaks(cp1252::fromUtf8(utf8));
}

files::WriteResult refused(const files::ReadResult& read)
{
    return files::WriteResult{false, "Appli.ini : " + read.error};
}

// The lines of a file read whole, and the byte-order mark some editors put
// before them, given back as it was at each rewrite.
struct AppliLines {
    std::string mark;
    std::vector<std::string> lines;

    explicit AppliLines(std::string_view bytes)
        : mark(bytes.substr(0, bytes.size() - lineform::withoutByteOrderMark(bytes).size())),
          lines(lineform::splitLines(bytes))
    {
    }
    // A first caption that begins with the mark's three bytes ("ï»¿" in
    // Windows-1252) would be taken for a mark and lose them: a mark before
    // it keeps them.
    std::string bytes() const
    {
        const std::string text = lineform::joinLines(lines);
        const bool looksMarked = lineform::withoutByteOrderMark(text).size() != text.size();
        return (mark.empty() && looksMarked ? std::string(text.substr(0, 3)) : mark) + text;
    }
};

}  // namespace

std::vector<LaunchEntry> LaunchEntryFile::load() const
{
    const auto bytes = files::readFile(path());
    return bytes ? parseAppliIni(*bytes) : std::vector<LaunchEntry>{};
}

files::WriteResult LaunchEntryFile::append(const LaunchEntry& entry) const
{
    std::error_code error;
    std::filesystem::create_directories(folder(), error);
    if (error)
        return files::WriteResult{false, systemReason(error)};
    const files::ReadResult old = files::readWholeFile(path());
    if (old.status == files::ReadStatus::Unreadable || old.status == files::ReadStatus::TooLarge)
        return refused(old);
    AppliLines file(old.bytes);
    auto& lines = file.lines;
    if (lines.size() % 2 != 0)
        lines.emplace_back();
    lines.push_back(storedLine(entry.caption));
    lines.push_back(storedLine(entry.target));
    return files::writeFileAtomically(path(), file.bytes());
}

files::WriteResult LaunchEntryFile::remove(const LaunchEntry& entry) const
{
    const files::ReadResult old = files::readWholeFile(path());
    if (old.status == files::ReadStatus::Missing)
        return files::WriteResult{false, "Appli.ini est introuvable"};
    if (!old.whole())
        return refused(old);
    AppliLines file(old.bytes);
    auto& lines = file.lines;
    const std::string caption = storedLine(entry.caption);
    const std::string target = storedLine(entry.target);
    // Only caption lines (1st, 3rd...) start an entry, so a target that
    // happens to equal a caption is never taken for one.
    bool found = false;
    for (std::size_t i = 0; i < lines.size() && !found; i += 2) {
        const std::string lineTarget = i + 1 < lines.size() ? lines[i + 1] : std::string();
        if (lines[i] == caption && lineTarget == target) {
            lines.erase(lines.begin() + static_cast<long>(i),
                        lines.begin() + static_cast<long>(std::min(i + 2, lines.size())));
            found = true;
        }
    }
    // Changed or removed elsewhere since the menu was read: nothing to remove,
    // and the file stays as it is.
    if (!found)
        return files::WriteResult{false, std::string(NotFoundError)};
    // TmpAppli.ini is written whole, then renamed over Appli.ini in one step.
    return files::replaceThroughScratch(path(), ScratchName, file.bytes());
}

}  // namespace tess::settings
