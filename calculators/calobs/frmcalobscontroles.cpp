// FrmCalObs: its controls, built and placed from a table of positions in
// twips (the window's design size, scaled later by AdapteTaille).

#include "calculators/calobs/frmcalobs.h"

#include "calculators/calobs/boutonscalobs.h"

#include "lumenkit/controlfactory.h"
#include "lumenkit/lumenbutton.h"
#include "platform/twips.h"
#include "services/calendar/calendriercasesgardees.h"
#include "services/calendar/calendrierenreserve.h"
#include "services/window/adaptetaille.h"
#include "services/window/annonce.h"
#include "services/window/constructiondifferee.h"
#include "services/window/effetrelief.h"
#include "platform/twipsgeometry.h"

#include <QCalendarWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Design size of the window and its controls, in twips.
constexpr int kLargeurFenetre = 8400;
// A twip is 1/1440 inch: at 96 dots per inch, 15 to a pixel, 8400 by 7140 comes to 560 by 476
// pixels.
constexpr int kHauteurFenetre = 7140;

using tess::twips::Place;
using tess::twips::placer;
constexpr Place kLblDateConsultation{360, 240, 2400, 345};
constexpr Place kTxtDate{3000, 240, 1560, 345};
constexpr Place kLblDDR{360, 780, 7680, 300};
// Centred across the window: 8400 - 1560 - 5280 leaves 1560 on the right too. The month buttons
// stand 480 from either edge, since 7080 + 840 = 7920.
constexpr Place kCalendar{1560, 1200, 5280, 4680};
constexpr Place kCmdAv{480, 3240, 840, 480};
constexpr Place kCmdAp{7080, 3240, 840, 480};
// Lies over LblDDR, the calendar and the month buttons. They can share the space because
// afficheResultats hides that group when it shows Frame, and afficheChoix hides Frame.
constexpr Place kFrame{360, 780, 7680, 4980};
constexpr Place kCmdCalend{360, 6360, 1800, 435};
// Same order as LblCom. The second ends at 6780 + 1260 = 8040, level with Frame's right edge at
// 360 + 7680.
constexpr Place kLblCom[2]{{5220, 6420, 1320, 315}, {6780, 6420, 1260, 315}};
// Inside Frame.
constexpr Place kTxtDDR{240, 330, 7200, 315};
// Starts where TxtDDR ends, 330 + 315 = 645. The positions are fixed by hand, so a taller box
// means moving those below it, and the last must end within Frame's 4980: TxtDates ends at 4155 +
// 630 = 4785.
constexpr Place kTxtDebut{240, 645, 7200, 315};
constexpr Place kTxtTerme{240, 1020, 3000, 375};
constexpr Place kTxtConge{240, 1470, 7200, 315};
constexpr Place kTxtEchos{240, 1860, 7200, 900};
constexpr Place kTxtEx{240, 2820, 7200, 315};
constexpr Place kTxtExs{240, 3135, 7200, 630};
constexpr Place kTxtAge{240, 3840, 7200, 315};
constexpr Place kTxtDates{240, 4155, 7200, 630};

const QColor kJauneClair(255, 255, 192);
const QColor kRougeFonce(128, 0, 0);

constexpr int kTaillePoliceTextes = 9;

// A read-only box still lets the user select its text and reach it by Tab. The parent owns it.
QLineEdit* creeLigne(QWidget* parent, const char* nom, const QString& nomAccessible)
{
    auto* boite = new QLineEdit(parent);
    boite->setObjectName(QLatin1String(nom));
    boite->setAccessibleName(nomAccessible);
    boite->setReadOnly(true);
    boite->setFrame(false);
    return boite;
}

// For texts of several lines. With no wrapping and no scroll bars, lines too long or too many for
// the box are cut from view, so the heights in the table above must follow the number of lines.
QPlainTextEdit* creeBloc(QWidget* parent, const char* nom, const QString& nomAccessible)
{
    auto* boite = new QPlainTextEdit(parent);
    boite->setObjectName(QLatin1String(nom));
    boite->setAccessibleName(nomAccessible);
    boite->setReadOnly(true);
    boite->setFrameShape(QFrame::NoFrame);
    // Tab moves on to the next control, as the order set in placeTabOrder expects.
    boite->setTabChangesFocus(true);
    boite->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    boite->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    boite->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Below Qt's default of 4, which leaves more of the fixed height to the text.
    boite->document()->setDocumentMargin(1);
    return boite;
}

// Starts from the control's own font and palette, so whatever is not set here, such as the font
// family, is kept. Text and Base are the roles that editing boxes paint with; labels use
// WindowText and Window.
void styler(QWidget* w, bool gras, bool italique, bool souligne, const QColor& couleur = Qt::black)
{
    QFont font = w->font();
    font.setPointSize(kTaillePoliceTextes);
    font.setBold(gras);
    font.setItalic(italique);
    font.setUnderline(souligne);
    w->setFont(font);
    QPalette palette = w->palette();
    palette.setColor(QPalette::Text, couleur);
    palette.setColor(QPalette::Base, Qt::white);
    w->setPalette(palette);
}

LumenButton* creeBoutonMois(QWidget* parent, const char* nom, const QString& legende, const QString& nomAccessible)
{
    // "Flat": caption style without border.
    const Lumenkit::PropertyBag sac{{QStringLiteral("Caption"), legende},
                                    {QStringLiteral("Style"), int(Lumenkit::Etiquette)},
                                    {QStringLiteral("BorderStyle"), int(Lumenkit::None)},
                                    {QStringLiteral("FontBold"), true}};
    // The control is made from its type name and the property bag; the cast gives null if the
    // result is not a LumenButton.
    auto* bouton = qobject_cast<LumenButton*>(
        Lumenkit::createControl(QLatin1String(Lumenkit::LumenButtonTypeName), sac, parent));
    Q_ASSERT(bouton);
    bouton->setObjectName(QLatin1String(nom));
    // The caption is only a pair of arrows, so the accessible name and the tooltip say what the
    // button does.
    bouton->setAccessibleName(nomAccessible);
    bouton->setToolTip(nomAccessible);
    return bouton;
}

}  // namespace

// ---- Construction ------------------------------------------------------------

void FrmCalObs::createControls()
{
    // Only the controls needed at opening are made in this method; the result boxes are left to
    // m_resultats, set up at its end.
    LblDateConsultation = new QLabel(QStringLiteral("Date Consultation"), this);
    LblDateConsultation->setObjectName(QStringLiteral("LblDateConsultation"));
    LblDateConsultation->setAlignment(Qt::AlignCenter);
    LblDateConsultation->setFrameShape(QFrame::Box);
    // A label does not fill its background by default, so without this the black set below would
    // not show.
    LblDateConsultation->setAutoFillBackground(true);
    {
        QPalette p = LblDateConsultation->palette();
        p.setColor(QPalette::Window, Qt::black);
        p.setColor(QPalette::WindowText, kJauneClair);
        LblDateConsultation->setPalette(p);
        QFont f = LblDateConsultation->font();
        f.setBold(true);
        LblDateConsultation->setFont(f);
    }

    TxtDate = new QLabel(this);
    TxtDate->setObjectName(QStringLiteral("TxtDate"));
    TxtDate->setAccessibleDescription(QStringLiteral("Date de consultation"));  // the name reads the date
    TxtDate->setAlignment(Qt::AlignCenter);
    TxtDate->setFrameShape(QFrame::Box);
    TxtDate->setAutoFillBackground(true);
    TxtDate->setMouseTracking(true);
    // Gives the date its normal colours from the start; TxtDate must already exist.
    montreDateInversee(false);

    LblDDR = new QLabel(QStringLiteral("Date des dernières règles"), this);
    LblDDR->setObjectName(QStringLiteral("LblDDR"));
    LblDDR->setAlignment(Qt::AlignCenter);
    {
        QFont f = LblDDR->font();
        f.setBold(true);
        LblDDR->setFont(f);
    }

    Calendar = tess::nouveauCalendrier(this);
    Calendar->setObjectName(QStringLiteral("Calendar"));
    Calendar->setAccessibleName(QStringLiteral("Date des dernières règles"));
    // Month and day names are in French whatever the language of the system.
    Calendar->setLocale(QLocale(QLocale::French, QLocale::France));
    Calendar->setFirstDayOfWeek(Qt::Monday);
    Calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    Calendar->setGridVisible(true);
    // Days outside the range cannot be chosen, which keeps CalculCalendrier within the dates it
    // accepts. moisVoisin clamps to the same two limits.
    Calendar->setDateRange(premiereDdr(), derniereDdr());  // the year box follows it
    tess::annonceCalendrier(*Calendar);
    LblDDR->setBuddy(Calendar);

    // Named apart from the calendar's own arrows, which show a month and
    // choose no day.
    CmdAv = creeBoutonMois(this, "CmdAv", QStringLiteral("<<"),
                           QStringLiteral("Aller au premier jour du mois précédent"));
    CmdAp = creeBoutonMois(this, "CmdAp", QStringLiteral(">>"),
                           QStringLiteral("Aller au premier jour du mois suivant"));

    CmdCalend = new tess::calobs::BoutonBlanc(QStringLiteral("&Calendrier"), this);
    CmdCalend->setObjectName(QStringLiteral("CmdCalend"));
    CmdCalend->setToolTip(QStringLiteral("Nouvelle recherche"));
    CmdCalend->setCursor(Qt::PointingHandCursor);

    // The index ties these captions, the tooltips, kLblCom and LblCom_Click together: 1 closes the
    // window, 0 prints. Reordering one means reordering them all.
    const QString legendes[2] = {QStringLiteral("Imprimer"), QStringLiteral("Fermer")};
    const QString bulles[2] = {QStringLiteral("Imprime pour la patiente"),
                               QStringLiteral("Ferme et copie les résultats dans le presse-papier")};
    for (int i = 0; i < 2; ++i) {
        // Labels acting as buttons: a flat push button keeps them reachable
        // by the keyboard and announced as buttons.
        auto* etiquette = new tess::calobs::EtiquetteBouton(legendes[i], this);
        etiquette->setObjectName(QStringLiteral("LblCom(%1)").arg(i));
        etiquette->setToolTip(bulles[i]);
        // Lets eventFilter see moves with no button held, which is what raises the frame on hover.
        etiquette->setMouseTracking(true);
        LblCom[i] = etiquette;
    }

    // Made after the controls above, so Qt stacks it over them.
    m_relief = new tess::ReliefFrame(this);
    // Only registers the work: construitResultats runs later, when afficheResultats or the
    // deferred construction calls for it.
    m_resultats = new tess::ConstructionDifferee(*this, [this] { construitResultats(); });
}

// Placed where AdapteTaille would have put them, under the relief frame as
// if built before it, hidden and empty until a date is chosen.
void FrmCalObs::construitResultats()
{
    createResultTexts();
    placeResultTexts();
    // The positions just set are in design size, while the rest of the window was scaled in
    // Form_Load. Without factors nothing was scaled, and Frame keeps its design size as well.
    if (m_echelle) tess::AdapteControle(*Frame, *m_echelle);
    // A newer child goes on top, so Frame would otherwise cover the relief frame.
    Frame->stackUnder(m_relief);
    // If built before the window is first shown, Frame would otherwise appear along with it.
    Frame->hide();
    TxtTerme->hide();
    // The pass made in the constructor left out the boxes, which were still null, so the chain is
    // laid again with them in their place.
    placeTabOrder();
}

void FrmCalObs::createResultTexts()
{
    // Comes first, as it is the parent of the nine boxes, and a Frame that is not null tells the
    // other methods that they exist.
    Frame = new QGroupBox(QStringLiteral("CALENDRIER"), this);
    Frame->setObjectName(QStringLiteral("Frame"));
    // The selectors match the object name set just above, so renaming Frame loses the style; they
    // also keep the border off the boxes inside.
    Frame->setStyleSheet(QStringLiteral(
        "QGroupBox#Frame { background-color: white; border: 1px solid #808080; margin-top: 1ex;"
        " font-weight: bold; text-decoration: underline; }"
        "QGroupBox#Frame::title { subcontrol-origin: margin; left: 10px; padding: 0 4px;"
        " color: rgb(128, 128, 0); background-color: white; }"));

    TxtDDR = creeLigne(Frame, "TxtDDR", QStringLiteral("Date des dernières règles"));
    TxtDebut = creeLigne(Frame, "TxtDebut", QStringLiteral("Début de grossesse"));
    TxtTerme = creeLigne(Frame, "TxtTerme", QStringLiteral("Terme"));
    // The term alone gets back the border that creeLigne removes.
    TxtTerme->setFrame(true);
    TxtConge = creeLigne(Frame, "TxtConge", QStringLiteral("Congé maternité"));
    TxtEchos = creeBloc(Frame, "TxtEchos", QStringLiteral("Échographies"));
    TxtEx = creeLigne(Frame, "TxtEx", QStringLiteral("Examens facultatifs"));
    TxtExs = creeBloc(Frame, "TxtExs", QStringLiteral("Dates des examens facultatifs"));
    TxtAge = creeLigne(Frame, "TxtAge", QStringLiteral("Jour de la consultation"));
    TxtDates = creeBloc(Frame, "TxtDates", QStringLiteral("Âge de la grossesse"));

    // The three flags are bold, italic and underline, and the colour is black unless given: TxtAge
    // is bold and underlined, TxtConge italic in dark red.
    styler(TxtDDR, true, false, false);
    styler(TxtDebut, false, false, false, kRougeFonce);
    styler(TxtTerme, true, false, false);
    styler(TxtConge, false, true, false, kRougeFonce);
    styler(TxtEchos, false, false, false);
    styler(TxtEx, false, false, false);
    styler(TxtExs, false, false, false);
    styler(TxtAge, true, false, true);
    styler(TxtDates, false, false, false);
}

void FrmCalObs::placeControls()
{
    // Sets the design size only; Form_Load settles the opening size afterwards.
    resize(tess::twipsToPixels(kLargeurFenetre), tess::twipsToPixels(kHauteurFenetre));
    placer(LblDateConsultation, kLblDateConsultation);
    placer(TxtDate, kTxtDate);
    placer(LblDDR, kLblDDR);
    placer(Calendar, kCalendar);
    placer(CmdAv, kCmdAv);
    placer(CmdAp, kCmdAp);
    placer(CmdCalend, kCmdCalend);
    for (int i = 0; i < 2; ++i) placer(LblCom[i], kLblCom[i]);
}

void FrmCalObs::placeResultTexts()
{
    // Kept apart from placeControls, which runs in the constructor while these pointers are still
    // null.
    placer(Frame, kFrame);
    placer(TxtDDR, kTxtDDR);
    placer(TxtDebut, kTxtDebut);
    placer(TxtTerme, kTxtTerme);
    placer(TxtConge, kTxtConge);
    placer(TxtEchos, kTxtEchos);
    placer(TxtEx, kTxtEx);
    placer(TxtExs, kTxtExs);
    placer(TxtAge, kTxtAge);
    placer(TxtDates, kTxtDates);
}

void FrmCalObs::placeTabOrder()
{
    // Tab passes over hidden controls, so a single order serves both display states.
    QList<QWidget*> ordre{Calendar, CmdAv,  CmdAp, CmdCalend, TxtDDR, TxtDebut,  TxtTerme, TxtConge,
                          TxtEchos, TxtEx,  TxtExs, TxtAge,   TxtDates, LblCom[0], LblCom[1]};
    // In the constructor this takes out the nine boxes and Tab links the other six controls; once
    // the results are built, all fifteen stay.
    ordre.removeAll(nullptr);  // the results, until they are built
    // Each call puts the second control right after the first, so the pairs must be laid from the
    // first to the last to form one chain.
    for (int i = 1; i < ordre.size(); ++i) QWidget::setTabOrder(ordre[i - 1], ordre[i]);
}

