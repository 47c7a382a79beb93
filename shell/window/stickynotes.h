#pragma once
// The sticky notes joined to the main window: their hooks at its Load,
// the "&Post-It" submenu, the picture ImgPT, NotesActive and ORV.cfg.
// The main window's Load may ask for the notes before the window is fully
// built; that load waits until attach().

#include "desk/postit/postitdesk.h"
#include "shell/window/frmchoix.h"

namespace tess {

class StickyNotesLink {
public:
    explicit StickyNotesLink(Platform& platform);

    FrmChoix::StickyNotesHooks hooks();
    void attach(FrmChoix& window);
    postit::PostItDesk& desk() { return m_desk; }

private:
    postit::PostItDesk m_desk;
    bool m_attached = false;
    bool m_loadPending = false;
};

}  // namespace tess
