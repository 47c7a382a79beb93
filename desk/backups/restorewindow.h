#pragma once
// "Restaurer une sauvegarde…" (the main window's Notes menu): the copies of
// the notes, newest first, each with what it holds; the one chosen is given
// back to the program folder after a confirmation, once the files as they
// stand have been copied aside (so that a restore can itself be undone).

#include "desk/backups/copysummary.h"

#include <QDialog>

#include <optional>
#include <vector>

class QListWidget;
class QPushButton;

namespace tess {
class Platform;
}

namespace tess::backups {

class RestoreWindow : public QDialog {
    Q_OBJECT
public:
    static inline const QString Title = QStringLiteral("Restaurer une sauvegarde des notes");

    RestoreWindow(const std::vector<CopySummary>& copies, QWidget* parent = nullptr);

    // The copy of the selected line.
    std::optional<CopyId> chosen() const;

    QListWidget* LstCopies = nullptr;
    QPushButton* CmdRestaurer = nullptr;
    QPushButton* CmdAnnuler = nullptr;

private:
    std::vector<CopyId> m_copies;  // in the order of the list
};

// The whole dialogue: the list, the confirmation (Oui/Non), the restore and
// what came of it, all through `platform`. True when the files of the
// program folder were replaced: windows showing them read them again.
bool restoreBackup(Platform& platform, QWidget* parent = nullptr);

}  // namespace tess::backups
