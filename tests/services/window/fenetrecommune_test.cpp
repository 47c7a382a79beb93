// The helpers every window shares: Escape and F1 as each kind of window
// installs them, the opening size and place, and a calculator's leaving.

#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include "platform/scriptedplatform.h"
#include "services/window/adaptetaille.h"
#include "services/window/fenetrecommune.h"
#include "tests/calculators/calobs/fauxshell.h"

namespace {

// A control that takes every key itself, as a list or a text box does with
// its own keys.
class ControleGardeTouches : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // An accepted key event goes no further, so the parent window does not get it. The row
    // "touches prises par le contrôle" rests on this: Escape must then leave the window open.
    void keyPressEvent(QKeyEvent* e) override { e->accept(); }
};

// The ways touches() installs the keys: with no help topic, with the fixed topic 203, with a topic
// read from a variable, and with topic 204 plus an Escape action that replaces closing.
enum class Sorte { SansAide, SujetFixe, SujetSelonLaPage, EchapPropre };
// The widget that receives the key: the window itself, a text box that lets Escape and F1 climb to
// its parent, or the control that keeps them.
enum class Cible { Fenetre, BoiteDeTexte, ControleGardeTouches };

// Shows `w` and makes it the active window, as a click on it would.
bool active(QWidget& w)
{
    // The order matters: windowHandle() has a window to return once the widget has been shown, and
    // requestActivate() only asks the window system, which answers later. Hence the two waits; the
    // result is false when either runs out of time.
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) return false;
    w.windowHandle()->requestActivate();
    return QTest::qWaitFor([&w] { return QGuiApplication::focusWindow() == w.windowHandle(); });
}

}  // namespace

// These macros specialise a Qt template and must stand at global scope, so they come after the
// anonymous namespace is closed.
Q_DECLARE_METATYPE(Sorte)
Q_DECLARE_METATYPE(Cible)

class FenetreCommuneTest : public QObject {
    Q_OBJECT
private slots:
    void touches_data()
    {
        QTest::addColumn<Sorte>("sorte");
        QTest::addColumn<Cible>("cible");
        QTest::addColumn<int>("touche");
        QTest::addColumn<int>("modificateurs");
        QTest::addColumn<bool>("fermee");
        QTest::addColumn<int>("sujetMontre");  // 0: no help shown
        QTest::addColumn<bool>("echapPropre");

        // QTest checks the type of each value streamed into a row against its column, so the key
        // and modifier enumerators are turned into int first.
        const int sans = Qt::NoModifier;
        const int esc = Qt::Key_Escape;
        const int f1 = Qt::Key_F1;
        const auto F = Cible::Fenetre;
        QTest::newRow("sans aide : Echap ferme") << Sorte::SansAide << F << esc << sans << true << 0 << false;
        QTest::newRow("sans aide : F1 ne montre rien") << Sorte::SansAide << F << f1 << sans << false << 0 << false;
        QTest::newRow("sujet fixe : F1 montre le sujet") << Sorte::SujetFixe << F << f1 << sans << false << 203 << false;
        QTest::newRow("sujet fixe : Echap depuis une boîte de texte")
            << Sorte::SujetFixe << Cible::BoiteDeTexte << esc << sans << true << 0 << false;
        QTest::newRow("sujet fixe : F1 depuis une boîte de texte")
            << Sorte::SujetFixe << Cible::BoiteDeTexte << f1 << sans << false << 203 << false;
        // The helper acts on the bare key alone: with Shift or Ctrl held, F1 shows no help and
        // Escape does not close the window.
        QTest::newRow("sujet fixe : Maj+F1 laissé") << Sorte::SujetFixe << F << f1 << int(Qt::ShiftModifier) << false << 0 << false;
        QTest::newRow("sujet fixe : Ctrl+Echap laissé")
            << Sorte::SujetFixe << F << esc << int(Qt::ControlModifier) << false << 0 << false;
        QTest::newRow("sujet fixe : touches prises par le contrôle")
            << Sorte::SujetFixe << Cible::ControleGardeTouches << esc << sans << false << 0 << false;
        QTest::newRow("sujet selon la page : F1 montre celui de la page")
            << Sorte::SujetSelonLaPage << F << f1 << sans << false << 53 << false;
        // An Escape action given by the window takes the place of closing: the action runs and the
        // window stays open.
        QTest::newRow("Echap propre : fait son action sans fermer")
            << Sorte::EchapPropre << F << esc << sans << false << 0 << true;
        QTest::newRow("Echap propre : F1 montre le sujet") << Sorte::EchapPropre << F << f1 << sans << false << 204 << false;
    }

    void touches()
    {
        QFETCH(Sorte, sorte);
        QFETCH(Cible, cible);
        QFETCH(int, touche);
        QFETCH(int, modificateurs);
        QFETCH(bool, fermee);
        QFETCH(int, sujetMontre);
        QFETCH(bool, echapPropre);

        tess::ScriptedPlatform platform;
        QWidget fenetre;
        auto* boite = new QLineEdit(&fenetre);
        auto* gardeTouches = new ControleGardeTouches(&fenetre);
        // Starts at 52 and becomes 53 once the keys are installed, so a topic read too early would
        // show 52 and fail the row.
        int page = 52;
        bool echapFait = false;
        switch (sorte) {
        case Sorte::SansAide: tess::installeTouchesFenetre(fenetre, platform); break;
        case Sorte::SujetFixe: tess::installeTouchesFenetre(fenetre, platform, [] { return 203; }); break;
        case Sorte::SujetSelonLaPage:
            tess::installeTouchesFenetre(fenetre, platform, [&page] { return page; });
            page = 53;  // the topic is the one of the page shown when F1 is pressed
            break;
        case Sorte::EchapPropre:
            tess::installeTouchesFenetre(fenetre, platform, [] { return 204; }, [&echapFait] { echapFait = true; });
            break;
        }
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        // The casts give the branches of the conditional a common type, since QLineEdit and
        // ControleGardeTouches convert to QWidget but not to each other.
        QWidget* recoit = cible == Cible::BoiteDeTexte ? static_cast<QWidget*>(boite)
                          : cible == Cible::ControleGardeTouches ? static_cast<QWidget*>(gardeTouches)
                                                                 : &fenetre;

        // The event is sent straight to the chosen widget, whether or not it has the focus. If
        // that widget ignores the key, Qt passes it on to the parent, which is how the window
        // hears of a key typed in the text box.
        QTest::keyClick(recoit, Qt::Key(touche), Qt::KeyboardModifiers(modificateurs));

        // The window was exposed just before, so being hidden now can only come from the key.
        QCOMPARE(!fenetre.isVisible(), fermee);
        QCOMPARE(echapFait, echapPropre);
        if (sujetMontre == 0) {
            QVERIFY(platform.helpShown().empty());
        } else {
            // A failed QCOMPARE leaves the function, so front() below is not reached on an empty
            // record.
            QCOMPARE(platform.helpShown().size(), std::size_t(1));
            const auto& aide = platform.helpShown().front();
            QCOMPARE(aide.kind, tess::ScriptedPlatform::HelpRecord::Topic);
            QCOMPARE(aide.book, QStringLiteral("Aide_Orvane"));
            QCOMPARE(aide.topic, sujetMontre);
        }
    }

    // The window's Form_Activate runs at its first activation and on each
    // return from another window, not when its own dialogue closes.
    void activation()
    {
        QWidget fenetre;
        int activations = 0;
        // Installed before the window is first shown, so that the first activation is counted too.
        tess::surActivation(fenetre, [&activations] { ++activations; });
        QVERIFY(active(fenetre));
        QCOMPARE(activations, 1);

        // Being a child of fenetre is what makes this its own dialogue; `autre`, further down, has
        // no parent and counts as another window. Returning from the first leaves the count at 1,
        // returning from the second makes it 2.
        QDialog boite(&fenetre);
        QVERIFY(active(boite));
        boite.hide();
        QVERIFY(active(fenetre));
        QCOMPARE(activations, 1);

        QWidget autre;
        QVERIFY(active(autre));
        QVERIFY(active(fenetre));
        QCOMPARE(activations, 2);
    }

    void ouverture_data()
    {
        // With the option at 1 the window keeps its drawn size and no scaling factors come back;
        // with 0 it is scaled and the factors are returned for the caller.
        QTest::addColumn<int>("tailleReduite");
        QTest::addColumn<bool>("miseALEchelle");
        QTest::newRow("option de taille réduite : taille dessinée") << 1 << false;
        QTest::newRow("sans l'option : à l'échelle de l'écran") << 0 << true;
    }

    void ouverture()
    {
        QFETCH(int, tailleReduite);
        QFETCH(bool, miseALEchelle);
        tess::ScriptedPlatform platform;
        tess::calobs::test::FauxShell shell(platform);
        shell.reglages.ReducedSize = tailleReduite;
        QWidget fenetre;
        fenetre.resize(400, 300);

        // The size is fixed before the window is centred, because the place is worked out from it:
        // centring first would leave a scaled window off centre.
        const std::optional<tess::ScalingFactors> facteurs = tess::fixeTailleOuverture(fenetre, shell);
        tess::centreSurEcran(fenetre);

        QCOMPARE(facteurs.has_value(), miseALEchelle);
        QWidget temoin;  // what AdapteTaille alone makes of the same window
        temoin.resize(400, 300);
        tess::ScalingFactors facteursTemoin;
        // The scaled size depends on the screen the test runs on, so it is taken from a second
        // window rather than written as a number. Without scaling the witness stays at 400 x 300.
        if (miseALEchelle) tess::AdapteTaille(temoin, facteursTemoin);
        const QSize attendue = temoin.size();
        QCOMPARE(fenetre.size(), attendue);
        // Minimum and maximum both equal to the size: the user cannot resize the window.
        QCOMPARE(fenetre.minimumSize(), attendue);
        QCOMPARE(fenetre.maximumSize(), attendue);
        const QRect libre = QGuiApplication::primaryScreen()->availableGeometry();
        // Example with a free area of 1920 x 1040 at the origin and a window of 400 x 300: the
        // centres are (959, 519) and (199, 149), so the window goes to (760, 370), with 760 pixels
        // free on either side.
        QCOMPARE(fenetre.pos(), libre.center() - fenetre.rect().center());
    }

    void quitteCalculatrice_data()
    {
        QTest::addColumn<bool>("principaleNormale");
        QTest::newRow("fenêtre principale normale : remontrée") << true;
        QTest::newRow("fenêtre principale dans la zone de notification : laissée") << false;
    }

    void quitteCalculatrice()
    {
        QFETCH(bool, principaleNormale);
        tess::ScriptedPlatform platform;
        tess::calobs::test::FauxShell shell(platform);
        shell.principaleNormale = principaleNormale;
        QWidget fenetre;
        fenetre.show();
        tess::quitteCalculatrice(fenetre, shell);
        // The calculator is minimised, not closed, in both rows; its own state does not depend on
        // that of the main window.
        QVERIFY(fenetre.windowState() & Qt::WindowMinimized);
        // A counter rather than a flag, so showing the main window twice would fail as well.
        QCOMPARE(shell.principaleMontree, principaleNormale ? 1 : 0);
    }
};

QTEST_MAIN(FenetreCommuneTest)
#include "fenetrecommune_test.moc"
