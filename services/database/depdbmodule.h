#pragma once
// The entry point of libTessalineDepDb.so, the module beside the programs
// that opens Dep.db with SQLite (Qt SQL), and how a window opens the
// database through it. Program and module come from the same build: a C++
// object crosses, made by the module and used through DepBase.

#include "services/database/depbase.h"

#include <memory>

namespace tess {
class Platform;
}

namespace tess::depdb::module {

// Raised whenever the entry point or the DepBase interface changes; a
// module of another version refuses to open.
inline constexpr int kVersion = 1;

// DepBase* tessaline_depdb_ouvrir(int version, const QString* path)
//   The database on the file `path` (see DepDatabase); null when `version`
//   is not the module's. The caller deletes it.
inline constexpr char kOpenSymbol[] = "tessaline_depdb_ouvrir";
using OpenFunction = DepBase* (*)(int version, const QString* path);

// bool tessaline_depdb_mettre_a_niveau(int version, const QString* copy,
//                                      const QString* shipped, QString* error)
//   The user's copy brought up to date from the shipped database (see
//   upgradeFromShipped in depdbbuild.h); false with `error` set on failure,
//   the copy then left as it was.
inline constexpr char kUpgradeSymbol[] = "tessaline_depdb_mettre_a_niveau";
using UpgradeFunction = bool (*)(int version, const QString* copy, const QString* shipped, QString* error);

}  // namespace tess::depdb::module

namespace tess::depdb {

// The database on the file `path`, through the module found by `platform`.
// Without the module: a database that holds nothing and answers
// Status::ModuleMissing to every call, so that the window tells the user
// and carries on.
std::unique_ptr<DepBase> open(Platform& platform, const QString& path);

}  // namespace tess::depdb
