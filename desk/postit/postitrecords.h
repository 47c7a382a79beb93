#pragma once
// The three sticky notes as the program keeps them while it runs, and the
// rules that depend on them only: which note is in use, which shows by
// itself, what the launch entries read, how far the text size may go.
// Plain C++: no window here.

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace tess::postit {

inline constexpr int NoteCount = 3;

struct NoteRecord {
    std::optional<std::string> date;  // display date, as the user typed it (UTF-8)
    std::string text;                 // UTF-8, lines separated by "\n"
    float textSize = 15.75f;          // points
    std::int16_t top = 0, left = 0;   // twips, on the screen
    std::int16_t height = 2940, width = 5250;
    std::int32_t alwaysVisible = -2;  // -1 above all windows, -2 among them
};

using Notes = std::array<NoteRecord, NoteCount>;

// The record of note `index` (0 to 2) before any file is read.
NoteRecord defaultRecord(int index);
Notes defaultNotes();
// Puts back the default place and size; text, date, text size and
// always-visible value are kept.
void resetPlace(NoteRecord& record, int index);

// Note 1's window as designed, used when Post-It.cfg is absent.
inline constexpr int DesignLeft = 1575, DesignTop = 270, DesignWidth = 5130, DesignHeight = 2820;
inline constexpr float DesignTextSize = 14.25f;

// "+" and "-" stop here: below 6 points a note cannot be read, above 72
// one word no longer fits a note.
inline constexpr float MinTextSize = 6.0f;
inline constexpr float MaxTextSize = 72.0f;
float boundedTextSize(float size);

// What a note's text may hold as it is typed or pasted, line breaks
// included: a sticky note holds a few lines, and at this bound the three
// notes always fit, whole, in what Post-It.txt is read up to.
inline constexpr int MaxTextLength = 20000;

// In use: the text holds something other than spaces.
bool isInUse(const NoteRecord& record);
int notesInUse(const Notes& notes);

// The display date read as a calendar date (day/month/year); nothing when
// the note has none or it no longer reads as a date.
std::optional<std::chrono::year_month_day> displayDate(const NoteRecord& record);
// A note with a text shows by itself unless its date is after today. A
// date that no longer reads hides nothing: the note shows.
bool showsByItself(const NoteRecord& record, std::chrono::year_month_day today);
// A display date after today (that reads as a date).
bool isDatedAfter(const NoteRecord& record, std::chrono::year_month_day today);

// What the two launch entries read, by the number of notes in use.
struct LaunchEntryState {
    std::string caption;
    bool enabled = true;
};
LaunchEntryState launchEntryState(int inUse);

// The note "launch" shows: the first (0 to 2) whose text is blank; nothing
// when the three are in use.
std::optional<int> noteToLaunch(const Notes& notes);

}  // namespace tess::postit
