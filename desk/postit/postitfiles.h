#pragma once
// Post-It.txt (the dates and texts of the three notes) and Post-It.cfg
// (their text sizes, places, sizes and always-visible values): the bytes
// as they lie in the program folder, Windows-1252 with CR LF, and the
// readers that take them back. The readers accept anything (a file edited
// by hand, cut short, of another program) without failing.
//
// Post-It.txt, one line per note, date then text:
//   ,"Appeler le labo"<CR><LF>
//   "20/06/2024","Vaccin grippe : ""Influvac"" en commande"<CR><LF>
//   ,""<CR><LF>
// A double quote inside a text is written twice. The older program wrote
// it once, which no reader could tell from the end of the text; a single
// quote that is not followed by a comma or a line end is therefore read
// as part of the text, so such files keep their quotes too (and a file
// that does not give six fields so is read again the older way).
//
// Post-It.cfg, one line of 18 numbers: text sizes, tops, lefts, heights,
// widths, always-visible values, each for notes 1, 2, 3.

#include "common/atomicfile.h"
#include "desk/postit/postitrecords.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tess::postit {

std::string formatTexts(const Notes& notes);
// Dates and texts read over `notes`, field after field (date 1, text 1,
// date 2...); the fields the content does not hold are left as they are.
void readTexts(std::string_view bytes, Notes& notes);

std::string formatSettings(const Notes& notes);
// The 18 values read over `notes`; a value missing, unreadable or out of
// its range keeps what the record held. Text sizes are kept within the
// bounds of "+" and "-".
void readSettings(std::string_view bytes, Notes& notes);

// The fields of Post-It.txt as a sequential reader takes them (decoded to
// UTF-8, CR LF inside a text turned to "\n"); a field absent from the line
// is nullopt. `olderForm`: two double quotes are not one quote written
// twice; a quote ends the text only when a comma or a line end follows.
std::vector<std::optional<std::string>> readTextFields(std::string_view bytes, bool olderForm = false);

// The two files of a program folder. A rewrite is atomic; it is skipped
// when the file already holds those very bytes, so that a key typed in a
// note does not touch the disk each time, and the texts are not rewritten
// while no note changed since they were read (a note only looked at stays
// as it was, in whatever form it was written).
//
// A file that is there but could not be read whole (no permission, not a
// regular file, longer than ReadLimit) is never replaced until the next
// load: it may still hold notes this program has not seen.
class PostItFiles {
public:
    static constexpr std::size_t ReadLimit = files::DefaultReadLimit;

    explicit PostItFiles(std::filesystem::path folder);

    std::filesystem::path textsPath() const { return m_texts.path; }
    std::filesystem::path settingsPath() const { return m_settings.path; }

    // Defaults, then the texts, then the settings (what could be read of
    // them). `settingsFound` tells whether Post-It.cfg was read.
    Notes load(bool* settingsFound = nullptr);

    // The files the last load found but could not read whole: their name
    // and the reason, in French.
    struct HeldFile {
        std::string name;
        std::string reason;
    };
    std::vector<HeldFile> heldFiles() const;
    // For each file held, the user's message (UTF-8): why, what will not be
    // saved this session, and what still will be, in the other file.
    std::vector<std::string> heldFileMessages() const;

    struct Result {
        bool ok = true;
        bool held = false;  // not written: the file was not read whole
        std::string error;  // the reason when !ok
    };
    Result saveTexts(const Notes& notes);
    Result saveSettings(const Notes& notes);

    // Called before each change of either file (the day's copy of the notes).
    void setBeforeChange(std::function<void()> hook) { m_beforeChange = std::move(hook); }

private:
    struct File {
        std::filesystem::path path;
        std::string last;  // what it holds, or what was read from it, in our form
        bool held = false;
        std::string reason;
    };
    static std::optional<std::string> read(File& file);

    Result write(File& file, const std::string& bytes);

    File m_texts, m_settings;
    std::function<void()> m_beforeChange;
};

}  // namespace tess::postit
