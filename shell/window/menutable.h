#pragma once
// Every menu of the main window as one table: the menu bar, the tray's
// pop-up menu "Menu" and the pop-up "Invisible" of the risk label. Texts
// live here only; handlers find the entries by their control name.

#include <vector>

namespace tess {

enum MenuEntryFlag : unsigned {
    NoFlag = 0,
    Submenu = 1u << 0,         // opens the entries whose parent it is
    Checkable = 1u << 1,
    Checked = 1u << 2,
    Disabled = 1u << 3,
    Hidden = 1u << 4,
    BarAction = 1u << 5,       // a menu-bar title that acts when clicked
    DetachedPopup = 1u << 6,   // not in the bar: popped up by code
};

struct MenuEntryRow {
    const char* parent;    // control name of the menu holding it; "" = menu bar / top level
    const char* name;      // control name, e.g. "mnuReduit", "mnuItem1(0)"
    const char* caption;   // UTF-8, "-" for a separator
    const char* shortcut;  // portable text of the key sequence, or ""
    unsigned flags;
};

const std::vector<MenuEntryRow>& mainMenuTable();

}  // namespace tess
