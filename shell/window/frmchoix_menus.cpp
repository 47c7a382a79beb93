// FrmChoix: the menu bar, the risk-score pop-up and the options.

#include "shell/window/frmchoix.h"

#include "common/cp1252.h"
#include "platform/platform.h"
#include "platform/trayicon.h"
#include "services/window/demarrageauto.h"
#include "services/window/optionbulles.h"
#include "shell/window/clickablelabel.h"
#include "shell/window/mainmenus.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

namespace tess {

namespace {

// The risk-score program, beside the programs or in the program folder.
QString scoreProgram(const Platform& platform)
{
    // The candidates are tried in order and the first usable one wins, so a copy found through the
    // platform's program path hides one lying beside the running executable.
    for (const QString& candidate : {platform.programFile(QStringLiteral("score")),
                                     QCoreApplication::applicationDirPath() + QStringLiteral("/score")}) {
        const QFileInfo info(candidate);
        // Both tests are needed: a folder called score can carry the execute permission too, and a
        // plain file without that permission could not be started.
        if (info.isFile() && info.isExecutable())
            return info.absoluteFilePath();
    }
    // An empty string means neither place holds a usable program; launchScore tests for it before
    // starting anything.
    return {};
}

}  // namespace

void FrmChoix::createMenus()
{
    // The menus have to exist before connectMenus runs, because it finds every action and menu by
    // name through m_menus.
    m_menus = std::make_unique<MainMenus>(*menuBar(), *this);
    connectMenus();
}

void FrmChoix::connectMenus()
{
    // Ties a menu entry, found by its name, to a handler. The handlers take no argument, so the
    // checked state that triggered carries is dropped. Passing this as the context ends the
    // connection when the window is destroyed.
    const auto on = [this](const char* name, auto handler) {
        connect(m_menus->action(QString::fromLatin1(name)), &QAction::triggered, this, handler);
    };
    // Windows of the other parts of the program
    on("mnuNotes", [this] { openPersonalNotes(); });
    on("mnuRestaurerNotes", [this] { restoreNotesBackup(); });
    on("mnuCalendr", [this] { openMonthCalendar(); });
    on("mnuNegato", [this] { openNegatoscope(); });
    // Options
    on("mnuReduit", [this] { mnuReduit_Click(); });
    on("mnuDemarre", [this] { mnuDemarre_Click(); });
    on("mnuRaccourci", [this] { mnuRaccourci_Click(); });
    on("mnuSon", [this] { mnuSon_Click(); });
    on("mnuFond", [this] { mnuFond_Click(); });
    on("mnu17", [this] { mnu17_Click(); });
    on("mnuBoite", [this] { mnuBoite_Click(); });
    on("mnuDeroule", [this] { mnuDeroule_Click(); });
    on("mnuPerso", [this] { mnuPerso_Click(); });
    // Two entries share one method, and the argument carries the wanted state. Choosing an entry
    // therefore sets the option rather than flipping it.
    on("mnuActBulles", [this] { setTooltipOption(true); });
    on("mnuDesActBulles", [this] { setTooltipOption(false); });
    on("mnuIdentite", [this] { mnuIdentite_Click(); });
    // Documents, print and launch menus, calculator, personal page
    on("mnuChoix", [this] { mnuChoix_Click(); });
    on("mnuSupprime", [this] { mnuSupprime_Click(); });
    on("mnuProg(0)", [this] { m_platform.showHelpTopic(QString::fromLatin1(HelpBook), 15); });
    on("mnuCalculatrice", [this] { mnuCalculatrice_Click(); });
    on("mnuMAJ", [this] { mnuMAJ_Click(); });
    // This one listens to the menu's aboutToShow instead of an action's triggered, so the handler
    // runs each time the menu is about to open. The helper above handles actions only.
    connect(m_menus->menu(QStringLiteral("mnuImprime")), &QMenu::aboutToShow, this,
            [this] { mnuImprime_Click(); });
    connectPersoLabel();
    // The notes entries are refreshed just before the menu appears. The hook may be unset, so it
    // is tested before the call, and it is skipped while the notes are switched off.
    connect(m_menus->menu(QStringLiteral("mnuoption")), &QMenu::aboutToShow, this, [this] {
        if (isOn(m_settings.NotesActive) && m_notes.updateMenuEntries)
            m_notes.updateMenuEntries();
    });
    // Help
    on("mnuAide", [this] { mnuAide_Click(); });
    on("mnuAPropos", [this] { mnuAPropos_Click(); });
    // Tray menu
    on("mnuAProposF", [this] { openAboutBox(); });
    on("mnuAffiche", [this] { showMainWindow(); });
    // The second argument tells openToolbarWindow that the request came from the tray; it is
    // handed on to showCalculator with the new window.
    on("mnuCal", [this] { openToolbarWindow(ToolbarTarget::PregnancyCalendar, true); });
    on("mnuMasse", [this] { openToolbarWindow(ToolbarTarget::BodyMassIndex, true); });
    on("mnuRuf", [this] { openToolbarWindow(ToolbarTarget::Ruffier, true); });
    on("mnuDeb", [this] { openToolbarWindow(ToolbarTarget::PeakFlow, true); });
    on("mnuDates", [this] { openToolbarWindow(ToolbarTarget::Dates, true); });
    on("mnuConversion", [this] { openToolbarWindow(ToolbarTarget::Biology, true); });
    on("mnuCalendrier", [this] { openMonthCalendar(); });
    on("mnuEnd", [this] { confirmExit(false); });
    // Risk-score program
    on("mnuLdl", [this] { launchScore(1); });
    on("mnuScore", [this] { launchScore(2); });
    on("mnuInsCar", [this] { launchScore(3); });
    on("mnuHTA", [this] { launchScore(4); });
    on("mnuScore2", [this] { launchScore(5); });
}

void FrmChoix::saveShellSettings() { m_keeper.saveShellSettings(m_settings); }

// --- Options ----------------------------------------------------------------------

void FrmChoix::mnuReduit_Click()
{
    // The saved setting decides the direction, not the entry's check mark, which is then set to
    // match. Switching off hides the icon but keeps the object, so showTrayIcon can show it again
    // later.
    QAction* entry = m_menus->action(QStringLiteral("mnuReduit"));
    if (isOn(m_settings.TrayAtLaunch)) {
        if (m_trayIcon)
            m_trayIcon->hide();
        entry->setChecked(false);
        LblReduire[0]->hide();
        m_settings.TrayAtLaunch = FlagOff;
        m_hideOnMinimise = false;
    } else {
        entry->setChecked(true);
        LblReduire[0]->show();
        m_settings.TrayAtLaunch = FlagOn;
        // The icon is attempted only if the tray is usable, and hiding on minimise is allowed only
        // once the icon is really shown. Otherwise the window could vanish with nothing left to
        // bring it back. The setting stays on even when this fails.
        m_hideOnMinimise = trayUsable() && showTrayIcon();
        if (!m_hideOnMinimise)
            tellNoTrayOnce();
        // Minimising comes last, so anything reacting to the change of state finds
        // m_hideOnMinimise already up to date. The flag is added to the current state, which keeps
        // a maximised window marked as such.
        setWindowState(windowState() | Qt::WindowMinimized);
    }
    saveShellSettings();
}

// Switches the automatic launch at session start, after a confirmation. Answering no, or failing
// to write the entry, leaves both the setting and the check mark as they were.
void FrmChoix::mnuDemarre_Click()
{
    QAction* entry = m_menus->action(QStringLiteral("mnuDemarre"));
    const bool wasOn = isOn(m_settings.StartWithWindows);
    entry->setChecked(wasOn);  // the check mark moves only once confirmed
    const QString question =
        wasOn ? QStringLiteral("Cette commande est actuellement activée.\nSi vous la désactivez, le "
                               "programme ne sera pas lancé automatiquement \nà chaque démarrage de "
                               "Windows.\n\nConfirmez")
              : QStringLiteral("Cette commande est actuellement désactivée.\nSi vous l'activez, le "
                               "programme sera lancé automatiquement \nà chaque démarrage de "
                               "Windows.\n\nConfirmez");
    if (m_platform.messageBox(question, MessageButtons::YesNo) != MessageAnswer::Yes)
        return;
    const QString title = QString::fromLatin1(kTitreProgramme);
    if (wasOn) {
        SupprimeDemarrageAuto(m_platform, title);
        m_settings.StartWithWindows = FlagOff;
    } else {
        // The setting is turned on only after the start-up entry has been written. On failure the
        // method leaves early, with the mark still unchecked from the reset above.
        if (!EcritDemarrageAuto(m_platform, title)) {
            m_platform.messageBox(QStringLiteral("Le lancement automatique n'a pas pu être inscrit "
                                                 "dans votre session."),
                                  MessageButtons::Ok, MessageIcon::Warning);
            return;
        }
        m_settings.StartWithWindows = FlagOn;
    }
    entry->setChecked(isOn(m_settings.StartWithWindows));
    saveShellSettings();
}

void FrmChoix::mnuRaccourci_Click()
{
    const auto name = m_platform.inputBox(QStringLiteral("Nom donné au raccourci :"), QString(),
                                          QStringLiteral("Orvane"));
    // A cancelled box gives no value and an emptied one gives an empty name; both end the command
    // without creating anything.
    if (!name || name->isEmpty())
        return;
    const LauncherEntry entry = entreeDuProgramme(m_platform, *name, {});
    // The platform reports the outcome and each result has its own message, so a shortcut that
    // already exists is not announced as newly created.
    switch (m_platform.createDesktopLauncher(*name, entry)) {
    case LauncherResult::AlreadyExists:
        m_platform.messageBox(QStringLiteral("Le raccourci pour %1 existe déjà !").arg(*name));
        break;
    case LauncherResult::Created:
        m_platform.messageBox(QStringLiteral("Raccourci pour %1 créé !").arg(*name));
        break;
    case LauncherResult::InvalidName:
        m_platform.messageBox(QStringLiteral("« %1 » ne peut pas servir de nom de raccourci.").arg(*name),
                              MessageButtons::Ok, MessageIcon::Warning);
        break;
    case LauncherResult::Failed:
        m_platform.messageBox(QStringLiteral("Le raccourci pour %1 n'a pas pu être créé sur le bureau.")
                                  .arg(*name),
                              MessageButtons::Ok, MessageIcon::Warning);
        break;
    }
}

void FrmChoix::mnuSon_Click()
{
    m_settings.SoundOn = toFlag(!isOn(m_settings.SoundOn));
    // The entry's text names what the next click will do, not the present state: with sound on it
    // reads "Désactiver le son".
    m_menus->action(QStringLiteral("mnuSon"))
        ->setText(isOn(m_settings.SoundOn) ? QStringLiteral("Désactiver le son")
                                           : QStringLiteral("Activer le son"));
    saveShellSettings();
}

void FrmChoix::mnuFond_Click()
{
    m_settings.GradientBackground = toFlag(!isOn(m_settings.GradientBackground));
    m_menus->action(QStringLiteral("mnuFond"))->setChecked(isOn(m_settings.GradientBackground));
    m_platform.messageBox(
        QStringLiteral("Cette option ne sera active qu'au prochain lancement de l'application."),
        MessageButtons::Ok, MessageIcon::Information, QStringLiteral("Attention"));
    // Saved before the restart is offered, because the new copy may start while this one is still
    // running and would otherwise read the old value.
    saveShellSettings();
    offerRestart();
}

void FrmChoix::mnu17_Click()
{
    m_platform.messageBox(QStringLiteral(
        "Pour des raisons d'agrèment de présentation, on peut faire varier la taille du programme à "
        "l'écran.\n\nPar exemple :\n\no  Sur un écran de 14 ou 15 pouces en résolution 640 x 480 ou "
        "600 x 800,\nje vous conseille de décocher cette option.\n\no  Sur un écran de 17 pouces ou "
        "plus en résolution 600 x 800, \nje vous conseille de la cocher.\n\nA vous de voir ..."));
    QAction* entry = m_menus->action(QStringLiteral("mnu17"));
    // The entry's own check mark has already toggled with the click.
    m_settings.ReducedSize = entry->isChecked() ? 1 : 0;
    // The size has its own save call and does not pass through saveShellSettings. Like the
    // background option, it is stored before a restart can happen.
    m_keeper.saveReducedSize(m_settings.ReducedSize);
    offerRestart();
}

// Called after an option that takes effect only at launch. The new copy is started first and this
// window closes only if that worked, so a failed start leaves the user with a running program.
void FrmChoix::offerRestart()
{
    if (m_platform.messageBox(QStringLiteral("Voulez-vous redémarrer maintenant votre programme ?"),
                              MessageButtons::YesNo) != MessageAnswer::Yes)
        return;
    const LauncherEntry self = entreeDuProgramme(m_platform, QStringLiteral("Orvane"), {});
    if (!m_platform.startProgram(self.program, self.arguments)) {
        m_platform.messageBox(QStringLiteral("Orvane n'a pas pu être relancé : le changement prendra "
                                             "effet au prochain lancement du programme."),
                              MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    // The notes' icon is taken down before closing, so that it does not remain beside the one the
    // new copy may show.
    if (isOn(m_settings.NotesActive) && m_notes.removeTrayIcon)
        m_notes.removeTrayIcon();
    close();
}

void FrmChoix::mnuBoite_Click()
{
    // This entry and mnuDeroule behave as a pair of which one is checked. Setting the mark
    // explicitly also restores it when the click landed on the entry already chosen and unchecked
    // it.
    m_menus->action(QStringLiteral("mnuBoite"))->setChecked(true);
    m_menus->action(QStringLiteral("mnuDeroule"))->setChecked(false);
    m_settings.PrintMenuDropDown = FlagOff;
    saveShellSettings();
    showPrintEntries(false);
}

void FrmChoix::mnuDeroule_Click()
{
    m_menus->action(QStringLiteral("mnuDeroule"))->setChecked(true);
    // Already in drop-down mode: the mark has just been put back, and nothing needs saving or
    // rebuilding.
    if (isOn(m_settings.PrintMenuDropDown))
        return;
    m_menus->action(QStringLiteral("mnuBoite"))->setChecked(false);
    m_settings.PrintMenuDropDown = FlagOn;
    saveShellSettings();
    showPrintEntries(true);
}

void FrmChoix::mnuPerso_Click()
{
    m_settings.PersonalPageOn = toFlag(!isOn(m_settings.PersonalPageOn));
    // The flag is flipped first, since this call takes no argument and has to work from the
    // setting.
    applyPersonalPageSetting();
    if (isOn(m_settings.PersonalPageOn)) {
        m_platform.messageBox(QStringLiteral("Consultez ce fichier d'aide pour comprendre cette option."),
                              MessageButtons::Ok, MessageIcon::Information);
        m_platform.showHelpTopic(QString::fromLatin1(HelpBook), 14);
    }
    saveShellSettings();
}

void FrmChoix::setTooltipOption(bool on)
{
    QAction* onEntry = m_menus->action(QStringLiteral("mnuActBulles"));
    QAction* offEntry = m_menus->action(QStringLiteral("mnuDesActBulles"));
    // The entry matching the current state is checked and greyed, leaving only the opposite one to
    // choose. With on true, mnuActBulles is disabled and mnuDesActBulles enabled.
    onEntry->setChecked(on);
    onEntry->setEnabled(!on);
    offEntry->setChecked(!on);
    offEntry->setEnabled(on);
    m_settings.TooltipsOn = toFlag(on);
    // Windows already open are updated at once, so this option needs no restart.
    for (QWidget* window : QApplication::topLevelWidgets())
        appliqueOptionBulles(*window, on);
    saveShellSettings();
}

// The practitioner's name and commune, shown on the window and printed at
// the head of the pregnancy calendar. A cancel changes nothing; an empty
// answer clears the field.
void FrmChoix::mnuIdentite_Click()
{
    const QString title = QStringLiteral("Identité du praticien");
    const auto name = m_platform.inputBox(
        QStringLiteral("Votre nom, tel qu'il suivra « Docteur » :"), title,
        QString::fromStdString(m_settings.PractitionerName));
    // Nothing is stored until both questions are answered, so a cancel at the second one also
    // discards the name just typed.
    if (!name)
        return;
    const auto commune = m_platform.inputBox(QStringLiteral("Votre commune d'exercice :"), title,
                                             QString::fromStdString(m_settings.PractitionerCommune));
    if (!commune)
        return;
    const std::string newName = name->trimmed().toStdString();
    const std::string newCommune = commune->trimmed().toStdString();
    // Both texts must fit the Windows-1252 character set, or neither is kept. For example "é" and
    // "œ" pass, while "Ł" is refused. Testing before the assignments keeps the settings and the
    // saved file in step.
    if (!cp1252::canEncode(newName) || !cp1252::canEncode(newCommune)) {
        m_platform.messageBox(QStringLiteral("Ce texte contient des caractères que le programme ne "
                                             "sait pas enregistrer. Votre identité n'a pas été "
                                             "modifiée."),
                              MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    m_settings.PractitionerName = newName;
    m_settings.PractitionerCommune = newCommune;
    m_keeper.savePractitioner({newName, newCommune});
    showSaintAndIdentity();
}

void FrmChoix::mnuAide_Click() { m_platform.showHelpContents(QString::fromLatin1(HelpBook)); }

void FrmChoix::mnuAPropos_Click()
{
    // The sound comes before the about box because that box is modal: placed after, it would play
    // only once the box was closed. The tray's own entry calls openAboutBox directly and stays
    // silent.
    if (isOn(m_settings.SoundOn))
        m_platform.playSound(SoundId::Click);
    openAboutBox();
}

// --- Risk-score program ---------------------------------------------

void FrmChoix::launchScore(int tab)
{
    // The chosen calculation travels through the store, not the command line, so it is written
    // before the program starts. A failed write only warns, and the launch goes on.
    if (!m_keeper.store().writeScoreTab(tab))
        m_platform.messageBox(QStringLiteral("Le choix du calcul n'a pas pu être enregistré dans le "
                                             "dossier du programme : le programme de score s'ouvrira "
                                             "sur le dernier calcul utilisé."),
                              MessageButtons::Ok, MessageIcon::Warning);
    const QString program = scoreProgram(m_platform);
    if (program.isEmpty()) {
        m_platform.messageBox(QStringLiteral("Le programme de calcul du risque cardio-vasculaire "
                                             "(score) est introuvable dans le dossier du programme :\n%1")
                                  .arg(m_platform.programFolder()),
                              MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    // The data folder is passed explicitly, since the score program may have been found in a
    // different folder.
    const QStringList arguments{QStringLiteral("--dossier"), m_platform.programFolder()};
    if (!m_platform.startProgram(program, arguments))
        m_platform.messageBox(QStringLiteral("Le programme de calcul du risque cardio-vasculaire "
                                             "(score) n'a pas pu être lancé."),
                              MessageButtons::Ok, MessageIcon::Warning);
}

}  // namespace tess
