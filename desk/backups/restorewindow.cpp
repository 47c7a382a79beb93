/*
 * Lets the user pick a copy of the notes and puts it back. restoreBackup runs the whole path: it
 * lists and summarises the copies, shows them in a RestoreWindow, asks for confirmation, calls
 * restoreCopy and tells the outcome. The window itself changes no file; it only hands back the
 * CopyId of the selected row. Nothing is written before the user has answered yes.
 */
#include "desk/backups/restorewindow.h"

#include "platform/platform.h"
#include "platform/stdconversions.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tess::backups {
namespace {

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

QString restoredMessage(const CopyId& restored, const RestoreResult& result)
{
    // copyTitle starts with a lower-case "état", which is what lets it follow "leur" here and in
    // the confirmation question: "leur état du début de mercredi 16/12/2026".
    QString message = QStringLiteral("Les notes ont retrouvé leur %1.").arg(text(copyTitle(restored)));
    for (const std::string& name : result.leftAsIs)
        message += QStringLiteral("\n\n%1 n'a pas pu être copié ce jour-là : il est resté tel quel.").arg(text(name));
    return message + QStringLiteral("\n\nLes notes d'avant la restauration sont gardées dans la sauvegarde « %1 » : "
                                    "restaurez-la pour revenir en arrière.")
                         .arg(text(copyTitle(result.savedAs)));
}

// What came of a restore, told to the user.
void tellOutcome(Platform& platform, const RestoreResult& result, const CopyId& restored)
{
    using Status = RestoreResult::Status;
    // Each status has its own message and returns. Only Restored and Failed name savedAs, because
    // in the two other cases no copy of the current notes was completed to go back to.
    switch (result.status) {
    case Status::Restored:
        platform.messageBox(restoredMessage(restored, result), MessageButtons::Ok, MessageIcon::Information,
                            RestoreWindow::Title);
        return;
    case Status::NotesOpen:
        platform.messageBox(QStringLiteral("Les notes personnelles sont ouvertes dans une autre fenêtre de "
                                           "Tessaline : fermez-les, puis recommencez.\n\nRien n'a été modifié."),
                            MessageButtons::Ok, MessageIcon::Warning, RestoreWindow::Title);
        return;
    case Status::NotSaved:
        platform.messageBox(QStringLiteral("Les notes actuelles n'ont pas pu être mises de côté avant la "
                                           "restauration (%1).\n\nRien n'a été modifié.")
                                .arg(text(result.error)),
                            MessageButtons::Ok, MessageIcon::Warning, RestoreWindow::Title);
        return;
    case Status::Failed:
        // Both values go in through one call of arg, so a "%2" that happened to stand in the error
        // text is not taken for the place of the title.
        platform.messageBox(QStringLiteral("La restauration n'a pas pu se faire entièrement (%1).\n\nLes notes "
                                           "d'avant sont gardées dans la sauvegarde « %2 » : restaurez-la pour "
                                           "revenir en arrière.")
                                .arg(text(result.error), text(copyTitle(result.savedAs))),
                            MessageButtons::Ok, MessageIcon::Warning, RestoreWindow::Title);
        return;
    }
}

}  // namespace

RestoreWindow::RestoreWindow(const std::vector<CopySummary>& copies, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmSauvegardes"));
    setWindowTitle(Title);
    auto* layout = new QVBoxLayout(this);
    auto* legend = new QLabel(QStringLiteral("Une copie des notes est prise chaque jour avant leur première "
                                             "modification : elle garde leur état du début de ce jour-là.\nChoisissez l'état à "
                                             "rendre aux notes :"),
                              this);
    LstCopies = new QListWidget(this);
    LstCopies->setObjectName(QStringLiteral("LstCopies"));
    legend->setBuddy(LstCopies);
    // Row i of the list stands for m_copies[i], and chosen() depends on it. Sorting or filtering
    // the list alone would make it return another copy than the one shown.
    for (const CopySummary& copy : copies) {
        LstCopies->addItem(text(describe(copy)));
        m_copies.push_back(copy.copy);
    }
    auto* buttons = new QDialogButtonBox(this);
    // The roles, not the labels, decide which signal of the button box a click raises: accepted
    // for this button, rejected for the next.
    CmdRestaurer = buttons->addButton(QStringLiteral("&Restaurer"), QDialogButtonBox::AcceptRole);
    CmdRestaurer->setObjectName(QStringLiteral("CmdRestaurer"));
    CmdAnnuler = buttons->addButton(QStringLiteral("&Annuler"), QDialogButtonBox::RejectRole);
    CmdAnnuler->setObjectName(QStringLiteral("CmdAnnuler"));
    layout->addWidget(legend);
    layout->addWidget(LstCopies);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(LstCopies, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    // The row is -1 when nothing is current, which turns the button off. CmdRestaurer must exist
    // by now, since selecting the first row below already runs this slot.
    connect(LstCopies, &QListWidget::currentRowChanged, this, [this](int row) { CmdRestaurer->setEnabled(row >= 0); });
    if (!m_copies.empty()) LstCopies->setCurrentRow(0);
    // With no copies no row is ever selected and the slot above does not run, so the button's
    // first state is set here.
    CmdRestaurer->setEnabled(!m_copies.empty());
    resize(520, 360);
}

// Gives nothing when no row is current. The test for a negative row comes before the cast, as -1
// turned into a size_t would be a huge index.
std::optional<CopyId> RestoreWindow::chosen() const
{
    const int row = LstCopies->currentRow();
    if (row < 0 || std::size_t(row) >= m_copies.size()) return std::nullopt;
    return m_copies[std::size_t(row)];
}

// Returns true when the notes files may have changed, false when the user gave up or the restore
// stopped before touching them.
bool restoreBackup(Platform& platform, QWidget* parent)
{
    const std::filesystem::path folder = toStdPath(platform.programFolder());
    std::vector<CopySummary> copies;
    for (const CopyId& copy : listCopies(folder)) copies.push_back(summarise(folder, copy));
    if (copies.empty()) {
        platform.messageBox(QStringLiteral("Aucune sauvegarde des notes n'a encore été faite.\n\nUne copie est prise "
                                           "chaque jour avant la première modification des notes, dans le dossier "
                                           "« %1 » du programme.")
                                .arg(QString::fromLatin1(FolderName)),
                            MessageButtons::Ok, MessageIcon::Information, RestoreWindow::Title);
        return false;
    }
    // The window lives on the stack and outlasts runModal, so its selection can still be read once
    // it has closed.
    RestoreWindow window(copies, parent);
    if (platform.runModal(window) != QDialog::Accepted) return false;
    const std::optional<CopyId> chosen = window.chosen();
    if (!chosen) return false;
    const QString question = QStringLiteral("Rendre aux notes leur %1 ?\n\nLes notes actuelles seront d'abord "
                                            "mises de côté dans une sauvegarde d'aujourd'hui, pour pouvoir revenir "
                                            "en arrière.")
                                 .arg(text(copyTitle(*chosen)));
    if (platform.messageBox(question, MessageButtons::YesNo, MessageIcon::Question, RestoreWindow::Title) !=
        MessageAnswer::Yes)
        return false;
    // The day is read after the dialogs, not when the list was built: if midnight passes while the
    // window is open, the current notes are set aside under the new day.
    const RestoreResult result = restoreCopy(folder, *chosen, toCalendarDay(platform.today()));
    tellOutcome(platform, result, *chosen);
    // Failed counts as a change too: Notes.dat may already be replaced when writing Post-It.txt
    // fails.
    return result.status == RestoreResult::Status::Restored || result.status == RestoreResult::Status::Failed;
}

}  // namespace tess::backups
