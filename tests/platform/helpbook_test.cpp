/*
 * Checks which file answers a request for help, given a help folder, a book and a topic number,
 * where topic 0 asks for the contents page. initTestCase() first builds a small help folder in
 * m_folder. The locates rows then name a book by bare name or by full path, or name a single
 * document, and compare the page found or the error message. The shipped_book rows use the real
 * book instead, read from TESS_HELP_SOURCE, and also follow the links in each page.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "platform/helpbook.h"

using tess::locateHelpPage;

namespace {

// Creates the parent folders first, as QFile does not. A failing QVERIFY returns from this helper
// only, but a failure recorded during initTestCase() makes Qt Test skip the tests that follow.
void writeFile(const QString& path, const QByteArray& contents = "<html><body>x</body></html>")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

}  // namespace

class HelpBookTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        writeFile(m_folder.filePath("Aide_Orvane/index.html"));
        writeFile(m_folder.filePath("Aide_Orvane/13.html"));
        writeFile(m_folder.filePath("Pediatrie/index.html"));
        writeFile(m_folder.filePath("Pediatrie/2.html"));
        writeFile(m_folder.filePath("pages/memo.html"));
        writeFile(m_folder.filePath("pages/3.html"));
        // A book without index.html, to tell a missing contents page from a missing book.
        QDir().mkpath(m_folder.filePath("Vide"));
        writeFile(m_folder.filePath("memo.pdf"), "%PDF-1.4");
        // No folder named Ancien lies beside it, so only the file itself can answer. Pediatrie.hlp
        // is the opposite case: the rows ask for it, but only the folder Pediatrie exists.
        writeFile(m_folder.filePath("Ancien.hlp"), "?_");
        // Names that Qt would take for resource paths.
        writeFile(m_folder.path() + "/:Livre/index.html");
        writeFile(m_folder.path() + "/:Livre/2.html");
        writeFile(m_folder.path() + "/:memo.pdf", "%PDF-1.4");
    }

    void locates_data()
    {
        QTest::addColumn<QString>("book");
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("page");  // relative to the folder; empty: not found
        QTest::addColumn<QString>("messagePart");
        QTest::addColumn<bool>("external");
        const QString root = m_folder.path();
        QTest::newRow("sommaire par nom") << "Aide_Orvane" << 0 << "Aide_Orvane/index.html" << "" << false;
        QTest::newRow("rubrique 13") << "Aide_Orvane" << 13 << "Aide_Orvane/13.html" << "" << false;
        // The .hlp ending is dropped to find the folder, though no such file exists.
        QTest::newRow("ancien nom .hlp") << "Aide_Orvane.hlp" << 13 << "Aide_Orvane/13.html" << "" << false;
        QTest::newRow("rubrique absente") << "Aide_Orvane" << 99 << ""
                                          << "La rubrique 99 n'existe pas dans l'aide « Aide_Orvane »" << false;
        QTest::newRow("rubrique négative") << "Aide_Orvane" << -1 << "" << "La rubrique -1" << false;
        QTest::newRow("livre absent") << "Aide_Post-It" << 0 << ""
                                      << "Le fichier d'aide « Aide_Post-It » est introuvable" << false;
        QTest::newRow("livre sans sommaire") << "Vide" << 0 << "" << "Le sommaire de l'aide « Vide »" << false;
        QTest::newRow("nom qui sort du dossier") << "../Aide_Orvane" << 0 << "" << "introuvable" << false;
        QTest::newRow("chemin complet d'un dossier") << root + "/Pediatrie" << 2 << "Pediatrie/2.html" << "" << false;
        QTest::newRow("chemin complet d'un .hlp") << root + "/Pediatrie.hlp" << 0 << "Pediatrie/index.html" << "" << false;
        // With the full path of a page, topic 0 gives that page itself, not an index.html. Another
        // number picks a neighbour in the same folder, so 3 gives pages/3.html in the next row.
        QTest::newRow("page HTML : son propre sommaire") << root + "/pages/memo.html" << 0 << "pages/memo.html" << "" << false;
        QTest::newRow("page HTML : rubrique voisine") << root + "/pages/memo.html" << 3 << "pages/3.html" << "" << false;
        QTest::newRow("document PDF : ouvert tel quel") << root + "/memo.pdf" << 0 << "memo.pdf" << "" << true;
        // Topic 2 has no effect here: the result is the old file itself, marked external.
        QTest::newRow("ancien .hlp sans livre : ouvert tel quel") << root + "/Ancien.hlp" << 2 << "Ancien.hlp" << "" << true;
        QTest::newRow("document absent") << root + "/absent.pdf" << 0 << "" << "introuvable" << false;
        QTest::newRow("livre nommé « :Livre »") << ":Livre" << 2 << ":Livre/2.html" << "" << false;
        QTest::newRow("livre « :Livre » par son chemin") << root + "/:Livre" << 0 << ":Livre/index.html" << "" << false;
        QTest::newRow("livre « :Livre.hlp » par son chemin") << root + "/:Livre.hlp" << 2 << ":Livre/2.html" << "" << false;
        QTest::newRow("document « :memo.pdf »") << root + "/:memo.pdf" << 0 << ":memo.pdf" << "" << true;
    }

    void locates()
    {
        QFETCH(QString, book);
        QFETCH(int, topic);
        QFETCH(QString, page);
        QFETCH(QString, messagePart);
        QFETCH(bool, external);
        const tess::HelpPage found = locateHelpPage(m_folder.path(), book, topic);
        QCOMPARE(found.external, external);
        if (page.isEmpty()) {
            QVERIFY(!found.found());
            QVERIFY2(found.errorMessage.contains(messagePart), qPrintable(found.errorMessage));
        } else {
            QVERIFY2(found.found(), qPrintable(found.errorMessage));
            // Canonical paths let the comparison hold when the temporary folder is reached through
            // a symbolic link or the same path is spelled differently.
            QCOMPARE(QFileInfo(found.path).canonicalFilePath(),
                     QFileInfo(m_folder.path() + QLatin1Char('/') + page).canonicalFilePath());
        }
    }

    // The book shipped with the programs: its contents page and the topics
    // of the main window, each a French page with a title, and no link of
    // these pages pointing nowhere.
    void shipped_book_data()
    {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("title");
        QTest::newRow("sommaire") << 0 << "Aide de Orvane";
        QTest::newRow("13 présentation") << 13 << "Présentation de Orvane";
        QTest::newRow("14 page perso") << 14 << "La page perso";
        QTest::newRow("15 menu Lancer") << 15 << "Le menu « Lancer »";
        // This page must exist: the tolerance for absent score topics in shipped_book() covers
        // links to them, not the row's own page.
        QTest::newRow("21 SCORE2") << 21 << "SCORE2 et SCORE2-OP : le risque cardiovasculaire à 10 ans (ESC 2021)";
    }

    void shipped_book()
    {
        QFETCH(int, topic);
        QFETCH(QString, title);
        const tess::HelpPage page = locateHelpPage(TESS_HELP_SOURCE, tess::kOrvaneHelpBook, topic);
        QVERIFY2(page.found(), qPrintable(page.errorMessage));
        QFile file(page.path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        QVERIFY(html.contains("<html lang=\"fr\">"));
        QVERIFY(html.contains("<meta charset=\"utf-8\">"));
        QVERIFY(html.contains("<title>" + title + "</title>"));

        // Catches plain relative targets such as 13.html. A target holding ":" or "#" does not
        // match, so web addresses and anchors, even 13.html#bas, are not checked.
        static const QRegularExpression link(QStringLiteral("href=\"([^\"#:]+)\""));
        auto links = link.globalMatch(html);
        while (links.hasNext()) {
            const QString target = links.next().captured(1);
            // Links are relative to the page that holds them, not to the current folder.
            const QString path = QFileInfo(page.path).absoluteDir().filePath(target);
            // The risk-score topics (19 to 24) come with the score program.
            static const QRegularExpression scoreTopic(QStringLiteral("^(19|2[0-4])\\.html$"));
            // A missing 19.html to 24.html only warns, while a missing 13.html fails the test.
            if (scoreTopic.match(target).hasMatch() && !QFile::exists(path)) {
                qWarning("rubrique de score encore absente : %s", qPrintable(target));
                continue;
            }
            QVERIFY2(QFile::exists(path), qPrintable(target + " introuvable"));
        }
    }

private:
    // Deleted with its contents when the test object goes. After initTestCase() the tests only
    // read it, so they do not depend on each other's order.
    QTemporaryDir m_folder;
};

QTEST_GUILESS_MAIN(HelpBookTest)
#include "helpbook_test.moc"
