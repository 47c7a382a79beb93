// libTessalineDepDb.so: Dep.db opened with SQLite (see depdbmodule.h).

#include "services/database/depdatabase.h"
#include "services/database/depdbbuild.h"
#include "services/database/depdbmodule.h"

#include <QtGlobal>

// Both arguments arrive as raw pointers, so a null `path` is refused together with a foreign
// version, before anything is dereferenced.
extern "C" Q_DECL_EXPORT tess::depdb::DepBase* tessaline_depdb_ouvrir(int version, const QString* path)
{
    if (version != tess::depdb::module::kVersion || !path)
        return nullptr;
    return new tess::depdb::DepDatabase(*path);
}

extern "C" Q_DECL_EXPORT bool tessaline_depdb_mettre_a_niveau(int version, const QString* copy,
                                                              const QString* shipped, QString* error)
{
    if (version != tess::depdb::module::kVersion || !copy || !shipped || !error)
        return false;
    // The text is copied out whatever the outcome, replacing what the caller had in `error`; the
    // refusal above leaves it untouched.
    const tess::depdb::BuildReport report = tess::depdb::upgradeFromShipped(*copy, *shipped);
    *error = report.error;
    return report.ok;
}
