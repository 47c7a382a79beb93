// The patient's page printed on a real queue: the window's "Imprimer", the
// module libTessalineImpression.so, Qt's CUPS printing, to the default
// queue of a private CUPS scheduler that impressioncups_test.sh starts. The
// file the queue received is read back: A4, one page, every line of the
// calendar in order.

#include "calculators/calobs/frmcalobs.h"
#include "activation.h"
#include "pdflecture.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

using tess::calobs::test::BancFenetre;

class ImpressionCupsTest : public QObject, protected BancFenetre<FrmCalObs> {
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { prepare(); }
    void cleanup() { libere(); }
    void pageRecueParLaFile();

private:
    QString m_recu;
};

void ImpressionCupsTest::initTestCase()
{
    m_recu = qEnvironmentVariable("TESS_FICHIER_RECU_CUPS");
    if (m_recu.isEmpty()) QSKIP("sans ordonnanceur CUPS privé : lancer par impressioncups_test.sh (ctest le fait)");
}

void ImpressionCupsTest::pageRecueParLaFile()
{
    m_shell->reglages.PractitionerName = "DURAND Claire";
    m_shell->reglages.PractitionerCommune = "Valence";
    QVERIFY(ouvrir());
    auto* calendrier = m_fenetre->findChild<QCalendarWidget*>("Calendar");
    calendrier->setSelectedDate(QDate(2013, 1, 1));
    auto* vue = calendrier->findChild<QAbstractItemView*>();
    vue->setFocus();
    QTest::keyClick(vue, Qt::Key_Return);
    const QStringList lignes = m_fenetre->LstPrint();
    QCOMPARE(lignes.size(), 19);

    QTest::mouseClick(m_fenetre->findChild<QPushButton*>("LblCom(0)"), Qt::LeftButton);
    // Sent to the queue: no PDF offered, nothing refused.
    for (const auto& message : m_platform->messages()) qWarning() << message.prompt;
    QVERIFY(m_platform->messages().empty());

    QVERIFY2(QTest::qWaitFor([this] { return QFileInfo::exists(m_recu); }, 30000),
             "la file n'a rien reçu en 30 secondes");
    QCOMPARE(tess::calobs::test::nombreDePages(m_recu), 1);
    const QSizeF page = tess::calobs::test::taillePagePoints(m_recu);
    qInfo("page reçue : %.1f x %.1f points", page.width(), page.height());
    QVERIFY2(qAbs(page.width() - 595.3) < 1 && qAbs(page.height() - 841.9) < 1, "la page n'est pas en A4");

    // Every line of the calendar, in order, as the page lays it out.
    const QString lu = tess::calobs::test::texteMisEnPage(m_recu);
    QStringList luParLigne;
    for (const QString& l : lu.split(QLatin1Char('\n'))) luParLigne << l.simplified();
    qsizetype depuis = 0;
    int trouvees = 0;
    for (const QString& ligne : lignes) {
        const QString attendue = ligne.simplified();
        if (attendue.isEmpty()) {
            ++trouvees;  // an empty line of the calendar: a space on the page
            continue;
        }
        const qsizetype ou = luParLigne.indexOf(attendue, depuis);
        QVERIFY2(ou >= 0, qPrintable(QStringLiteral("ligne absente ou hors d'ordre : « %1 »\n%2").arg(attendue, lu)));
        depuis = ou + 1;
        ++trouvees;
    }
    QCOMPARE(trouvees, 19);
    QVERIFY(lu.contains(QStringLiteral("DOCTEUR DURAND Claire")));
    qInfo("lignes du calendrier retrouvées dans l'ordre : %d (dont %lld vides)", trouvees,
          qlonglong(std::count_if(lignes.begin(), lignes.end(), [](const QString& l) { return l.trimmed().isEmpty(); })));
}

QTEST_MAIN(ImpressionCupsTest)
#include "impressioncups_test.moc"
