#pragma once
// The help window: one HTML page of a help book at a time, with the
// contents, back and forward buttons. Links between the pages of a book
// are followed inside; links to the web open in the browser.

#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace tess {

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Shows `page` (a full path) of the book titled `bookTitle`, with
    // `contentsPage` behind the "Sommaire" button, and brings the window up.
    void showPage(const QString& page, const QString& contentsPage, const QString& bookTitle);

    QString currentPage() const;
    QTextBrowser* browser() const { return m_browser; }

private:
    void createControls();
    void updateTitle();

    QTextBrowser* m_browser = nullptr;
    QPushButton* m_contents = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_forward = nullptr;
    QPushButton* m_close = nullptr;
    QString m_contentsPage;
    QString m_bookTitle;
};

}  // namespace tess
