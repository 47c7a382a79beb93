// FrmChoix: the "&Lancer" menu and its editing, the calculator, the
// personal help page ("Perso") and the update page.

#include "shell/window/frmchoix.h"

#include "common/cp1252.h"
#include "platform/platform.h"
#include "services/window/choisirrepertoire.h"
#include "shell/choosers/frmgetfile.h"
#include "shell/window/clickablelabel.h"
#include "shell/window/launchtarget.h"
#include "shell/window/mainmenus.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QUrl>

namespace tess {

namespace {

// The maker's download page, opened by "Consulter la dernière mise à jour".
constexpr char UpdatePage[] = "https://tessaline.fr/telechargement/";

// The settings types hold std::string in UTF-8, and QString::fromStdString makes the opposite
// conversion when they are read back.
std::string toUtf8(const QString& text) { return text.toStdString(); }

// A text the Line-form and Write-form files can hold: Windows-1252, one line.
bool fitsSettingsFile(const QString& text)
{
    // A line break would split one stored value over two lines, and a character outside the code
    // page could not be written. A path with "é" passes; one with a Cyrillic letter is refused.
    return !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')) &&
           cp1252::canEncode(toUtf8(text));
}

}  // namespace

// --- Launch menu --------------------------------------------------------------------

QAction* FrmChoix::addLaunchAction(const settings::LaunchEntry& entry)
{
    QMenu* launch = m_menus->menu(QStringLiteral("mnuLancerProgramme"));
    QAction* action = MainMenus::addNamedEntry(*launch, QString::fromStdString(entry.caption));
    // The number only grows in this file and is not lowered by a deletion. If the highest is 3 and
    // mnuProg(2) is removed, the next entry is mnuProg(4), so no name comes back.
    action->setObjectName(QStringLiteral("mnuProg(%1)").arg(++m_launchHighest));
    // The lambda keeps its own copy of the entry, plus the action itself, which mnuProg_Click
    // needs to take it out of the menu.
    connect(action, &QAction::triggered, this, [this, action, entry] { mnuProg_Click(action, entry); });
    m_launchActions << action;
    // With one entry present the placeholder goes and deletion becomes possible. mnuProg_Click
    // reverses both when the last entry is removed.
    m_menus->action(QStringLiteral("mnuProg(0)"))->setVisible(false);
    m_menus->action(QStringLiteral("mnuSupprime"))->setEnabled(true);
    return action;
}

void FrmChoix::mnuChoix_Click()
{
    settings::LaunchEntryFile file(m_keeper.store().programFolder());
    // An unsuitable file sends the user back to the chooser. A cancelled box, a blank or
    // unsuitable name and a failed write each end the whole operation.
    for (;;) {
        const QString path = fileChooser().choose({QStringLiteral("Programme, lanceur ou page web (*)")});
        if (path.isEmpty())
            return;
        if (targetKind(path) == TargetKind::Other) {
            m_platform.messageBox(QStringLiteral("« %1 » n'est ni un programme, ni un lanceur, ni une page web.")
                                      .arg(fileChooser().selectedFileName()),
                                  MessageButtons::Ok, MessageIcon::Information);
            continue;
        }
        // The path is tested before the name is asked for, so the user does not type a name for an
        // entry that cannot be stored.
        if (!fitsSettingsFile(path)) {
            m_platform.messageBox(QStringLiteral("Le chemin de « %1 » contient des caractères que le menu "
                                                 "'Lancer' ne sait pas enregistrer.")
                                      .arg(fileChooser().selectedFileName()),
                                  MessageButtons::Ok, MessageIcon::Warning);
            continue;
        }
        const QString shown = fileChooser().selectedFileName();
        // The last extension is dropped: "outil.v2.sh" suggests "outil.v2". A name without a dot
        // is offered whole.
        const QString suggested = shown.contains(QLatin1Char('.')) ? QFileInfo(shown).completeBaseName() : shown;
        const auto name = m_platform.inputBox(QStringLiteral("Donnez un nom au programme choisi :"), QString(), suggested);
        // Cancelling and leaving the name blank come to the same. The trimming serves this test
        // alone; the name is stored as it was typed.
        if (!name || name->trimmed().isEmpty())
            return;
        if (!fitsSettingsFile(*name)) {
            m_platform.messageBox(QStringLiteral("Ce nom contient des caractères que le menu 'Lancer' ne sait "
                                                 "pas enregistrer."),
                                  MessageButtons::Ok, MessageIcon::Warning);
            return;
        }
        const settings::LaunchEntry entry{toUtf8(*name), toUtf8(path)};
        // The file is written before the menu changes, so a failed write leaves no entry that
        // would vanish at the next start.
        if (const auto written = file.append(entry); !written) {
            m_platform.messageBox(QStringLiteral("« %1 » n'a pas pu être ajouté au menu 'Lancer' : le dossier "
                                                 "Raccourcis_prg du programme refuse l'écriture.")
                                      .arg(*name),
                                  MessageButtons::Ok, MessageIcon::Warning);
            return;
        }
        addLaunchAction(entry);
        if (m_platform.messageBox(QStringLiteral("Ajouter un autre programme au menu 'Lancer'?"),
                                  MessageButtons::YesNo) != MessageAnswer::Yes)
            return;
    }
}

// Nothing is deleted here. The flag changes the meaning of the next click on a launch entry, and
// it stays set until mnuProg_Click clears it.
void FrmChoix::mnuSupprime_Click()
{
    m_deletionMode = true;
    m_platform.messageBox(QStringLiteral("Sélectionnez, dans le menu 'Lancer', le programme à effacer en "
                                         "clickant sur le menu correspondant."));
}

// One click has two meanings, chosen by m_deletionMode: start the program, or ask whether to
// remove its entry. In deletion mode a refusal, a failed removal or the removal of the last entry
// leads back to launching.
void FrmChoix::mnuProg_Click(QAction* action, const settings::LaunchEntry& entry)
{
    const QString caption = QString::fromStdString(entry.caption);
    if (!m_deletionMode) {
        launchEntry(entry);
        return;
    }
    if (m_platform.messageBox(QStringLiteral("Supprimer %1 ?").arg(caption), MessageButtons::YesNo) !=
        MessageAnswer::Yes) {
        m_deletionMode = false;
        return;
    }
    // The stored entry goes first. If that fails, the menu keeps its entry and deletion mode ends.
    if (const auto removed = settings::LaunchEntryFile(m_keeper.store().programFolder()).remove(entry); !removed) {
        m_deletionMode = false;
        // Tells an entry that is no longer in the file from a file that could not be rewritten,
        // because the user is told something different in each case.
        const bool gone = removed.error == settings::LaunchEntryFile::NotFoundError;
        m_platform.messageBox(gone ? QStringLiteral("%1 n'a pas été supprimé : il n'est plus dans le fichier Appli.ini "
                                                    "du programme, qui a été modifié depuis l'ouverture d'Orvane. "
                                                    "Le menu 'Lancer' sera à jour au prochain démarrage.")
                                         .arg(caption)
                                   : QStringLiteral("%1 n'a pas pu être retiré du menu 'Lancer' : le fichier "
                                                    "Appli.ini du programme n'a pas pu être réécrit.")
                                         .arg(caption),
                              MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    m_launchActions.removeOne(action);
    m_menus->menu(QStringLiteral("mnuLancerProgramme"))->removeAction(action);
    // This method runs inside the action's own triggered signal, and entry refers to the copy held
    // by that connection. Deleting the action at once would destroy both while they are in use.
    action->deleteLater();
    // The list of actions, not the menu, decides that nothing is left, since the menu still
    // contains the hidden placeholder.
    if (m_launchActions.isEmpty()) {
        m_menus->action(QStringLiteral("mnuProg(0)"))->setVisible(true);
        m_menus->action(QStringLiteral("mnuSupprime"))->setEnabled(false);
        m_platform.messageBox(QStringLiteral("%1 supprimé... sniff !\nPlus de programme à supprimer").arg(caption));
        m_deletionMode = false;
        return;
    }
    // Yes keeps deletion mode on, so the next entry clicked is again a candidate for removal;
    // another answer returns clicks to launching.
    m_deletionMode = m_platform.messageBox(QStringLiteral("%1 supprimé... sniff !\nContinuer l'holocauste ?").arg(caption),
                                           MessageButtons::YesNo) == MessageAnswer::Yes;
}

void FrmChoix::launchEntry(const settings::LaunchEntry& entry)
{
    const QString target = QString::fromStdString(entry.target);
    // The launch is tried first and the target examined only after a failure, to choose between
    // "not found" and "could not be started".
    if (ouvreCible(m_platform, target))
        return;
    const QString caption = QString::fromStdString(entry.caption);
    // Both texts go into a single arg call, which fills the two markers in one pass; a "%2" inside
    // the caption is then not taken for a marker.
    if (targetKind(target) == TargetKind::Missing)
        m_platform.messageBox(QStringLiteral("« %1 » est introuvable :\n%2").arg(caption, target),
                              MessageButtons::Ok, MessageIcon::Information);
    else
        m_platform.messageBox(QStringLiteral("« %1 » n'a pas pu être lancé.").arg(caption),
                              MessageButtons::Ok, MessageIcon::Information);
}

// --- Calculator -----------------------------------------------------------------------

// The desktop's calculator first, then the one kept in Calc.ini, then a
// folder chosen by the user (kept in Calc.ini for the next time).
void FrmChoix::mnuCalculatrice_Click()
{
    minimiseDeskCalendar();
    // The candidates depend on the desktop named in the environment and are tried in list order.
    // One that is found but does not start does not end the search; the next name follows.
    for (const QString& name : calculatorPrograms(qEnvironmentVariable("XDG_CURRENT_DESKTOP"))) {
        const QString program = m_platform.findExecutable(name);
        if (!program.isEmpty() && m_platform.startProgram(program, {}))
            return;
    }
    // Reached when no candidate could be started. With no kept path the user goes straight to the
    // folder choice; with one that fails, a message comes first.
    if (const auto kept = m_keeper.store().loadCalculatorPath()) {
        const QString program = QString::fromStdString(*kept);
        if (m_platform.startProgram(program, {}))
            return;
        m_platform.messageBox(QStringLiteral("La calculatrice enregistrée ne peut pas être lancée :\n%1")
                                  .arg(program),
                              MessageButtons::Ok, MessageIcon::Information);
    }
    chooseCalculatorFolder();
}

void FrmChoix::chooseCalculatorFolder()
{
    // The same names as for the automatic search, with "calc" added at the end, so it is chosen
    // only when none of the others is in the folder.
    const QStringList names = calculatorPrograms(qEnvironmentVariable("XDG_CURRENT_DESKTOP"))
                              << QStringLiteral("calc");
    for (;;) {
        m_platform.messageBox(QStringLiteral("Sélectionnez le répertoire contenant le fichier lançant la "
                                             "calculatrice (%1…).")
                                  .arg(names.mid(0, 3).join(QStringLiteral(", "))),
                              MessageButtons::Ok, MessageIcon::Information);
        const QString folder = ChoisirRepertoire(m_platform, QStringLiteral("Sélectionnez le répertoire et "
                                                                            "validez en cliquant sur OK"));
        // An empty folder means the choice was abandoned, the way out of this loop without picking
        // a program.
        if (folder.isEmpty()) {
            m_platform.messageBox(QStringLiteral("La calculatrice ne peut être lancée !"), MessageButtons::Ok,
                                  MessageIcon::Information);
            return;
        }
        QString program;
        for (const QString& name : names) {
            // The name is appended directly, so the folder must end with a separator: "/usr/bin/"
            // and "calc" give "/usr/bin/calc".
            const QFileInfo candidate(folder + name);
            // A folder of that name, or a file without execute permission, is passed over. The
            // first match in list order wins.
            if (candidate.isFile() && candidate.isExecutable()) {
                program = candidate.absoluteFilePath();
                break;
            }
        }
        if (program.isEmpty()) {
            m_platform.messageBox(QStringLiteral("Ce répertoire ne contient aucune calculatrice connue."),
                                  MessageButtons::Ok, MessageIcon::Information);
            continue;
        }
        // The test comes first and short-circuits, so a path that does not fit is not written.
        // Failing to save only brings a warning: the calculator is still started below.
        if (!fitsSettingsFile(program) || !m_keeper.store().saveCalculatorPath(toUtf8(program)))
            m_platform.messageBox(QStringLiteral("Le choix de la calculatrice n'a pas pu être enregistré "
                                                 "dans Calc.ini : il faudra le refaire au prochain lancement."),
                                  MessageButtons::Ok, MessageIcon::Warning);
        // The path has been saved by now even if this start fails, in which case
        // mnuCalculatrice_Click may try it again next time.
        if (m_platform.startProgram(program, {}))
            return;
        m_platform.messageBox(QStringLiteral("La calculatrice ne peut être lancée !"), MessageButtons::Ok,
                              MessageIcon::Information);
        return;
    }
}

// --- Personal help page -----------------------------------------------------------------

// Right button on "Perso" (or the context-menu key): choose the help book
// or document the left click opens.
void FrmChoix::LblPerso_RightPressed()
{
    const QString path = fileChooser().choose({QStringLiteral("Aide (*.hlp *.html *.htm *.pdf)"),
                                               QStringLiteral("Tous (*)")});
    // The previous choice is dropped before the answer is examined, so cancelling the chooser
    // clears the personal page. An empty file with page "0" stands for no choice.
    m_settings.PersonalHelpPage = "0";
    m_settings.PersonalHelpFile.clear();
    if (!path.isEmpty() && !fitsSettingsFile(path)) {
        m_platform.messageBox(QStringLiteral("Le chemin de ce fichier contient des caractères que le programme "
                                             "ne sait pas enregistrer."),
                              MessageButtons::Ok, MessageIcon::Warning);
    } else if (!path.isEmpty()) {
        m_settings.PersonalHelpFile = toUtf8(path);
        // A book chosen by its contents page is named after its folder.
        const QFileInfo chosen(path);
        // A path ending in "Pediatrie/index.html" gives "Pediatrie", while "guide.v2.pdf" gives
        // "guide.v2".
        const QString name = chosen.fileName().compare(QLatin1String("index.html"), Qt::CaseInsensitive) == 0
                                 ? chosen.dir().dirName()
                                 : chosen.completeBaseName();
        if (name.compare(QLatin1String("Pediatrie"), Qt::CaseInsensitive) == 0) {
            const auto page = askPediatricPage(name);
            // An empty page marks a cancelled question and is turned into "no choice" below. For
            // other files the page keeps the "0" set above, so their choice stands.
            m_settings.PersonalHelpPage = page ? toUtf8(*page) : std::string();
        } else {
            m_platform.messageBox(QStringLiteral("Un click gauche sur le bouton 'perso' affichera\nle fichier %1")
                                      .arg(name));
        }
        if (m_settings.PersonalHelpPage.empty()) {
            m_settings.PersonalHelpFile.clear();
            m_settings.PersonalHelpPage = "0";
        }
    }
    // One message covers the three ways of ending without a file: a cancelled chooser, a path that
    // cannot be stored and a cancelled page number.
    if (m_settings.PersonalHelpFile.empty())
        m_platform.messageBox(QStringLiteral("Aucune page perso ne sera sélectionnée !"), MessageButtons::Ok,
                              MessageIcon::Information);
    // No path returns earlier, so the cleared state is saved just like a new choice.
    saveShellSettings();
}

// The topic of the paediatrics book, as a whole number; nothing on cancel.
std::optional<QString> FrmChoix::askPediatricPage(const QString& name)
{
    // Asks again until the answer is usable; cancelling or leaving it blank is the way out without
    // a number.
    for (;;) {
        const auto answer = m_platform.inputBox(QStringLiteral("0     pour le Sommaire\n2     pour Maturation "
                                                               "Génitale\n3     pour Maturation Dentaire\n24   "
                                                               "pour Posologies"),
                                                QStringLiteral("Page du fichier %1 qui sera affichée :").arg(name));
        if (!answer || answer->trimmed().isEmpty())
            return std::nullopt;
        bool number = false;
        const int topic = answer->trimmed().toInt(&number);
        // Zero is accepted, while "-1" and "2.5" are refused. The number is written back from its
        // value, so " 024 " is returned as "24".
        if (number && topic >= 0)
            return QString::number(topic);
        m_platform.messageBox(QStringLiteral("Tapez le numéro de la page : un nombre entier, 0 pour le sommaire."),
                              MessageButtons::Ok, MessageIcon::Information);
    }
}

// LblReduire[1] is used directly, so createToolbar must have run before this.
void FrmChoix::connectPersoLabel()
{
    ClickableLabel* perso = LblReduire[1];
    connect(perso, &ClickableLabel::rightPressed, this, [this] { LblPerso_RightPressed(); });
    // The keyboard's context-menu key does what the right button does.
    perso->setContextMenuPolicy(Qt::PreventContextMenu);
    auto* keyboard = new QAction(perso);
    keyboard->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
    // The shortcut answers only while "Perso" itself has the focus, so the same keys stay free
    // elsewhere in the form. It takes effect through addAction, which attaches the action to the
    // label.
    keyboard->setShortcutContext(Qt::WidgetShortcut);
    perso->addAction(keyboard);
    connect(keyboard, &QAction::triggered, this, [this] { LblPerso_RightPressed(); });
    // A second action for the dedicated menu key, since some keyboards lack it and offer only
    // Shift+F10. Both lead to the same method as the right button.
    auto* menuKey = new QAction(perso);
    menuKey->setShortcut(QKeySequence(Qt::Key_Menu));
    menuKey->setShortcutContext(Qt::WidgetShortcut);
    perso->addAction(menuKey);
    connect(menuKey, &QAction::triggered, this, [this] { LblPerso_RightPressed(); });
}

// --- Update page --------------------------------------------------------------------------

void FrmChoix::mnuMAJ_Click()
{
    // The user's word decides: the connection itself is not tested, and an answer other than Yes
    // ends here.
    if (m_platform.messageBox(QStringLiteral("Votre connexion Internet est-elle disponible ?"),
                              MessageButtons::YesNo) != MessageAnswer::Yes) {
        m_platform.messageBox(QStringLiteral("Réessayez plus tard."));
        return;
    }
    // When no browser opens, the message shows the page's address so that the user can enter it by
    // hand.
    if (!m_platform.openUrl(QUrl(QString::fromLatin1(UpdatePage))))
        m_platform.messageBox(QStringLiteral("Le navigateur n'a pas pu ouvrir la page :\n%1")
                                  .arg(QString::fromLatin1(UpdatePage)),
                              MessageButtons::Ok, MessageIcon::Information);
}

}  // namespace tess
