#pragma once
// frmGetFile, the main window's "  Ouvrir un Fichier": the caller gives its
// file types, shows it and reads the chosen full path, or nothing when the
// user cancelled. The desktop's own file dialogue does the choosing,
// through the platform layer; this object keeps what the window kept
// between uses: the folder where the last choice ended.

#include <QString>
#include <QStringList>

namespace tess {

class Platform;

class FrmGetFile {
public:
    static constexpr const char* Caption = "  Ouvrir un Fichier";

    // The first use opens on `startFolder` (the program folder).
    FrmGetFile(Platform& platform, QString startFolder);

    // Shows the chooser on the folder of the last choice with `types`
    // ("Word (*.doc)": caption and patterns), the first one selected.
    // Returns the chosen full path, empty when cancelled.
    QString choose(const QStringList& types);

    // The name of the file chosen last (empty after a cancel) and the
    // folder the next use opens on.
    QString selectedFileName() const { return m_fileName; }
    QString currentFolder() const { return m_folder; }

private:
    Platform& m_platform;
    QString m_folder;
    QString m_fileName;
};

}  // namespace tess
