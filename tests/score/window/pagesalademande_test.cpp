// The pages of the risk-score window are built when first needed: at
// opening only the page in front; any other page the first time it is
// chosen, however it is chosen, in the very state (controls, place, Tab
// order) it has when the window opens on it; and what the window leaves
// behind at closing does not depend on the pages visited.
#include "bancscore.h"

#include "../../services/window/lecteurecran.h"
#include "score/window/frmmessage.h"
#include "score/window/pagescore.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>

#include <algorithm>

using namespace tess;
using namespace tess::score;
using namespace tess::score::test;

namespace {

enum class Geste { Programme, Souris, Clavier, LecteurDEcran };

// Opens the window on `onglet` and lets it paint and run what it has queued.
FrmScore& ouvreSur(BancScore& banc, int onglet)
{
    banc.ecris(QStringLiteral("score.ini"), QByteArray::number(onglet) + "\r\n");
    FrmScore& f = banc.ouvre();
    if (!QTest::qWaitForWindowExposed(&f)) qWarning("fenêtre jamais montrée");
    QTest::qWait(20);
    return f;
}

// Tab `onglet` (0-based) chosen by `geste`.
void choisisOnglet(FrmScore& f, int onglet, Geste geste)
{
    switch (geste) {
    case Geste::Programme: f.Tbs->setCurrentIndex(onglet); break;
    case Geste::Souris: QTest::mouseClick(f.Tbs, Qt::LeftButton, {}, f.Tbs->tabRect(onglet).center()); break;
    case Geste::Clavier:
        // The arrows go one tab at a time: each tab passed is shown too.
        while (f.Tbs->currentIndex() != onglet)
            QTest::keyClick(f.Tbs, f.Tbs->currentIndex() < onglet ? Qt::Key_Right : Qt::Key_Left);
        break;
    case Geste::LecteurDEcran: {
        QAccessibleInterface* onglets = QAccessible::queryAccessibleInterface(f.Tbs);
        QAccessibleInterface* bouton = onglets ? onglets->child(onglet) : nullptr;
        if (bouton && bouton->actionInterface())
            bouton->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        break;
    }
    }
}

// What a user can see and do with a page: each named control, its place,
// whether it is enabled and shown, and its value.
QStringList etat(PageScore& page)
{
    QStringList vu{QStringLiteral("page %1").arg(QDebug::toString(page.geometry()))};
    for (QWidget* w : page.findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) continue;
        QString ligne = w->objectName() + (w->isEnabled() ? " +" : " -") + (w->isHidden() ? "h " : "v ") +
                        QDebug::toString(w->geometry());
        if (auto* l = qobject_cast<QLabel*>(w)) ligne += " « " + l->text() + " »";
        if (auto* b = qobject_cast<QAbstractButton*>(w)) ligne += QString::number(b->isChecked());
        if (auto* c = qobject_cast<QComboBox*>(w)) ligne += QStringLiteral(" %1/%2").arg(c->currentIndex()).arg(c->count());
        if (auto* t = qobject_cast<QPlainTextEdit*>(w)) ligne += " « " + t->toPlainText() + " »";
        vu << ligne;
    }
    return vu;
}

// The controls Tab goes through, from the tab strip round to it again.
QStringList ordreTab(FrmScore& f)
{
    QStringList ordre;
    if (!tess::test::montreEtActive(&f)) return {QStringLiteral("fenêtre jamais active")};
    f.Tbs->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 80; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus == f.Tbs) break;
        ordre << focus->objectName() + QLatin1Char('@') + focus->parentWidget()->objectName();
    }
    return ordre;
}

QList<int> construites(const FrmScore& f)
{
    QList<int> pages;
    for (int i = 0; i < 5; ++i)
        if (f.pageConstruite(i)) pages << i + 1;
    return pages;
}

// Every file of the program folder with its bytes.
QMap<QString, QByteArray> fichiers(const BancScore& banc)
{
    QMap<QString, QByteArray> contenu;
    const QDir dossier(banc.dossier.path());
    for (const QString& nom : dossier.entryList(QDir::Files | QDir::Hidden)) contenu[nom] = banc.lis(nom);
    return contenu;
}

}  // namespace

class TestPagesALaDemande : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }

    void seuleLaPageDeDevantEstConstruite_data()
    {
        QTest::addColumn<int>("onglet");
        for (int onglet = 1; onglet <= 5; ++onglet) QTest::addRow("onglet %d", onglet) << onglet;
    }
    void seuleLaPageDeDevantEstConstruite()
    {
        QFETCH(int, onglet);
        BancScore banc;
        FrmScore& f = ouvreSur(banc, onglet);
        QCOMPARE(construites(f), QList<int>{onglet});
        QVERIFY(f.Frame(onglet - 1)->isVisible());

        // A page the program asks for is built out of sight, in its place.
        const int autre = onglet % 5 + 1;
        PageScore* page = f.Frame(autre - 1);
        QVERIFY(!page->isVisible());
        QCOMPARE(page->geometry(), f.Frame(onglet - 1)->geometry());
        QCOMPARE(f.ongletCourant(), onglet);
        QCOMPARE(f.Tbs->currentIndex(), onglet - 1);

        // Closing reports the page in front without building the others.
        f.close();
        QList<int> attendues{onglet, autre};
        std::sort(attendues.begin(), attendues.end());
        QCOMPARE(construites(f), attendues);
        QCOMPARE(banc.platform.clipboardHistory().size(), 1);
    }

    void choisirUnOngletConstruitSaPageCommeALOuverture_data()
    {
        QTest::addColumn<int>("depart");
        QTest::addColumn<int>("choisi");
        QTest::addColumn<Geste>("geste");
        QTest::addColumn<QList<int>>("pagesConstruites");
        QTest::newRow("1 -> 2 par le programme") << 1 << 2 << Geste::Programme << QList<int>{1, 2};
        QTest::newRow("1 -> 3 à la souris") << 1 << 3 << Geste::Souris << QList<int>{1, 3};
        QTest::newRow("1 -> 4 par le lecteur d'écran") << 1 << 4 << Geste::LecteurDEcran << QList<int>{1, 4};
        QTest::newRow("4 -> 1 à la souris") << 4 << 1 << Geste::Souris << QList<int>{1, 4};
        QTest::newRow("2 -> 4 au clavier, par 3") << 2 << 4 << Geste::Clavier << QList<int>{2, 3, 4};
        QTest::newRow("3 -> 2 au clavier") << 3 << 2 << Geste::Clavier << QList<int>{2, 3};
        QTest::newRow("2 -> 1 par le lecteur d'écran") << 2 << 1 << Geste::LecteurDEcran << QList<int>{1, 2};
        QTest::newRow("1 -> 5 à la souris") << 1 << 5 << Geste::Souris << QList<int>{1, 5};
        QTest::newRow("4 -> 5 au clavier") << 4 << 5 << Geste::Clavier << QList<int>{4, 5};
        QTest::newRow("5 -> 2 par le lecteur d'écran") << 5 << 2 << Geste::LecteurDEcran << QList<int>{2, 5};
    }
    void choisirUnOngletConstruitSaPageCommeALOuverture()
    {
        QFETCH(int, depart);
        QFETCH(int, choisi);
        QFETCH(Geste, geste);
        QFETCH(QList<int>, pagesConstruites);

        BancScore banc;
        FrmScore& f = ouvreSur(banc, depart);
        choisisOnglet(f, choisi - 1, geste);
        QCOMPARE(f.ongletCourant(), choisi);
        QCOMPARE(construites(f), pagesConstruites);
        for (int i = 0; i < 5; ++i)
            if (f.pageConstruite(i)) QCOMPARE(f.Frame(i)->isVisible(), i == choisi - 1);

        // The window is as large as the largest page it has shown needs:
        // the size it opens at on that page.
        QSize taille;
        for (int onglet : pagesConstruites) {
            BancScore reference;
            taille = taille.expandedTo(ouvreSur(reference, onglet).size());
        }
        QCOMPARE(f.size(), taille);

        // The page is as it is when a window of that size opens on it.
        BancScore reference;
        FrmScore& r = ouvreSur(reference, choisi);
        r.resize(f.size());
        QTest::qWait(20);
        QCOMPARE(etat(*f.Frame(choisi - 1)), etat(*r.Frame(choisi - 1)));
        const QStringList tabReference = ordreTab(r);
        QVERIFY2(tabReference.size() > 1, qPrintable(tabReference.join(QLatin1Char(' '))));
        QCOMPARE(ordreTab(f), tabReference);
    }

    // Whichever pages were visited before coming back to a tab, closing
    // copies the same report and writes the same files, byte for byte.
    void laFermetureNeDependPasDesPagesVues_data()
    {
        QTest::addColumn<QList<int>>("parcours");  // the tab opened, then each tab chosen
        QTest::addColumn<bool>("noticeCochee");
        QTest::newRow("onglet 1 seul") << QList<int>{1} << false;
        QTest::newRow("1, 2") << QList<int>{1, 2} << false;
        QTest::newRow("1, 2, 3, 4, 1") << QList<int>{1, 2, 3, 4, 1} << true;
        QTest::newRow("3, 1, 3") << QList<int>{3, 1, 3} << false;
        QTest::newRow("4, 2") << QList<int>{4, 2} << true;
        QTest::newRow("2, 4, 3") << QList<int>{2, 4, 3} << false;
        QTest::newRow("5, 1, 5") << QList<int>{5, 1, 5} << true;
        QTest::newRow("1, 5") << QList<int>{1, 5} << false;
    }
    void laFermetureNeDependPasDesPagesVues()
    {
        QFETCH(QList<int>, parcours);
        QFETCH(bool, noticeCochee);
        const auto fermeEtLaisse = [noticeCochee](BancScore& banc, const QList<int>& onglets) {
            FrmScore& f = ouvreSur(banc, onglets.front());
            for (int onglet : onglets.mid(1)) choisisOnglet(f, onglet - 1, Geste::Souris);
            f.close();
            QPointer<FrmMessage> notice = f.notice();
            if (!notice) return QStringList{QStringLiteral("pas de notice")};
            if (noticeCochee) notice->ChkM->click();
            notice->CmdFerme->AccessKeyPressed();
            QStringList laisse{banc.platform.clipboardText(),
                               QString::number(banc.platform.clipboardHistory().size())};
            auto contenu = fichiers(banc);
            // score.ini is Orvane's, read and never written.
            if (contenu.take(QStringLiteral("score.ini")) != QByteArray::number(onglets.front()) + "\r\n")
                laisse << QStringLiteral("score.ini changé");
            for (auto it = contenu.begin(); it != contenu.end(); ++it) laisse << it.key() << it.value().toHex(' ');
            return laisse;
        };
        BancScore reference;
        const QStringList attendu = fermeEtLaisse(reference, {parcours.back()});
        BancScore banc;
        const QStringList laisse = fermeEtLaisse(banc, parcours);
        QCOMPARE(laisse, attendu);
        QVERIFY(laisse.contains(QStringLiteral("Mess.cfg")));
    }
};

QTEST_MAIN(TestPagesALaDemande)
#include "pagesalademande_test.moc"
