#pragma once
// FichierExiste: true when `path` names a file whose length can be read.
// A folder, a missing file or an empty path give false.

class QString;

namespace tess {

bool FichierExiste(const QString& path);

}  // namespace tess
