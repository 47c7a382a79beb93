#pragma once
// Building a month calendar is most of what a window showing one costs at
// its opening: Qt's calendar wires some sixty connections by name as it is
// built. So one calendar is kept ready. When a window's calendar goes,
// another is built as soon as the program has nothing else to do, and the
// next window takes it instead of building its own. The first window of a
// session builds its own.

class QWidget;

namespace tess {

class CalendrierCasesGardees;

// A calendar, child of `parent`: the one kept ready if there is one, as it
// was built (it has never been shown nor used), else a new one.
CalendrierCasesGardees* nouveauCalendrier(QWidget* parent);

// The calendar kept ready, if any (for the tests).
const CalendrierCasesGardees* calendrierEnReserve();

// Called as a calendar goes: another is built at the next idle moment.
void prevoitCalendrierEnReserve();

}  // namespace tess
