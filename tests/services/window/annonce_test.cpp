// A value label is read "<field> : <value>" whatever sets its text and
// whenever its interface was first asked for; a button by its caption.

#include "lumenkit/lumenbutton.h"
#include "services/window/annonce.h"
#include "services/window/controlescalcul.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {
// The name a screen reader would speak. The first query creates the widget's accessible interface,
// which Qt keeps, so when nom is first called matters to the tests.
QString nom(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); }
QString description(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description); }
}  // namespace

class AnnonceTest : public QObject {
    Q_OBJECT

private slots:
    void valeurLueAvecSonChamp_data()
    {
        QTest::addColumn<QString>("depart");     // text at construction
        QTest::addColumn<bool>("dejaDemande");   // a reader asked before
        QTest::newRow("vide") << QString() << false;
        QTest::newRow("texte à la construction") << QStringLiteral("Résultat") << false;
        QTest::newRow("lecteur déjà passé") << QStringLiteral("Résultat") << true;
    }
    void valeurLueAvecSonChamp()
    {
        QFETCH(QString, depart);
        QFETCH(bool, dejaDemande);
        QWidget fenetre;
        auto* label = new QLabel(depart, &fenetre);
        // Creates the interface before annonceValeur runs, so the names read later show that the
        // announcement also reaches a label already queried.
        if (dejaDemande) QCOMPARE(nom(label), depart);
        tess::annonceValeur(*label, QStringLiteral("Clairance"), QStringLiteral("ml / minute"));
        // The text changes after annonceValeur with no further call, so the name must be worked
        // out from the label's current text.
        label->setText(QStringLiteral("78,46"));
        QCOMPARE(nom(label), QStringLiteral("Clairance : 78,46 ml / minute"));
        // Markup is left out of the name: the tags go and only 80 is read.
        label->setText(QStringLiteral("<b>80</b>"));
        QCOMPARE(nom(label), QStringLiteral("Clairance : 80 ml / minute"));
        label->clear();
        // With no text, the separator and unit go too, leaving the field alone.
        QCOMPARE(nom(label), QStringLiteral("Clairance"));
    }

    // Before any result a label may show its field's name ("Catégorie"):
    // read once, without the unit, as it is shown.
    void valeurQuiMontreSonChamp()
    {
        QWidget fenetre;
        auto* label = new QLabel(QStringLiteral("Catégorie"), &fenetre);
        tess::annonceValeur(*label, QStringLiteral("Catégorie"), QStringLiteral("points"));
        QCOMPARE(nom(label), QStringLiteral("Catégorie"));
        label->setText(QStringLiteral("Bon"));
        QCOMPARE(nom(label), QStringLiteral("Catégorie : Bon points"));
        // The comparison with the field is made on the text without its tags.
        label->setText(QStringLiteral("<b>Catégorie</b>"));
        QCOMPARE(nom(label), QStringLiteral("Catégorie"));

        // The text standing before a result is read as the field alone too.
        auto* indice = new QLabel(QStringLiteral("Indice RD"), &fenetre);
        // The fourth argument is the text standing before a result. The empty unit adds nothing
        // after the value, not even a space.
        tess::annonceValeur(*indice, QStringLiteral("Indice de Ruffier Dickson"), {}, QStringLiteral("Indice RD"));
        QCOMPARE(nom(indice), QStringLiteral("Indice de Ruffier Dickson"));
        indice->setText(QStringLiteral("4,75"));
        QCOMPARE(nom(indice), QStringLiteral("Indice de Ruffier Dickson : 4,75"));
    }

    void boutonLuParSaLegende()
    {
        QWidget fenetre;
        LumenButton* bouton = tess::creeBoutonLegende(&fenetre, "CcmdDEP", QStringLiteral("Valeur du DEP mesuré ..."),
                                                      QStringLiteral("Valeur du DEP mesuré"));
        // The caption set later becomes the name, without the & that marks the shortcut; the last
        // argument of creeBoutonLegende stays as the description.
        bouton->setCaption(QStringLiteral("&Nouvelle mesure ?"));
        QCOMPARE(nom(bouton), QStringLiteral("Nouvelle mesure ?"));
        QCOMPARE(description(bouton), QStringLiteral("Valeur du DEP mesuré"));
        auto* date = new QPushButton(QStringLiteral("Départ"), &fenetre);
        tess::annonceBouton(*date, QStringLiteral("Date de départ"));
        date->setText(QStringLiteral("16/02/2013"));
        // The name given to annonceBouton yields to the date shown as caption, while for the bare
        // arrow below it is what gets read.
        QCOMPARE(nom(date), QStringLiteral("16/02/2013"));
        auto* fleche = new QPushButton(QStringLiteral("<"), &fenetre);
        tess::annonceBouton(*fleche, QStringLiteral("Mois précédent"));
        QCOMPARE(nom(fleche), QStringLiteral("Mois précédent"));
    }
};

QTEST_MAIN(AnnonceTest)
#include "annonce_test.moc"
