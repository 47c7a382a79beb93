// The pages' lists keep the frame the style draws once per look: a list
// must look exactly as a plain QComboBox in the same state and colours,
// and alike lists must share one drawing.
#include "score/window/listederoulante.h"

#include <QAccessible>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QPixmapCache>
#include <QTest>

#include <functional>
#include <memory>

using namespace tess::score;

namespace {

using Reglage = std::function<void(QComboBox&)>;

// A list of each kind on a coloured page, both set the same way.
struct Paire {
    QFrame page;
    QComboBox* temoin = new QComboBox(&page);
    ListeDeroulante* liste = new ListeDeroulante(&page);

    explicit Paire(const Reglage& regle)
    {
        QPalette couleurs = page.palette();
        couleurs.setColor(QPalette::Window, QColor(0x1c, 0x6a, 0xa0));
        page.setPalette(couleurs);
        for (QComboBox* l : {temoin, static_cast<QComboBox*>(liste)}) {
            l->addItems({QStringLiteral("Non"), QStringLiteral("Oui")});
            l->setCurrentIndex(-1);
            l->resize(180, 24);
            regle(*l);
        }
        temoin->move(0, 0);
        liste->move(0, 40);
        page.resize(200, 70);
        page.show();
    }
};

QImage image(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_ARGB32); }

}  // namespace

class TestListeDeroulante : public QObject {
    Q_OBJECT

private slots:
    void commeUneListeOrdinaire_data()
    {
        QTest::addColumn<Reglage>("regle");
        QTest::newRow("sans choix") << Reglage([](QComboBox&) {});
        QTest::newRow("désactivée") << Reglage([](QComboBox& l) { l.setEnabled(false); });
        QTest::newRow("avec un choix") << Reglage([](QComboBox& l) { l.setCurrentIndex(1); });
        QTest::newRow("étroite") << Reglage([](QComboBox& l) { l.resize(90, 22); });
        QTest::newRow("fond rouge") << Reglage([](QComboBox& l) {
            QPalette p = l.palette();
            p.setColor(QPalette::Button, Qt::red);
            l.setPalette(p);
        });
    }

    // Pixel for pixel, the first paint and again once the frame is kept.
    void commeUneListeOrdinaire()
    {
        QFETCH(Reglage, regle);
        Paire paire(regle);
        for (int fois = 0; fois < 2; ++fois) QCOMPARE(image(*paire.liste), image(*paire.temoin));
    }

    // After its first paint a list changes state or colours: it is drawn
    // anew, as the plain list is, not from the frame kept before.
    void changeApresSaPremierePeinture_data()
    {
        QTest::addColumn<Reglage>("change");
        QTest::newRow("désactivée") << Reglage([](QComboBox& l) { l.setEnabled(false); });
        QTest::newRow("élargie") << Reglage([](QComboBox& l) { l.resize(240, 24); });
        QTest::newRow("autre fond") << Reglage([](QComboBox& l) {
            QPalette p = l.palette();
            p.setColor(QPalette::Button, QColor(0xff, 0xff, 0xc0));
            l.setPalette(p);
        });
    }

    void changeApresSaPremierePeinture()
    {
        QFETCH(Reglage, change);
        Paire paire([](QComboBox&) {});
        QCOMPARE(image(*paire.liste), image(*paire.temoin));
        change(*paire.temoin);
        change(*paire.liste);
        QCOMPARE(image(*paire.liste), image(*paire.temoin));
    }

    // The sizes the layouts read, as a plain list gives them.
    void memesTailles_data()
    {
        QTest::addColumn<Reglage>("regle");
        QTest::newRow("sans éléments") << Reglage([](QComboBox& l) { l.clear(); });
        QTest::newRow("deux éléments") << Reglage([](QComboBox&) {});
        QTest::newRow("un élément long") << Reglage([](QComboBox& l) {
            l.addItem(QStringLiteral("Maladie cardiovasculaire ou rénale associée"));
        });
        QTest::newRow("texte d'attente") << Reglage([](QComboBox& l) {
            l.setPlaceholderText(QStringLiteral("Choisir dans la liste"));
        });
        QTest::newRow("longueur minimale") << Reglage([](QComboBox& l) {
            l.addItem(QStringLiteral("Atteinte des organes cibles"));
            l.setMinimumContentsLength(3);
        });
        QTest::newRow("police grasse") << Reglage([](QComboBox& l) {
            QFont police = l.font();
            police.setBold(true);
            l.setFont(police);
        });
    }

    void memesTailles()
    {
        QFETCH(Reglage, regle);
        Paire paire(regle);
        QCOMPARE(paire.liste->sizeHint(), paire.temoin->sizeHint());
        QCOMPARE(paire.liste->minimumSizeHint(), paire.temoin->minimumSizeHint());
    }

    // A screen reader reads a list as it reads a plain one: a combo box
    // with its choice as value and its items.
    void luParLeLecteurDEcran()
    {
        Paire paire([](QComboBox& l) { l.setCurrentIndex(1); });
        QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(paire.liste);
        QAccessibleInterface* temoin = QAccessible::queryAccessibleInterface(paire.temoin);
        QVERIFY(liste && temoin);
        QCOMPARE(liste->role(), QAccessible::ComboBox);
        QCOMPARE(liste->text(QAccessible::Value), QStringLiteral("Oui"));
        QCOMPARE(liste->childCount(), temoin->childCount());
        QCOMPARE(liste->actionInterface() != nullptr, temoin->actionInterface() != nullptr);
    }

    // Five alike lists on a page: the style draws one frame, not five.
    void listesPareillesUnSeulDessin()
    {
        QPixmapCache::clear();
        QFrame page;
        std::vector<ListeDeroulante*> listes;
        for (int i = 0; i < 5; ++i) {
            listes.push_back(new ListeDeroulante(&page));
            listes.back()->setGeometry(0, 30 * i, 180, 24);
        }
        page.resize(200, 160);
        page.show();
        const int avant = ListeDeroulante::cadresDessines();
        (void)page.grab();
        QCOMPARE(ListeDeroulante::cadresDessines() - avant, 1);
        listes[2]->setEnabled(false);
        (void)page.grab();
        QCOMPARE(ListeDeroulante::cadresDessines() - avant, 2);
    }
};

QTEST_MAIN(TestListeDeroulante)
#include "listederoulante_test.moc"
