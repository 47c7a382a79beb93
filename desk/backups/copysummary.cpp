#include "desk/backups/copysummary.h"

#include "common/atomicfile.h"
#include "common/dates.h"
#include "desk/notes/enregistrementnote.h"
#include "desk/postit/postitfiles.h"

#include <string_view>

namespace tess::backups {
namespace {

int countPersonalNotes(std::string_view bytes)
{
    int count = 0;
    // A record cut at the end of the file still counts when it holds something.
    for (std::size_t start = 0; start < bytes.size(); start += notes::kTailleEnregistrement) {
        std::string record(bytes.substr(start, notes::kTailleEnregistrement));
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
    CopySummary summary{copy};
    if (const auto bytes = files::readFile(folder / CopiedFiles[0])) summary.personalNotes = countPersonalNotes(*bytes);
    if (const auto bytes = files::readFile(folder / CopiedFiles[1])) {
        postit::Notes sticky = postit::defaultNotes();
        postit::readTexts(*bytes, sticky);
        summary.stickyNotes = postit::notesInUse(sticky);
    }
    return summary;
}

std::string copyTitle(const CopyId& copy)
{
    std::string title = dates::weekdayName(copy.day) + " " + dates::formatDate(copy.day);
    if (copy.number > 1) title += " (copie " + std::to_string(copy.number) + ")";
    return title;
}

std::string describe(const CopySummary& summary)
{
    std::string text = copyTitle(summary.copy) + " : " +
                       counted(summary.personalNotes, "note personnelle", "notes personnelles",
                               "aucune note personnelle") +
                       ", " + counted(summary.stickyNotes, "Post-It", "Post-It", "aucun Post-It");
    if (summary.copy.number > 1) text += ", avant une restauration";
    return text;
}

}  // namespace tess::backups
