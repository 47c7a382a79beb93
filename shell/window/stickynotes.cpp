/*
 * Connects the sticky-note desk and the main window in both directions. hooks() gives the window
 * callbacks into the desk, and is called first because the window's constructor takes them.
 * attach() then gives the desk the window's menu entries, icon and actions, and replays a load
 * requested too early.
 */
#include "shell/window/stickynotes.h"

#include "shell/window/clickablelabel.h"

#include <QMenu>

namespace tess {

StickyNotesLink::StickyNotesLink(Platform& platform) : m_desk(platform) {}

FrmChoix::StickyNotesHooks StickyNotesLink::hooks()
{
    // The callbacks capture this object, so it must outlive their use by the window; runOrvane
    // declares it before the window for that order of destruction.
    FrmChoix::StickyNotesHooks hooks;
    hooks.loadFirstNote = [this] {
        if (m_attached)
            m_desk.loadFirstNote();
        else
            m_loadPending = true;
    };
    hooks.updateMenuEntries = [this] {
        // A refresh asked for before attach() is dropped; the replay of a pending load does its
        // own.
        if (m_attached)
            m_desk.updateMenuEntries();
    };
    hooks.removeTrayIcon = [this] { m_desk.removeTrayIcon(); };
    hooks.commitEdits = [this] { m_desk.commitEdits(); };
    hooks.reloadFiles = [this] { m_desk.reloadFiles(); };
    return hooks;
}

void StickyNotesLink::attach(FrmChoix& window)
{
    postit::MainWindowLink link;
    link.mnuPostit = window.menuAction(QStringLiteral("mnuPostit"));
    link.mnuAfficherPT = window.menuAction(QStringLiteral("mnuAfficherPT"));
    link.mnuReduire = window.menuAction(QStringLiteral("mnuReduire"));
    link.mnuEffacer = window.menuAction(QStringLiteral("mnuEffacer"));
    link.mnuLancer = window.menuAction(QStringLiteral("mnuLancer"));
    link.mnuPT = window.menu(QStringLiteral("mnuPT"));
    link.ImgPT = window.stickyNoteIcon();
    link.setNotesActive = [&window](bool on) { window.setNotesActive(on); };
    link.saveShellSettings = [&window] { window.saveShellSettings(); };
    link.minimiseMainWindow = [&window] { window.setWindowState(window.windowState() | Qt::WindowMinimized); };
    link.endProgram = [&window] { window.close(); };
    m_desk.attach(std::move(link));

    ClickableLabel* picture = window.stickyNoteIcon();
    QObject::connect(picture, &ClickableLabel::clicked, &m_desk, [this] { m_desk.ImgPT_Click(false); });
    QObject::connect(picture, &ClickableLabel::rightPressed, &m_desk, [this] { m_desk.ImgPT_Click(true); });

    // Set before the replay, so that menu refreshes requested during the load reach the desk.
    m_attached = true;
    if (m_loadPending) {
        m_loadPending = false;
        m_desk.loadFirstNote();
        m_desk.updateMenuEntries();
    }
}

}  // namespace tess
