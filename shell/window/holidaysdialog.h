#pragma once
// The dialogue of the label " Jours fériés": asks for a year, then lists
// its thirteen French public holidays in a message box.

namespace tess {

class Platform;

void showHolidaysList(Platform& platform);

}  // namespace tess
