// libTessalineDepDb.so: Dep.db opened with SQLite (see depdbmodule.h).

#include "services/database/depdatabase.h"
#include "services/database/depdbmodule.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT tess::depdb::DepBase* tessaline_depdb_ouvrir(int version, const QString* path)
{
    if (version != tess::depdb::module::kVersion || !path)
        return nullptr;
    return new tess::depdb::DepDatabase(*path);
}
