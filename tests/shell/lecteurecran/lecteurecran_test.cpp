// Every window of Orvane, opened and filled with a computed case as the
// practitioner would: each label and button it shows is read by a screen
// reader as shown, and Tab reaches only what is seen. A new window joins
// with one row of kFenetres.

#include "calculators/biologie/frmbio.h"
#include "calculators/calobs/fauxshell.h"
#include "calculators/calobs/frmcalobs.h"
#include "calculators/datecalc/frmdate.h"
#include "calculators/euro/frmeuro.h"
#include "calculators/imc/frmimc.h"
#include "calculators/isotretinoin/frmroac.h"
#include "calculators/peakflow/frmpf.h"
#include "calculators/ruffier/frmruffier.h"
#include "desk/notes/frmnotes.h"
#include "desk/postit/frmap.h"
#include "desk/postit/postitdesk.h"
#include "desk/postit/postitwindow.h"
#include "lumenkit/aboutbox.h"
#include "platform/scriptedplatform.h"
#include "services/calendar/frmcalend.h"
#include "services/database/depdbbuild.h"
#include "services/database/depdbsources.h"
#include "services/window/lecteurecran.h"
#include "shell/smallwindows/frmapro.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCalendarWidget>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWindow>

#include <functional>
#include <memory>

using tess::ScriptedPlatform;
using tess::calobs::test::FauxShell;

namespace {

// A fresh program folder, the scripted platform on a fixed day, a fake main
// window, and what the row opened.
struct Banc {
    QTemporaryDir dossier;
    ScriptedPlatform platform;
    // Built from platform, so it has to be declared after it.
    FauxShell shell{platform};
    // A QPointer becomes null when its object is deleted elsewhere, so the destructor does not
    // delete it a second time.
    std::vector<QPointer<QObject>> ouverts;  // deleted last first

    Banc()
    {
        platform.setProgramFolder(dossier.path());
        platform.setNow(QDateTime(QDate(2013, 2, 16), QTime(10, 20, 30)));
    }
    ~Banc()
    {
        // The body of the destructor runs before any member is destroyed: the windows go while the
        // platform, the shell and the folder still exist.
        for (auto it = ouverts.rbegin(); it != ouverts.rend(); ++it) delete it->data();
    }
    // A calculator or desk window, shown.
    template <typename T>
    T* calculatrice()
    {
        // For types built from the platform and the shell. Those with another constructor go
        // straight through garde() and are shown by their row.
        T* fenetre = garde(new T(platform, shell));
        fenetre->show();
        return fenetre;
    }
    template <typename T>
    T* garde(T* objet)
    {
        // From here on the bench deletes the object; the row that made it must not.
        ouverts.emplace_back(objet);
        return objet;
    }
    // The name is relative to the program folder, which is new and empty for each bench.
    void ecris(const QString& nom, const QByteArray& octets) const
    {
        QFile fichier(dossier.filePath(nom));
        if (fichier.open(QIODevice::WriteOnly)) fichier.write(octets);
    }
    // Puts Dep.db in the program folder, with the peak flow table and a single conversion,
    // Créatinine. Rows that need it call this before they build the window.
    void baseDep() const
    {
        const QString sources = QStringLiteral(TESS_DEPDB_SOURCES);
        QString erreur;
        const auto dep = tess::depdb::readPeakFlowSource(sources + QStringLiteral("/peak_flow.csv"), &erreur);
        tess::depdb::buildDatabase(dossier.filePath(QStringLiteral("Dep.db")), dep,
                                   {{QStringLiteral("Créatinine"), 88.4, 0.0113, 6, 12, 53, 106,
                                     QStringLiteral("mg/dl"), QStringLiteral("µmol/l")}});
    }
};

// Finds a child by object name and type, at any depth. The helpers below use the result unchecked,
// so a control renamed in a window must be renamed here too; the warning tells which one was not
// found.
template <typename T>
T* enfant(QWidget* fenetre, const char* nom)
{
    T* w = fenetre->findChild<T*>(QLatin1String(nom));
    if (!w) qWarning("absent : %s", nom);
    return w;
}

// Emits the button's signal directly, without a mouse event, so neither position nor focus plays a
// part.
void clic(QWidget* fenetre, const char* bouton) { emit enfant<LumenButton>(fenetre, bouton)->Click(); }

void repond(Banc& b, QWidget* fenetre, const char* bouton, const QString& reponse)
{
    // Queued before the click, because the window asks for its input while the click is being
    // handled.
    b.platform.queueInputAnswer(reponse);
    clic(fenetre, bouton);
}

void entreDate(QWidget* fenetre, const char* calendrier, const QDate& jour)
{
    auto* cal = enfant<QCalendarWidget>(fenetre, calendrier);
    // This only moves the selection. The day is activated, as by a user, when Return reaches the
    // view inside the calendar.
    cal->setSelectedDate(jour);
    auto* vue = cal->findChild<QAbstractItemView*>();
    vue->setFocus();
    QTest::keyClick(vue, Qt::Key_Return);
}

void tape(QWidget* fenetre, const char* boite, const QString& texte)
{
    auto* w = enfant<QWidget>(fenetre, boite);
    // The keys are sent one by one to the widget, so whatever the window does at each keystroke
    // happens here as well.
    w->setFocus();
    QTest::keyClicks(w, texte);
}

// Triggers the entry of the bar whose text is exactly the caption given; with no match nothing
// happens.
void menu(QWidget* fenetre, const QString& legende)
{
    for (QAction* action : enfant<QMenuBar>(fenetre, "MenuBar")->actions())
        if (action->text() == legende) action->trigger();
}

QWidget* biologie(Banc& b, const QString& page)
{
    // Before the window is built, so that the list can offer the Créatinine looked for below.
    b.baseDep();
    auto* f = b.calculatrice<FrmBio>();
    const auto trouves = enfant<QListWidget>(f, "Lst")->findItems(QStringLiteral("Créatinine"), Qt::MatchExactly);
    if (!trouves.isEmpty()) enfant<QListWidget>(f, "Lst")->setCurrentItem(trouves.front());
    tape(f, "TxtAS", QStringLiteral("10"));
    // The conversion is filled in first, then the page is changed; an empty page stays on the one
    // the window opens with.
    if (!page.isEmpty()) menu(f, page);
    // This page has fields of its own, so they are filled when it is the one asked for.
    if (page == QStringLiteral("Formule de COCKROFT et GAULT")) {
        enfant<QRadioButton>(f, "OptH")->click();
        tape(f, "TxtA", QStringLiteral("60"));
        tape(f, "TxtP", QStringLiteral("70"));
        tape(f, "TxtC", QStringLiteral("10"));
    }
    return f;
}

// One row of the table: the name shown in the test results, and a function that opens the window
// in the bench, fills it and returns the widget to examine. That widget may differ from the object
// the bench keeps.
struct Fenetre {
    const char* nom;
    std::function<QWidget*(Banc&)> ouvreEtRemplit;
};

// The functions capture nothing and keep their state in the bench they receive, so the same row
// can serve both tests.
const Fenetre kFenetres[] = {
    {"biologie, conversion", [](Banc& b) { return biologie(b, {}); }},
    {"biologie, constantes respiratoires",
     [](Banc& b) { return biologie(b, QStringLiteral("Constantes respiratoires")); }},
    {"biologie, clairance", [](Banc& b) { return biologie(b, QStringLiteral("Formule de COCKROFT et GAULT")); }},
    {"indice de masse corporelle",
     [](Banc& b) -> QWidget* {
         auto* f = b.calculatrice<frmIMC>();
         enfant<QScrollBar>(f, "hsbpoids")->setValue(95);
         enfant<QScrollBar>(f, "hsbtaille")->setValue(170);
         clic(f, "cmdCalcul");
         return f;
     }},
    {"Ruffier-Dickson",
     [](Banc& b) -> QWidget* {
         auto* f = b.calculatrice<frmRuffier>();
         // Each call queues one answer and clicks, so the three values cannot be mixed up between
         // the buttons.
         repond(b, f, "CmdP1", QStringLiteral("17"));
         repond(b, f, "CmdP2", QStringLiteral("30"));
         repond(b, f, "CmdP3", QStringLiteral("20"));
         return f;
     }},
    {"calcul de dates",
     [](Banc& b) -> QWidget* {
         auto* f = b.calculatrice<FrmDate>();
         enfant<QPushButton>(f, "LblDate1")->click();
         entreDate(f, "Cal1", QDate(2013, 1, 1));
         // The two dates are 31 + 28 = 59 days apart, 2013 not being a leap year.
         entreDate(f, "Cal2", QDate(2013, 3, 1));
         return f;
     }},
    {"débit expiratoire de pointe",
     [](Banc& b) -> QWidget* {
         b.baseDep();
         auto* f = b.calculatrice<FrmPF>();
         repond(b, f, "CcmdDEP", QStringLiteral("450"));
         return f;
     }},
    {"euro",
     [](Banc& b) -> QWidget* {
         auto* f = b.calculatrice<FrmEuro>();
         // Typed with a decimal comma, as on a French keyboard.
         tape(f, "TxtEuro", QStringLiteral("100,5"));
         return f;
     }},
    {"isotrétinoïne",
     [](Banc& b) -> QWidget* {
         auto* f = b.calculatrice<FrmRoAc>();
         repond(b, f, "CmdP", QStringLiteral("65"));
         repond(b, f, "CmdDT", QStringLiteral("120"));
         repond(b, f, "CmdDq", QStringLiteral("0,7"));
         return f;
     }},
    {"calendrier de grossesse",
     [](Banc& b) -> QWidget* {
         auto* f = b.calculatrice<FrmCalObs>();
         entreDate(f, "Calendar", QDate(2013, 1, 1));
         return f;
     }},
    {"calendrier du mois",
     [](Banc& b) -> QWidget* {
         // Takes the platform alone, so calculatrice() cannot build it.
         auto* f = b.garde(new FrmCalend(b.platform));
         f->show();
         return f;
     }},
    {"notes personnelles",
     [](Banc& b) -> QWidget* {
         auto* f = b.calculatrice<frmNotes>();
         b.platform.queueInputAnswer(QStringLiteral("Vaccins"));
         clic(f, "CmdNew");
         tape(f, "TxtComments", QStringLiteral("Rappel DTP a 25 ans"));
         return f;
     }},
    {"Post-It",
     [](Banc& b) -> QWidget* {
         // Three records, the first with a date and a text, the other two blank. The file has to
         // be there before loadFirstNote().
         b.ecris(QStringLiteral("Post-It.txt"), "\"21/06/2024\",\"rappeler le patient\"\r\n,\"\"\r\n,\"\"\r\n");
         auto* bureau = b.garde(new tess::postit::PostItDesk(b.platform));
         bureau->loadFirstNote();
         bureau->launch();
         // The note is what gets examined, while the desk is what the bench deletes.
         return bureau->note(0);
     }},
    {"à propos des Post-It",
     [](Banc& b) -> QWidget* {
         QPixmap image(32, 32);
         image.fill(Qt::yellow);
         auto* f = b.garde(new tess::postit::FrmAP(image));
         f->show();
         return f;
     }},
    {"à propos d'Orvane",
     [](Banc& b) -> QWidget* {
         auto* f = b.garde(new FrmApro(b.platform, false, {3, 1, 4}));
         f->show();
         return f;
     }},
    {"à propos de LumenButton",
     [](Banc& b) -> QWidget* {
         auto* f = b.garde(new FrmAbout());
         f->show();
         return f;
     }},
};

}  // namespace

// Every row of either test gets a bench of its own: init() builds it, and cleanup() destroys it
// with its windows even after a failure, so nothing carries over to the next row.
class LecteurEcranTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_banc = std::make_unique<Banc>(); }
    void cleanup() { m_banc.reset(); }

    // Qt Test does not run a slot whose name ends in _data as a test. The two real data slots
    // below call this one, so both tests go through the same windows.
    void chaqueFenetre_data();
    void lecteurLitCeQueMontreLaFenetre_data() { chaqueFenetre_data(); }
    void lecteurLitCeQueMontreLaFenetre();
    void tabNAtteintQueLeVisible_data() { chaqueFenetre_data(); }
    void tabNAtteintQueLeVisible();

private:
    QWidget* ouvre();
    std::unique_ptr<Banc> m_banc;
};

void LecteurEcranTest::chaqueFenetre_data()
{
    // The column holds an index into kFenetres, a type Qt Test can store as it is.
    QTest::addColumn<int>("rangee");
    for (int i = 0; i < int(std::size(kFenetres)); ++i) QTest::newRow(kFenetres[i].nom) << i;
}

QWidget* LecteurEcranTest::ouvre()
{
    // Reads the current row, so ouvre() works only when called from a running test.
    QFETCH(int, rangee);
    return tess::test::montreEtActive(kFenetres[rangee].ouvreEtRemplit(*m_banc));
}

void LecteurEcranTest::lecteurLitCeQueMontreLaFenetre()
{
    QWidget* fenetre = ouvre();
    QVERIFY(fenetre);
    // Gathers all the faults of the window before failing, one to a line, so that a single run
    // shows them together.
    const QStringList fautes = tess::test::nonLus(*fenetre);
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QLatin1Char('\n'))));
}

void LecteurEcranTest::tabNAtteintQueLeVisible()
{
    QWidget* fenetre = ouvre();
    QVERIFY(fenetre);
    // Works on a freshly opened window like the other test, so the focus left there has no
    // influence here.
    const QStringList fautes = tess::test::tabHorsDeVue(*fenetre);
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QLatin1Char('\n'))));
}

QTEST_MAIN(LecteurEcranTest)
#include "lecteurecran_test.moc"
