/*
 * Turns the folder of one copy into the line that stands for it in a list. summarise reads the
 * folder and fills a CopySummary: two counts, and the reasons noted for files that could not be
 * copied. describe and copyTitle then build the French text from those values alone, without going
 * back to the disk.
 */
#include "desk/backups/copysummary.h"

#include "common/atomicfile.h"
#include "common/dates.h"
#include "desk/notes/enregistrementnote.h"
#include "desk/postit/postitfiles.h"

#include <optional>
#include <string_view>

namespace tess::backups {
namespace {

int countPersonalNotes(std::string_view bytes)
{
    int count = 0;
    // A record cut at the end of the file still counts when it holds something.
    for (std::size_t start = 0; start < bytes.size(); start += notes::kTailleEnregistrement) {
        std::string record(bytes.substr(start, notes::kTailleEnregistrement));
        // The last piece may be shorter than a record, so spaces fill it up before estVierge sees
        // it. With records of 100 bytes, a file of 250 gives starts 0, 100 and 200, the last
        // padded by 50.
        record.resize(notes::kTailleEnregistrement, ' ');
        if (!notes::estVierge(record)) ++count;
    }
    return count;
}

std::string counted(int count, const char* one, const char* many, const char* none)
{
    if (count == 0) return none;
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

CopySummary summarise(const std::filesystem::path& programFolder, const CopyId& copy)
{
    const std::filesystem::path folder = copyFolder(programFolder, copy);
    CopySummary summary;
    summary.copy = copy;
    // A file that gives no bytes leaves its count at 0; only the reasons gathered below tell an
    // uncopied file from one that did not exist.
    if (const auto bytes = files::readFile(folder / CopiedFiles[0])) summary.personalNotes = countPersonalNotes(*bytes);
    if (const auto bytes = files::readFile(folder / CopiedFiles[1])) {
        postit::Notes sticky = postit::defaultNotes();
        postit::readTexts(*bytes, sticky);
        summary.stickyNotes = postit::notesInUse(sticky);
    }
    for (const std::string_view name : CopiedFiles)
        if (auto reason = notCopiedReason(programFolder, copy, name))
            summary.notCopied.push_back({std::string(name), std::move(*reason)});
    return summary;
}

std::string copyTitle(const CopyId& copy)
{
    const std::string day = dates::weekdayName(copy.day) + " " + dates::formatDate(copy.day);
    if (copy.number > 1)
        return "état de " + day + " avant une restauration (copie " + std::to_string(copy.number) + ")";
    return "état du début de " + day;
}

std::string describe(const CopySummary& summary)
{
    const auto missing = [&summary](std::string_view name) -> std::optional<std::string> {
        for (const CopySummary::Missing& file : summary.notCopied)
            if (file.name == name) return file.name + " non copié (" + file.reason + ")";
        return std::nullopt;
    };
    std::string text = copyTitle(summary.copy) + " : ";
    // A reason takes the place of the count, so an uncopied file is not shown as empty. Indexes 0,
    // 1 and 2 rely on the order of CopiedFiles.
    text += missing(CopiedFiles[0]).value_or(counted(summary.personalNotes, "note personnelle",
                                                     "notes personnelles", "aucune note personnelle"));
    text += ", " + missing(CopiedFiles[1]).value_or(counted(summary.stickyNotes, "Post-It", "Post-It", "aucun Post-It"));
    if (const auto settings = missing(CopiedFiles[2])) text += ", " + *settings;
    return text;
}

}  // namespace tess::backups
