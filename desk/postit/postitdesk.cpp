/*
 * Runs the three sticky notes: it reads their records, makes their windows, and answers the tray
 * icon and the main window's menu. attach comes first, because the caption of mnuPostit is what
 * says whether the notes are on. loadFirstNote then fills the records and windows and sets
 * m_loaded, which most operations test before they touch a window. closeWindows undoes this, so
 * that a later activation loads afresh. m_ending marks the time when windows are closing for good.
 */
#include "desk/postit/postitdesk.h"

#include "desk/backups/dailycopyhook.h"
#include "desk/postit/frmap.h"
#include "desk/postit/postitwindow.h"
#include "platform/platform.h"
#include "platform/stdconversions.h"
#include "platform/trayicon.h"
#include "platform/twipsgeometry.h"
#include "services/window/premierplan.h"

#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QStringList>
#include <QSvgRenderer>

namespace tess::postit {

namespace {

QPixmap renderNotePicture(int pixels)
{
    QPixmap pixmap(pixels, pixels);
    // A new QPixmap holds undefined pixels; the fill gives the drawing a transparent ground.
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/desk/postit.svg"));
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

// The message shown when the notes are switched on; its lines as written.
const char* const ActivationMessage =
    "En activant cette fonction, vous allez voir apparaitre dans la barre de tâches\n"
    "la petite icone d'un Post It.\n"
    "\n"
    "o   Un click droit dessus vous donne accès à un menu contextuel.\n"
    "\n"
    "o   Je vous engage à lire le fichier d'aide.\n"
    "\n"
    "o   Le menu 'Post-It' de la feuille devient consultable.\n"
    "\n"
    "o   Tant que cette option restera activée, Post It se lancera en même temps que votre programme.\n"
    "\n"
    "o   CETTE OPTION N'EST INTERESSANTE que si vous avez choisi de lancer Orvane au démarrage de "
    "l'ordinateur.\n"
    "\n"
    "o   Une petite icone sur la feuille vous avertira, par sa présence, que cette fonction est activée.";

}  // namespace

PostItDesk::PostItDesk(Platform& platform, QObject* parent)
    : QObject(parent), m_platform(platform), m_files(toStdPath(platform.programFolder())),
      m_notes(defaultNotes())
{
    // Set before any load or save goes through m_files.
    m_files.setBeforeChange(backups::dailyCopyHook(platform));
    createTrayMenu();
    // An edit in progress survives the end of the session and of the program.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // Both signals lead to commitEdits, which does nothing while no notes are loaded. With
        // `this` as context, the connections end with the desk. Under a plain QCoreApplication the
        // cast gives null and neither is made.
        connect(app, &QGuiApplication::commitDataRequest, this, [this] { commitEdits(); });
        connect(app, &QCoreApplication::aboutToQuit, this, &PostItDesk::commitEdits);
    }
}

PostItDesk::~PostItDesk()
{
    // The note windows are members, destroyed after this body; they can ask isEnding() while they
    // go. The about box has no parent, so it is deleted here, unless it has closed and the
    // QPointer is already null.
    m_ending = true;
    if (m_about)
        delete m_about.data();
}

const QIcon& PostItDesk::noteIcon() const
{
    // Drawn once, at the first call, then shared. Each size is rendered from the SVG rather than
    // scaled from another bitmap.
    static const QIcon icon = [] {
        QIcon result;
        for (int size : {16, 20, 22, 24, 32, 48, 64})
            result.addPixmap(renderNotePicture(size));
        return result;
    }();
    return icon;
}

void PostItDesk::createTrayMenu()
{
    m_trayMenu = std::make_unique<QMenu>();
    m_trayMenu->setObjectName(QStringLiteral("mnuFlottant"));
    QMenu* menu = m_trayMenu.get();
    const auto add = [this, menu](const QString& caption, auto handler) {
        QAction* action = menu->addAction(caption);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    QAction* about = add(QStringLiteral("A propos"), [this] { showAboutBox(); });
    menu->setDefaultAction(about);
    menu->addSeparator();
    add(QStringLiteral("Désactiver Post It"), [this] { deactivate(); });
    menu->addSeparator();
    add(QStringLiteral("Réinitialiser taille et position"), [this] { resetPlaces(); });
    menu->addSeparator();
    add(QStringLiteral("Afficher les Post-It"), [this] { showNotes(); });
    // Reducing from the tray also sets the toggle off, so that the next left click on the icon
    // shows the notes instead of reducing them again.
    m_trayReduce = add(QStringLiteral("Réduire les Post-It"), [this] {
        reduceNotes();
        m_trayToggle = false;
    });
    add(QStringLiteral("Effacer Post-It"), [this] { eraseAll(true); });
    menu->addSeparator();
    m_trayLaunch = add(QStringLiteral("Post-It supplémentaire"), [this] { launch(); });
    menu->addSeparator();
    add(QStringLiteral("Aide de Post It"), [this] { m_platform.showHelpContents(QString::fromUtf8(HelpBook)); });
    menu->addSeparator();
    add(QStringLiteral("Quitter Orvane"), [this] { quitFromTray(); });
}

QAction* PostItDesk::trayAction(const QString& caption) const
{
    // The launch entry has a key of its own because MajLancerPostIt rewrites its caption. The
    // other entries are found by their exact caption, and an unknown one gives null.
    if (caption == QLatin1String("launch"))
        return m_trayLaunch;
    for (QAction* action : m_trayMenu->actions())
        if (action->text() == caption)
            return action;
    return nullptr;
}

void PostItDesk::attach(MainWindowLink link)
{
    // To be called once: a second call with the same actions would connect them again, and each
    // click would then act twice. Entries left null are skipped.
    m_main = std::move(link);
    const auto on = [this](QAction* action, auto handler) {
        if (action)
            connect(action, &QAction::triggered, this, handler);
    };
    // The choice is made at the click, from the caption of the moment, so one entry serves to
    // switch on and off.
    on(m_main.mnuPostit, [this] {
        if (isOptionOn())
            deactivate();
        else
            activate();
    });
    on(m_main.mnuAfficherPT, [this] { showNotes(); });
    on(m_main.mnuReduire, [this] { reduceNotes(); });
    on(m_main.mnuEffacer, [this] { eraseAll(false); });
    on(m_main.mnuLancer, [this] { launch(); });
}

bool PostItDesk::isOptionOn() const
{
    // No separate flag exists: the caption is the state. Code that changes this text switches the
    // option as seen by MajLancerPostIt, and without mnuPostit the option reads as off.
    return m_main.mnuPostit && m_main.mnuPostit->text() == QString::fromUtf8(DeactivateCaption);
}

// Null until the notes are loaded and again after closeWindows; an index outside the array throws.
PostItWindow* PostItDesk::note(int index) const { return m_windows.at(index).get(); }

// --- Start of the notes -----------------------------------------------------------

void PostItDesk::loadFirstNote()
{
    if (m_loaded)
        return;
    // Set at the start, so that a call arriving during the load returns at once instead of loading
    // twice.
    m_loaded = true;
    m_ending = false;
    m_activeNote = 0;
    bool settingsFound = false;
    m_notes = m_files.load(&settingsFound);
    tellHeldFiles();

    // All the windows are made before one is shown: with m_loaded true, reduceNotes,
    // applyAlwaysVisible and commitEdits go through the whole array without testing for null.
    for (int i = 0; i < NoteCount; ++i)
        m_windows[i] = std::make_unique<PostItWindow>(i, *this);
    if (settingsFound)
        m_windows[0]->applyRecordGeometry();
    else
        placeDesignedNote1();
    addTrayIcon();
    loadNote(0);
    for (int i = 1; i < NoteCount; ++i) {
        m_windows[i]->applyRecordGeometry();
        loadNote(i);
    }
    MajLancerPostIt();
}

// Without Post-It.cfg, note 1 keeps the place, size and text size of its
// design; its record keeps the defaults until the note is moved or typed in.
void PostItDesk::placeDesignedNote1()
{
    PostItWindow& note1 = *m_windows[0];
    note1.setTextSize(DesignTextSize);
    note1.setGeometry(twips::rect(DesignLeft, DesignTop, DesignWidth, DesignHeight));
    note1.setAlwaysVisibleMark(m_notes[0].alwaysVisible != -2);
}

void PostItDesk::loadNote(int index)
{
    PostItWindow& window = *m_windows[index];
    window.showRecord();
    if (showsByItself(m_notes[index], toCalendarDay(m_platform.today())))
        window.showNote();
    else
        window.hide();
    // Placed after the show or hide above, since only a note on screen is raised.
    if (window.isVisible() && m_notes[index].alwaysVisible == -1)
        PremierPlan(window, kAuDessusDeTout);
}

void PostItDesk::addTrayIcon()
{
    // The icon is made once and kept: removeTrayIcon only hides it, so a new activation shows the
    // same object and its click stays connected once. If creation fails, the submenu entries below
    // take over.
    if (!m_trayIcon && m_platform.isTrayAvailable()) {
        m_trayIcon = m_platform.createTrayIcon(noteIcon(), QString::fromUtf8(TrayTip));
        if (m_trayIcon)
            connect(m_trayIcon.get(), &TrayIcon::clicked, this, &PostItDesk::trayIcon_Clicked);
    }
    if (m_trayIcon) {
        m_trayIcon->show();
        return;
    }
    addNoTrayEntries();
    tellNoTrayOnce();
}

// Without a tray, what only its menu offered joins the "&Post-It" submenu.
void PostItDesk::addNoTrayEntries()
{
    // A list that is not empty means the entries are already in the submenu. closeWindows empties
    // it, which lets the next activation add them again.
    if (!m_main.mnuPT || !m_noTrayEntries.isEmpty())
        return;
    // The separator goes in the list too, so that closeWindows takes it away with the entries.
    m_noTrayEntries << m_main.mnuPT->addSeparator();
    const auto add = [this](const QString& caption, auto handler) {
        QAction* action = m_main.mnuPT->addAction(caption);
        connect(action, &QAction::triggered, this, handler);
        m_noTrayEntries << action;
    };
    add(QStringLiteral("Réini&tialiser taille et position"), [this] { resetPlaces(); });
    add(QStringLiteral("A pr&opos de Post-It"), [this] { showAboutBox(); });
    add(QStringLiteral("Aide de Pos&t It"), [this] { m_platform.showHelpContents(QString::fromUtf8(HelpBook)); });
}

void PostItDesk::tellNoTrayOnce()
{
    if (m_noTrayTold)
        return;
    // This flag is not reset by a deactivation: the message comes once in the life of the desk.
    m_noTrayTold = true;
    m_platform.messageBox(QStringLiteral("Ce bureau n'a pas de zone de notification : l'icone des "
                                         "Post-It ne peut pas y apparaître.\n\nLes Post-It restent "
                                         "accessibles par le menu Options > Post-It et par la petite "
                                         "icone de la fenêtre principale."),
                          MessageButtons::Ok, MessageIcon::Information);
}

void PostItDesk::removeTrayIcon()
{
    if (m_trayIcon)
        m_trayIcon->hide();
}

// --- Shared operations ------------------------------------------------------------

void PostItDesk::showNote(int index)
{
    if (PostItWindow* window = note(index))
        window->showNote();
}

void PostItDesk::launch()
{
    if (!m_loaded)
        return;
    // When noteToLaunch gives no index, nothing is shown and nothing is said here; ImgPT_Click has
    // its own message.
    if (const auto index = noteToLaunch(m_notes))
        showNote(*index);
}

void PostItDesk::showNotes()
{
    if (!m_loaded)
        return;
    // Goes from note 3 down to note 1, so note 1 is shown last. Notes without text are left as
    // they are.
    for (int i = NoteCount - 1; i >= 0; --i)
        if (!m_notes[i].text.empty())
            showNote(i);
}

void PostItDesk::reduceNotes()
{
    if (!m_loaded)
        return;
    for (auto& window : m_windows)
        window->reduce();
}

void PostItDesk::applyAlwaysVisible()
{
    // closeWindows empties the pointers one by one while m_loaded is still true. Without the test
    // of m_ending, a call made from a closing window could reach an empty pointer.
    if (!m_loaded || m_ending)
        return;
    for (int i = 0; i < NoteCount; ++i)
        if (m_windows[i]->isVisible())
            PremierPlan(*m_windows[i], m_notes[i].alwaysVisible);
}

void PostItDesk::MajLancerPostIt()
{
    // With the option off, the caption that deactivate gave to mnuLancer must stay.
    if (!isOptionOn())
        return;
    const LaunchEntryState state = launchEntryState(notesInUse(m_notes));
    for (QAction* entry : {m_trayLaunch, m_main.mnuLancer}) {
        if (!entry)
            continue;
        entry->setText(QString::fromStdString(state.caption));
        entry->setEnabled(state.enabled);
    }
}

void PostItDesk::MajReduirePostIt()
{
    bool anyShown = false;
    // Windows may be null here, because this can be called before the first load or after a
    // deactivation.
    for (const auto& window : m_windows)
        anyShown = anyShown || (window && window->isVisible());
    for (QAction* entry : {m_trayReduce, m_main.mnuReduire})
        if (entry)
            entry->setEnabled(anyShown);
}

void PostItDesk::updateMenuEntries()
{
    MajLancerPostIt();
    MajReduirePostIt();
}

void PostItDesk::saveTexts()
{
    const auto result = m_files.saveTexts(m_notes);
    // A held file is no failure to report: tellHeldFiles speaks of it at the start. It clears the
    // flag just as a success does.
    if (!result.ok && !result.held)
        tellSaveFailed(QStringLiteral("Le texte des Post-It"), result.error, m_textsFailureTold);
    else
        m_textsFailureTold = false;
}

void PostItDesk::saveSettings()
{
    // Before the first load the records are only defaults, which must not replace the settings on
    // disk.
    if (!m_loaded)
        return;
    const auto result = m_files.saveSettings(m_notes);
    if (!result.ok && !result.held)
        tellSaveFailed(QStringLiteral("La taille et la position des Post-It"), result.error,
                       m_settingsFailureTold);
    else
        m_settingsFailureTold = false;
}

// One message at the start per file kept as it is, saying what this session
// saves and what it does not.
void PostItDesk::tellHeldFiles()
{
    for (const std::string& message : m_files.heldFileMessages())
        m_platform.messageBox(QString::fromStdString(message), MessageButtons::Ok, MessageIcon::Warning);
}

// Told once until a save succeeds again: a failing disk must not answer
// every key typed with a message.
void PostItDesk::tellSaveFailed(const QString& what, const std::string& reason, bool& toldFlag)
{
    if (toldFlag)
        return;
    // Set before the box opens, so that another save failing while it is on screen does not open a
    // second one. Texts and settings have a flag each: a failure of one does not silence the
    // other.
    toldFlag = true;
    m_platform.messageBox(what + QStringLiteral(" n'a pas pu être enregistré dans le dossier du "
                                                "programme (") +
                              QString::fromStdString(reason) + QStringLiteral(")."),
                          MessageButtons::Ok, MessageIcon::Warning);
}

void PostItDesk::commitEdits()
{
    if (!m_loaded)
        return;
    for (auto& window : m_windows)
        if (window->isEditing())
            window->commit(true);
}

void PostItDesk::reloadFiles()
{
    if (!m_loaded)
        return;  // read when the notes start
    m_activeNote = 0;
    bool settingsFound = false;
    // Only the records are replaced; the existing windows are kept and filled again. Note 1
    // follows the same rule as at the first load: its designed place when no settings were found.
    m_notes = m_files.load(&settingsFound);
    for (int i = 0; i < NoteCount; ++i) {
        if (i == 0 && !settingsFound)
            placeDesignedNote1();
        else
            m_windows[i]->applyRecordGeometry();
        loadNote(i);
    }
    // These come last because they depend on the new texts and on which windows loadNote has just
    // shown or hidden.
    MajLancerPostIt();
    MajReduirePostIt();
}

// --- Reset of places ---------------------------------------------------------------

void PostItDesk::resetPlaces()
{
    if (!m_loaded)
        return;
    // No note counts as active while the three are moved; note 1 becomes active afterwards.
    m_activeNote = 0;
    for (int i = 0; i < NoteCount; ++i) {
        // The record is reset first, then the window is placed from it, so the two agree when
        // saveSettings writes all three at once.
        resetPlace(m_notes[i], i);
        PostItWindow& window = *m_windows[i];
        const NoteRecord& record = m_notes[i];
        // A hidden note takes its place too and shows there when next shown.
        window.setGeometry(twips::rect(record.left, record.top, record.width, record.height));
    }
    m_activeNote = 1;
    saveSettings();
}

void PostItDesk::eraseAll(bool fromTray)
{
    if (!m_loaded)
        return;
    // Any answer but Yes leaves texts, windows and toggle untouched.
    if (m_platform.messageBox(QStringLiteral("Effacer les Post-It ?"), MessageButtons::YesNo,
                              MessageIcon::Question) != MessageAnswer::Yes)
        return;
    for (auto& window : m_windows)
        window->clearShown();
    reduceNotes();
    if (fromTray)
        m_trayToggle = false;
    // Only text and date are cleared in the records; place and size stay. The file is written
    // once, after the last record, so it does not pass through a half-erased state.
    for (NoteRecord& record : m_notes) {
        record.text.clear();
        record.date.reset();
    }
    saveTexts();
}

// --- Tray icon -------------------------------------------------------------------------

void PostItDesk::trayIcon_Clicked(TrayClick click, QPoint where)
{
    switch (click) {
    case TrayClick::Left: {
        // Left clicks alternate. The first shows the notes that have text, in the order 1, 3, 2.
        // The next does not reduce them all: only those that isDatedAfter finds later than today,
        // so the others stay on screen.
        if (!m_trayToggle) {
            m_trayToggle = true;
            for (int i : {0, 2, 1})
                if (!m_notes[i].text.empty())
                    showNote(i);
        } else {
            m_trayToggle = false;
            const auto today = toCalendarDay(m_platform.today());
            for (int i = 0; i < NoteCount; ++i)
                if (!m_notes[i].text.empty() && isDatedAfter(m_notes[i], today))
                    m_windows[i]->reduce();
        }
        break;
    }
    case TrayClick::DoubleClick:
        launch();
        break;
    case TrayClick::Right:
        // Brings the launch and reduce entries up to date just before the menu is seen.
        updateMenuEntries();
        m_trayMenu->popup(where);
        break;
    }
}

void PostItDesk::showAboutBox()
{
    // The box deletes itself when closed, which turns the QPointer null; the next call then makes
    // a new one. While it is open, the same box is centred and raised again.
    if (!m_about) {
        // 645 twips is the side of the square that FrmAP reserves for Image1, so the picture fits
        // without scaling.
        m_about = new FrmAP(renderNotePicture(twipsToPixels(645)));
        m_about->setWindowIcon(noteIcon());
    }
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = m_about->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        m_about->move(frame.topLeft());
    }
    m_about->setWindowState(Qt::WindowNoState);
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

// --- Main window entries --------------------------------------------------------------

void PostItDesk::ImgPT_Click(bool rightButton)
{
    MajLancerPostIt();
    if (rightButton) {
        showNotes();
        // Counted after the notes are shown; here the message means that there was nothing to
        // show.
        if (notesInUse(m_notes) == 0)
            m_platform.messageBox(QStringLiteral("Aucun Post-It n'est utilisé !"), MessageButtons::Ok,
                                  MessageIcon::Information);
    } else {
        launch();
        if (notesInUse(m_notes) == NoteCount)
            m_platform.messageBox(QStringLiteral("Les 3 Post-It sont utilisés !"), MessageButtons::Ok,
                                  MessageIcon::Information);
    }
}

void PostItDesk::activate()
{
    m_platform.messageBox(QString::fromUtf8(ActivationMessage), MessageButtons::Ok,
                          MessageIcon::Information);
    // Must precede loadFirstNote: that ends with MajLancerPostIt, which returns at once unless
    // this caption says the option is on.
    if (m_main.mnuPostit)
        m_main.mnuPostit->setText(QString::fromUtf8(DeactivateCaption));
    if (m_main.setNotesActive)
        m_main.setNotesActive(true);
    if (m_main.ImgPT)
        m_main.ImgPT->show();
    // Enabled before the load, because MajLancerPostIt and MajReduirePostIt then settle mnuLancer
    // and mnuReduire by the real state. In the other order, mnuReduire would stay enabled with no
    // note on screen.
    for (QAction* entry : {m_main.mnuAfficherPT, m_main.mnuReduire, m_main.mnuEffacer, m_main.mnuLancer})
        if (entry)
            entry->setEnabled(true);
    loadFirstNote();
    MajReduirePostIt();
    if (m_main.saveShellSettings)
        m_main.saveShellSettings();
}

void PostItDesk::deactivate()
{
    const auto answer = m_platform.messageBox(QStringLiteral("Désactiver Post-It ?"), MessageButtons::YesNo,
                                              MessageIcon::Question);
    if (answer == MessageAnswer::Yes) {
        // Changed first: from here on MajLancerPostIt does nothing, even if a window being reduced
        // or closed leads to it.
        if (m_main.mnuPostit)
            m_main.mnuPostit->setText(QString::fromUtf8(ActivateCaption));
        if (m_main.setNotesActive)
            m_main.setNotesActive(false);
        if (m_main.ImgPT)
            m_main.ImgPT->hide();
        for (QAction* entry : {m_main.mnuAfficherPT, m_main.mnuEffacer, m_main.mnuReduire})
            if (entry)
                entry->setEnabled(false);
        if (m_main.mnuLancer) {
            // Written by hand, since MajLancerPostIt no longer acts once the option is off.
            m_main.mnuLancer->setText(QStringLiteral("Lancer les Post It"));
            m_main.mnuLancer->setEnabled(false);
        }
        reduceNotes();
        removeTrayIcon();
        m_quitting = false;
        closeWindows();
    }
    // Runs after a No as well, with the option unchanged.
    if (m_main.saveShellSettings)
        m_main.saveShellSettings();
}

// The three windows, the about box and the entries that stood in for the
// tray go; the records stay for the next activation.
void PostItDesk::closeWindows()
{
    m_ending = true;
    for (auto& window : m_windows) {
        // Each window is closed while m_ending is true, then destroyed.
        if (window)
            window->close();
        window.reset();
    }
    if (m_about)
        m_about->close();
    for (QAction* entry : m_noTrayEntries) {
        if (m_main.mnuPT)
            m_main.mnuPT->removeAction(entry);
        // Deleted from the event loop rather than at once, so an entry whose signal is still being
        // handled is not destroyed under it.
        entry->deleteLater();
    }
    m_noTrayEntries.clear();
    // Lets the next loadFirstNote read the files and make new windows.
    m_loaded = false;
    m_ending = false;
}

void PostItDesk::quitFromTray()
{
    if (m_main.minimiseMainWindow)
        m_main.minimiseMainWindow();
    m_quitting = true;
    m_ending = true;
    // The windows are closed but not destroyed, unlike in closeWindows: m_loaded stays true, and
    // commitEdits, still called at aboutToQuit, goes through them without testing for null.
    // m_ending stays true as well.
    for (auto& window : m_windows)
        if (window)
            window->close();
    removeTrayIcon();
    if (m_main.endProgram)
        m_main.endProgram();
}

}  // namespace tess::postit
