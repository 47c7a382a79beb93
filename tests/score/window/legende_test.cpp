// The pages' captions measure their text once: each must ask the layout for
// exactly the sizes a QLabel set the same way asks for, before and after a
// change of its text, font or minimum size, and a caption QLabel lays out
// otherwise (wrapped, rich, selectable, framed...) is left to QLabel.
#include "score/window/legende.h"

#include <QFrame>
#include <QLabel>
#include <QTest>

#include <functional>

using namespace tess::score;

namespace {

using Reglage = std::function<void(QLabel&)>;

// Starts from the application's default font; a taille of 0 keeps that font's own size, so a row
// can change weight or slant alone.
QFont police(bool gras, bool italique, qreal taille = 0)
{
    QFont f;
    f.setBold(gras);
    f.setItalic(italique);
    if (taille > 0) f.setPointSizeF(taille);
    return f;
}

// A plain label and a caption side by side, set the same way.
struct Paire {
    // Declared before the two labels because they are created as its children: it must be built
    // first, and it deletes them when the pair goes away.
    QFrame page;
    QLabel* temoin;
    Legende* legende;

    Paire(const QString& texte, const Reglage& regle)
        : temoin(new QLabel(texte, &page)), legende(new Legende(texte, &page))
    {
        // The setting reaches both labels through a QLabel reference, so the QLabel setters run on
        // the caption too. Legende has to notice a change made that way, not only one made through
        // its own type.
        regle(*temoin);
        regle(*legende);
    }

    // A failed QCOMPARE returns from this function only: the test is marked as failed, but the
    // caller carries on with its next step.
    void compare() const
    {
        QCOMPARE(legende->sizeHint(), temoin->sizeHint());
        QCOMPARE(legende->minimumSizeHint(), temoin->minimumSizeHint());
    }
};

}  // namespace

// Builds a plain QLabel and a Legende in a Paire, applies the same setting to both and compares
// their two size hints. QLabel is the reference throughout, so no pixel size is written down and
// the rows hold whatever font or style is in use. The first test measures after the setting, the
// second measures, changes the labels and measures again.
class TestLegende : public QObject {
    Q_OBJECT

private slots:
    void commeUnLibelleOrdinaire_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<Reglage>("regle");
        // Given the type Reglage, not left as a bare lambda, because Qt Test wants the type
        // streamed into a row to be that of its column; the other rows wrap their lambdas for the
        // same reason.
        const Reglage rien = [](QLabel&) {};
        QTest::newRow("libellé") << QStringLiteral("Tranche d'âge") << rien;
        QTest::newRow("espaces doubles") << QStringLiteral("Age (homme > 50  ; femme > 60  ou ménopausée)") << rien;
        QTest::newRow("gras souligné") << QStringLiteral("Risques modifiables") << Reglage([](QLabel& l) {
            QFont f = police(true, false);
            f.setUnderline(true);
            l.setFont(f);
        });
        QTest::newRow("italique plus petit") << QStringLiteral("Traitement médicamenteux")
                                             << Reglage([](QLabel& l) { l.setFont(police(false, true, 8)); });
        QTest::newRow("grand") << QStringLiteral("Score") << Reglage([](QLabel& l) { l.setFont(police(true, false, 14)); });
        QTest::newRow("largeur minimale") << QStringLiteral("RAZ") << Reglage([](QLabel& l) { l.setMinimumWidth(120); });
        // The counterpart of the row above: there a short text gets a large minimum, here a long
        // text gets a minimum of only 20.
        QTest::newRow("largeur minimale étroite")
            << QStringLiteral("Risque cardio-vasculaire à 10 ans") << Reglage([](QLabel& l) { l.setMinimumWidth(20); });
        QTest::newRow("hauteur minimale") << QStringLiteral("HDL") << Reglage([](QLabel& l) { l.setMinimumHeight(40); });
        // Four different margins add 3 + 7 = 10 to the width and 2 + 5 = 7 to the height, so
        // margins counted on the wrong axis would give another size.
        QTest::newRow("marges") << QStringLiteral("Tabac")
                                << Reglage([](QLabel& l) { l.setContentsMargins(3, 2, 7, 5); });
        QTest::newRow("à droite") << QStringLiteral("Diabète") << Reglage([](QLabel& l) { l.setAlignment(Qt::AlignRight); });
        QTest::newRow("centré") << QStringLiteral("Valvulopathie")
                                << Reglage([](QLabel& l) { l.setAlignment(Qt::AlignCenter); });
        QTest::newRow("en bas") << QStringLiteral("PAS (mm Hg)") << Reglage([](QLabel& l) { l.setAlignment(Qt::AlignBottom); });
        QTest::newRow("de droite à gauche")
            << QStringLiteral("Age") << Reglage([](QLabel& l) { l.setLayoutDirection(Qt::RightToLeft); });
        // Here the direction comes from the text itself, while in the row above it comes from the
        // widget and the text is Latin.
        QTest::newRow("texte hébreu") << QString::fromUtf8("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d") << rien;
        QTest::newRow("tabulation") << QStringLiteral("BMI\t(kg/m²)") << rien;
        QTest::newRow("deux lignes") << QStringLiteral("Score\nrecalibré") << rien;
        // The tags count as ordinary characters because the format is forced to plain text; in the
        // row "riche" the format is left automatic and QLabel takes similar tags as markup.
        QTest::newRow("texte seul") << QStringLiteral("<b>gras</b>")
                                    << Reglage([](QLabel& l) { l.setTextFormat(Qt::PlainText); });
        // Left to QLabel.
        QTest::newRow("riche") << QStringLiteral("<b>Total</b> des points") << rien;
        QTest::newRow("à la ligne") << QStringLiteral("Risque cardio-vasculaire à 10 ans")
                                    << Reglage([](QLabel& l) { l.setWordWrap(true); });
        QTest::newRow("sélectionnable") << QStringLiteral("12 %") << Reglage([](QLabel& l) {
            l.setTextInteractionFlags(Qt::TextSelectableByMouse);
        });
        QTest::newRow("cadre") << QStringLiteral("0,35") << Reglage([](QLabel& l) { l.setFrameShape(QFrame::Box); });
        QTest::newRow("retrait") << QStringLiteral("Age") << Reglage([](QLabel& l) { l.setIndent(6); });
        QTest::newRow("marge") << QStringLiteral("Age") << Reglage([](QLabel& l) { l.setMargin(4); });
        // QLabel treats & as a shortcut mark only when it has a buddy. The parent serves as one
        // because the row needs just some widget there.
        QTest::newRow("raccourci") << QStringLiteral("&Age") << Reglage([](QLabel& l) { l.setBuddy(l.parentWidget()); });
        QTest::newRow("vide") << QString() << rien;
    }

    void commeUnLibelleOrdinaire()
    {
        QFETCH(QString, texte);
        QFETCH(Reglage, regle);
        Paire paire(texte, regle);
        paire.compare();
    }

    // Once measured, a caption whose text, font, margins or alignment
    // change is measured again, as QLabel is; a new minimum size alone
    // keeps the size measured, as QLabel does.
    void changeApresLaMesure_data()
    {
        QTest::addColumn<Reglage>("change");
        QTest::newRow("texte") << Reglage([](QLabel& l) { l.setText(QStringLiteral("Cholestérol total (g/l)")); });
        QTest::newRow("police") << Reglage([](QLabel& l) { l.setFont(police(true, false, 13)); });
        // Both labels have the same parent, so the first call already changes the font of the two
        // and the second sets the same font again. The caption must follow a font it inherits, not
        // only one set on it.
        QTest::newRow("police du parent") << Reglage([](QLabel& l) { l.parentWidget()->setFont(police(false, true, 12)); });
        QTest::newRow("largeur minimale") << Reglage([](QLabel& l) { l.setMinimumWidth(300); });
        QTest::newRow("marges") << Reglage([](QLabel& l) { l.setContentsMargins(0, 9, 0, 9); });
        QTest::newRow("alignement") << Reglage([](QLabel& l) { l.setAlignment(Qt::AlignRight | Qt::AlignBottom); });
        // Moves an already measured caption into a form left to QLabel, so the size kept from
        // before must no longer be given.
        QTest::newRow("à la ligne") << Reglage([](QLabel& l) { l.setWordWrap(true); });
    }

    void changeApresLaMesure()
    {
        QFETCH(Reglage, change);
        Paire paire(QStringLiteral("HDL (g/l)"), [](QLabel&) {});
        // Makes both labels measure before the change. Without it the caption would have no
        // earlier size to keep by mistake, and the test would only repeat commeUnLibelleOrdinaire.
        paire.compare();
        change(*paire.temoin);
        change(*paire.legende);
        paire.compare();
    }
};

QTEST_MAIN(TestLegende)
#include "legende_test.moc"
