// A text's colour on a page: whether the control takes it from its page or
// gets a palette of its own, it shows the colour asked for, and the darker
// one when disabled, in every state of the window.
#include "score/window/couleurs.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <functional>

using namespace tess::score;
using namespace tess::score::couleurs;

namespace {

using Peinture = std::function<void(QWidget*)>;

void verifieTexte(const QWidget& w, ColorRef texte)
{
    const QPalette p = w.palette();
    QCOMPARE(p.color(QPalette::Active, QPalette::WindowText), couleur(texte));
    QCOMPARE(p.color(QPalette::Inactive, QPalette::WindowText), couleur(texte));
    QCOMPARE(p.color(QPalette::Disabled, QPalette::WindowText), couleur(texte).darker(130));
}

}  // namespace

class TestCouleurs : public QObject {
    Q_OBJECT

private slots:
    void couleurDuTexte_data()
    {
        QTest::addColumn<Peinture>("peinture");
        QTest::addColumn<ColorRef>("texte");
        const Peinture page = [](QWidget* w) { peintPage(w, kPageInsuffisance, kBlanc); };
        const Peinture panneau = [](QWidget* w) { peint(w, kPageInsuffisance, kBlanc); };
        QTest::newRow("page, sa couleur") << page << kBlanc;
        QTest::newRow("page, une autre couleur") << page << kJaunePale;
        // A panel gives the same colour when disabled: the control needs
        // its own darker one.
        QTest::newRow("panneau, sa couleur") << panneau << kBlanc;
        QTest::newRow("panneau, une autre couleur") << panneau << kRouge;
    }

    void couleurDuTexte()
    {
        QFETCH(Peinture, peinture);
        QFETCH(ColorRef, texte);
        QFrame page;
        peinture(&page);
        QLabel libelle(QStringLiteral("Age"), &page);
        QCheckBox coche(QStringLiteral("Diabète"), &page);
        QRadioButton option(QStringLiteral("Homme"), &page);
        for (QWidget* w : std::initializer_list<QWidget*>{&libelle, &coche, &option}) {
            couleurTexte(w, texte);
            verifieTexte(*w, texte);
            // Disabled, it is drawn in the darker colour.
            w->setEnabled(false);
            QCOMPARE(w->palette().color(w->palette().currentColorGroup(), QPalette::WindowText),
                     couleur(texte).darker(130));
        }
    }

    // A control set to another colour, then back to its page's: the page's.
    void retourALaCouleurDeLaPage()
    {
        QFrame page;
        peintPage(&page, kPageFramingham, kBlanc);
        QLabel libelle(QStringLiteral("Tabac"), &page);
        couleurTexte(&libelle, kRouge);
        couleurTexte(&libelle, kBlanc);
        verifieTexte(libelle, kBlanc);
    }
};

QTEST_MAIN(TestCouleurs)
#include "couleurs_test.moc"
