#pragma once
// An installed copy of Tessaline keeps its programs in <prefix>/lib/tessaline
// and its shipped read-only files (saints, help book, database) in
// <prefix>/share/tessaline. Neither may be written, so each user gets a
// program folder of their own, $XDG_DATA_HOME/Tessaline, seeded with links
// to the shipped files: the help books and the saints are read from the
// installed place (an upgrade updates them), the user's own files are
// written beside them and never replaced. The reference database is the
// exception: the practitioner adds biology tests to it, so each user gets
// a copy of their own (brought up to date from the shipped one at start,
// see services/database/depdbusercopy.h).

#include <QString>
#include <QStringList>

namespace tess {

// From the executables' folder to the shipped read-only files.
inline constexpr char kInstalledDataFromExecutables[] = "../../share/tessaline";
inline constexpr char kUserFolderName[] = "Tessaline";

// The shipped files of an installed copy whose programs lie in
// `executableFolder`; empty when it is not one (a build tree, a folder
// copied by hand).
QString installedDataFolder(const QString& executableFolder);

// `dataHome`/Tessaline, `dataHome` being $XDG_DATA_HOME; when it is unset
// or not absolute, ~/.local/share/Tessaline under `home`.
QString userProgramFolder(const QString& dataHome, const QString& home);

// The shipped items each user gets a writable copy of, not a link to.
inline const QStringList& itemsCopiedIntoUserFolder()
{
    static const QStringList items{QStringLiteral("Dep.db")};
    return items;
}

struct UserFolderSeeding {
    QStringList added;     // names linked or copied this time
    QString errorMessage;  // French, for the user; empty when all is well
    bool ok() const { return errorMessage.isEmpty(); }
};

// Creates `userFolder` when missing and links in it every shipped item of
// `sharedFolder` it has nothing of that name for; an item of
// itemsCopiedIntoUserFolder() is copied instead, written atomically, and a
// link to the shipped item left by an older install is replaced by a copy.
// Any other file, folder or link of that name (even a broken one) is the
// user's and stays untouched.
UserFolderSeeding seedUserFolder(const QString& sharedFolder, const QString& userFolder);

}  // namespace tess
