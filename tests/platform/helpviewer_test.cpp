/*
 * Runs the help viewer window against a small book of linked HTML pages written to a temporary
 * folder. The pages are made once, before the tests, and each test then builds its own viewer,
 * opens a page with showPage and reads back the title, the current page and the button states.
 * Buttons are found by their French labels, so those labels are part of what is tested.
 */
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "platform/helpviewer.h"

namespace {

// The two-argument arg() fills both places in one pass, so a "%1" inside the title would not be
// replaced by the body. The file is flushed and closed when it goes out of scope.
void writePage(const QString& path, const QString& title, const QString& body)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QString("<html><head><title>%1</title></head><body>%2</body></html>").arg(title, body).toUtf8());
}

// Compares labels without their '&' shortcut marks, so "Sommaire" matches wherever the mark
// stands. The text must match exactly, accents included; null means no such button.
QPushButton* button(tess::HelpViewer& viewer, const QString& text)
{
    for (auto* b : viewer.findChildren<QPushButton*>()) {
        if (b->text().remove('&') == text)
            return b;
    }
    return nullptr;
}

}  // namespace

class HelpViewerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_book.isValid());
        // The pages form a chain, index to 14 to 15, with at most one link each, so a single Tab
        // is enough to select the link.
        writePage(m_book.filePath("index.html"), "Aide de Orvane", "<a href=\"14.html\">La page perso</a>");
        writePage(m_book.filePath("14.html"), "La page perso", "<p>Perso</p><a href=\"15.html\">Lancer</a>");
        writePage(m_book.filePath("15.html"), "Le menu Lancer", "<p>Lancer</p>");
        QFile css(m_book.filePath("aide.css"));
        QVERIFY(css.open(QIODevice::WriteOnly));
        css.write("h1 { color: #800000; }");
    }

    void follows_links_and_comes_back()
    {
        tess::HelpViewer viewer;
        viewer.showPage(m_book.filePath("14.html"), m_book.filePath("index.html"), "Aide_Orvane");
        QCOMPARE(viewer.windowTitle(), QString("La page perso – Aide_Orvane"));
        // Nothing was visited before the first page, so there is nowhere to go back to.
        QVERIFY(!button(viewer, "Précédent")->isEnabled());

        // Following the link by keyboard: Tab selects it, Enter opens it.
        QTest::keyClick(viewer.browser(), Qt::Key_Tab);
        QTest::keyClick(viewer.browser(), Qt::Key_Return);
        QCOMPARE(QFileInfo(viewer.currentPage()).fileName(), QString("15.html"));
        QCOMPARE(viewer.windowTitle(), QString("Le menu Lancer – Aide_Orvane"));
        QVERIFY(button(viewer, "Précédent")->isEnabled());

        // Going back leaves 15.html ahead in the history, which is why "Suivant" becomes enabled.
        button(viewer, "Précédent")->click();
        QCOMPARE(QFileInfo(viewer.currentPage()).fileName(), QString("14.html"));
        QVERIFY(button(viewer, "Suivant")->isEnabled());

        button(viewer, "Sommaire")->click();
        QCOMPARE(QFileInfo(viewer.currentPage()).fileName(), QString("index.html"));
    }

    void styled_by_the_book_style_sheet()
    {
        tess::HelpViewer viewer;
        viewer.showPage(m_book.filePath("15.html"), m_book.filePath("index.html"), "Aide_Orvane");
        // No call names aide.css, and this colour stands in none of the pages, so finding it shows
        // that the viewer loaded the sheet by itself.
        QVERIFY(viewer.browser()->document()->defaultStyleSheet().contains("#800000"));
    }

    void every_button_named_for_screen_readers()
    {
        tess::HelpViewer viewer;
        for (auto* b : viewer.findChildren<QPushButton*>())
            QVERIFY2(!b->accessibleName().isEmpty(), qPrintable(b->text()));
        QVERIFY(!viewer.browser()->accessibleName().isEmpty());
    }

    void close_button_hides_the_window()
    {
        tess::HelpViewer viewer;
        viewer.showPage(m_book.filePath("15.html"), {}, "Aide_Orvane");
        QVERIFY(viewer.isVisible());
        QVERIFY(!button(viewer, "Sommaire")->isEnabled());  // no contents page known
        button(viewer, "Fermer")->click();
        QVERIFY(!viewer.isVisible());
    }

private:
    QTemporaryDir m_book;
};

QTEST_MAIN(HelpViewerTest)
#include "helpviewer_test.moc"
