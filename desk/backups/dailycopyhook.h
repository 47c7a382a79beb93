#pragma once
// What the notes files call before each change (FichierNotes for Notes.dat,
// PostItFiles for Post-It.txt and Post-It.cfg): today's copy, taken once a
// day (dailycopies.h), the day read from the platform's clock. A copy that
// cannot be made never stops the change: the user is told once per program
// folder while the program runs, and the notes are written as usual.

#include <functional>

#include <QString>

namespace tess {
class Platform;
}

namespace tess::backups {

std::function<void()> dailyCopyHook(Platform& platform);

// The message of a copy that could not be made.
QString copyFailedMessage(const QString& reason);

}  // namespace tess::backups
