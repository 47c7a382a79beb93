/*
 * Holds the default records and the rules that read a note without any window: whether it is in
 * use, whether its date holds it back, and which one to launch next. The date rules build on each
 * other, from displayDate to isDatedAfter to showsByItself, and the current day is passed in by
 * the caller.
 */
#include "desk/postit/postitrecords.h"

#include "common/dates.h"

#include <algorithm>
#include <cmath>

namespace tess::postit {

namespace {

struct Place {
    std::int16_t top, left;
};
constexpr std::array<Place, NoteCount> DefaultPlaces{{{210, 1515}, {4950, 210}, {3990, 8115}}};

}  // namespace

NoteRecord defaultRecord(int index)
{
    NoteRecord record;
    resetPlace(record, index);
    return record;
}

Notes defaultNotes()
{
    Notes notes;
    for (int i = 0; i < NoteCount; ++i)
        notes[i] = defaultRecord(i);
    return notes;
}

void resetPlace(NoteRecord& record, int index)
{
    const NoteRecord fresh;
    // at() throws on an index outside 0 to 2, where operator[] would read past the table.
    record.top = DefaultPlaces.at(index).top;
    record.left = DefaultPlaces.at(index).left;
    record.height = fresh.height;
    record.width = fresh.width;
}

float boundedTextSize(float size)
{
    // Tested before clamp, which would hand a NaN straight back. An infinity also gives the
    // default size, while 200 gives 72.
    if (!std::isfinite(size))
        return NoteRecord{}.textSize;
    return std::clamp(size, MinTextSize, MaxTextSize);
}

bool isInUse(const NoteRecord& record)
{
    // Only the space counts as blank: a text holding just a line break is in use.
    return record.text.find_first_not_of(' ') != std::string::npos;
}

int notesInUse(const Notes& notes)
{
    return static_cast<int>(std::count_if(notes.begin(), notes.end(), isInUse));
}

std::optional<std::chrono::year_month_day> displayDate(const NoteRecord& record)
{
    if (!record.date)
        return std::nullopt;
    return dates::parseDate(*record.date);
}

bool isDatedAfter(const NoteRecord& record, std::chrono::year_month_day today)
{
    const auto date = displayDate(record);
    // Strictly after, so a note dated today already shows.
    return date && std::chrono::sys_days(*date) > std::chrono::sys_days(today);
}

bool showsByItself(const NoteRecord& record, std::chrono::year_month_day today)
{
    return !record.text.empty() && !isDatedAfter(record, today);
}

LaunchEntryState launchEntryState(int inUse)
{
    switch (inUse) {
    case 0:
        return {"Lancer le premier Post-It", true};
    case 1:
        return {"Lancer le second Post-It", true};
    case 2:
        return {"Lancer le troisième et dernier Post-It", true};
    default:
        return {"Les 3 Post_It sont utilisés !", false};
    }
}

std::optional<int> noteToLaunch(const Notes& notes)
{
    // Goes by position, not by count: with the first and third notes in use it returns 1.
    for (int i = 0; i < NoteCount; ++i)
        if (!isInUse(notes[i]))
            return i;
    return std::nullopt;
}

}  // namespace tess::postit
