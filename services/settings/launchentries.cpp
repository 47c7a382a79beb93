#include "services/settings/launchentries.h"

#include "common/cp1252.h"
#include "common/lineform.h"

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
        return files::WriteResult{false, error.message()};
    return files::appendToFile(path(), lineform::joinLines({cp1252::fromUtf8(entry.caption),
                                                            cp1252::fromUtf8(entry.target)}));
}

files::WriteResult LaunchEntryFile::remove(const LaunchEntry& entry) const
{
    const auto bytes = files::readFile(path());
    if (!bytes)
        return files::WriteResult{false, "Appli.ini illisible"};
    auto lines = lineform::splitLines(*bytes);
    const std::string caption = cp1252::fromUtf8(entry.caption);
    const std::string target = cp1252::fromUtf8(entry.target);
    // Only caption lines (1st, 3rd...) start an entry, so a target that
    // happens to equal a caption is never taken for one.
    for (std::size_t i = 0; i < lines.size(); i += 2) {
        const std::string lineTarget = i + 1 < lines.size() ? lines[i + 1] : std::string();
        if (lines[i] == caption && lineTarget == target) {
            lines.erase(lines.begin() + static_cast<long>(i),
                        lines.begin() + static_cast<long>(std::min(i + 2, lines.size())));
            break;
        }
    }
    // TmpAppli.ini is written whole, then renamed over Appli.ini in one step.
    const auto scratch = folder() / "TmpAppli.ini";
    auto written = files::writeFileAtomically(scratch, lineform::joinLines(lines));
    if (!written)
        return written;
    std::error_code error;
    std::filesystem::rename(scratch, path(), error);
    if (error) {
        std::filesystem::remove(scratch, error);
        return files::WriteResult{false, "renommage de TmpAppli.ini impossible"};
    }
    return written;
}

}  // namespace tess::settings
