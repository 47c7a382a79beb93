#pragma once
// The user's own copy of Dep.db in the per-user program folder of an
// installed copy (platform/userfolder.h), kept up to date with the shipped
// one. At each start the two files' stamps (the SQLite header's
// user_version, set by the build from the rows it ships) are read: a few
// bytes, no Qt SQL. Only when they differ, after a package upgrade, is the
// module loaded to merge the shipped rows into the copy, keeping the
// practitioner's own tests (see depdbbuild.h).

#include <QString>

#include <optional>

namespace tess {
class Platform;
}

namespace tess::depdb {

// The stamp of the SQLite database `path`; nullopt when the file cannot be
// read or is not an SQLite database.
std::optional<qint32> databaseStamp(const QString& path);

enum class CopyUpgrade {
    NotNeeded,  // not an installed copy, or the copy is already up to date
    Done,
    Failed,     // the copy is left as it was; the user was told once
};

// Brings the program folder's Dep.db up to date with the one of
// `sharedFolder` (ProgramFolderChoice::sharedFolder; empty: nothing to do).
// A copy that cannot be upgraded stays as it is, with one French message.
CopyUpgrade upgradeUserCopy(Platform& platform, const QString& sharedFolder);

}  // namespace tess::depdb
