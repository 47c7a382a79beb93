#include "services/calendar/calendrierenreserve.h"

#include "services/calendar/calendriercasesgardees.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace tess {

namespace {

QPointer<CalendrierCasesGardees>& reserve()
{
    static QPointer<CalendrierCasesGardees> calendrier;
    return calendrier;
}

// Deletes the kept calendar as the event loop ends.
QMetaObject::Connection& finDuProgramme()
{
    static QMetaObject::Connection lien;
    return lien;
}

bool& constructionPrevue()
{
    static bool prevue = false;
    return prevue;
}

void construitLaReserve()
{
    constructionPrevue() = false;
    if (reserve() || QCoreApplication::closingDown()) return;
    // A window with no parent, never shown: nothing of it reaches the
    // screen. It goes with the event loop, or with the window it joins.
    auto* calendrier = new CalendrierCasesGardees(nullptr);
    // What building it leaves for the next pass of the event loop (each
    // control's polish, the layout) is done now, with the rest of it.
    QCoreApplication::sendPostedEvents(calendrier);
    for (QObject* partie : calendrier->findChildren<QObject*>()) QCoreApplication::sendPostedEvents(partie);
    reserve() = calendrier;
    finDuProgramme() =
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, calendrier, [] { delete reserve().data(); });
}

}  // namespace

CalendrierCasesGardees* nouveauCalendrier(QWidget* parent)
{
    CalendrierCasesGardees* calendrier = reserve();
    if (!calendrier) return new CalendrierCasesGardees(parent);
    reserve() = nullptr;
    QObject::disconnect(finDuProgramme());
    // Takes the parent's font, palette and locale, as if built under it.
    calendrier->setParent(parent);
    return calendrier;
}

const CalendrierCasesGardees* calendrierEnReserve() { return reserve(); }

void prevoitCalendrierEnReserve()
{
    if (reserve() || constructionPrevue() || !qobject_cast<QApplication*>(QCoreApplication::instance()) ||
        QCoreApplication::closingDown())
        return;
    constructionPrevue() = true;
    QTimer::singleShot(0, qApp, construitLaReserve);
}

}  // namespace tess
