/*
 * Wraps a QTextBrowser in a top-level window that shows the local HTML pages of one book at a
 * time. showPage is the way in: it stores the contents path and the book title, loads the style
 * sheet and sets the browser's source. After that, signals do the work: the browser's history
 * switches the back and forward buttons, and a change of source comes back through updateTitle.
 * Closing does not delete the window, so the same object can be shown again and its owner must
 * delete it.
 */
#include "platform/helpviewer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace tess {

namespace {
constexpr char kBookStyleSheet[] = "aide.css";
}  // namespace

HelpViewer::HelpViewer(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpViewer"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    createControls();
    resize(640, 560);
}

void HelpViewer::createControls()
{
    m_contents = new QPushButton(QStringLiteral("&Sommaire"), this);
    m_back = new QPushButton(QStringLiteral("&Précédent"), this);
    m_forward = new QPushButton(QStringLiteral("S&uivant"), this);
    m_close = new QPushButton(QStringLiteral("&Fermer"), this);
    m_contents->setAccessibleName(QStringLiteral("Sommaire de l'aide"));
    m_back->setAccessibleName(QStringLiteral("Page précédente"));
    m_forward->setAccessibleName(QStringLiteral("Page suivante"));
    m_close->setAccessibleName(QStringLiteral("Fermer l'aide"));
    // No history exists yet; the backwardAvailable and forwardAvailable signals connected below
    // switch these buttons from here on.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    m_browser->setAccessibleName(QStringLiteral("Page d'aide"));
    m_browser->setOpenExternalLinks(true);
    m_browser->setOpenLinks(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_contents);
    buttons->addWidget(m_back);
    buttons->addWidget(m_forward);
    buttons->addStretch();
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser);

    connect(m_contents, &QPushButton::clicked, this, [this] {
        // The member is read at the click, so this one connection serves whichever book showPage
        // set last.
        if (!m_contentsPage.isEmpty())
            m_browser->setSource(QUrl::fromLocalFile(m_contentsPage));
    });
    connect(m_back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpViewer::updateTitle);
}

void HelpViewer::showPage(const QString& page, const QString& contentsPage, const QString& bookTitle)
{
    m_contentsPage = contentsPage;
    m_bookTitle = bookTitle;
    m_contents->setEnabled(!contentsPage.isEmpty());
    // The book's style sheet styles all its pages, whether or not a page
    // links it in the form the viewer understands.
    QFile styleSheet(QFileInfo(page).absoluteDir().filePath(QLatin1String(kBookStyleSheet)));
    // Must come before setSource: a default style sheet applies only to HTML loaded after it. A
    // book without the file gets an empty sheet, so the previous book's styles do not carry over.
    m_browser->document()->setDefaultStyleSheet(
        styleSheet.open(QIODevice::ReadOnly) ? QString::fromUtf8(styleSheet.readAll()) : QString());
    m_browser->setSource(QUrl::fromLocalFile(page));
    // The title also depends on m_bookTitle, so it is refreshed here without relying on
    // sourceChanged.
    updateTitle();
    // show() alone would leave a minimised window minimised.
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
    m_browser->setFocus();
}

QString HelpViewer::currentPage() const
{
    return m_browser->source().toLocalFile();
}

void HelpViewer::updateTitle()
{
    const QString pageTitle = m_browser->documentTitle();
    // A page titled "Index" in the book "Orvane" gives "Index – Orvane"; an untitled page gives
    // "Aide – Orvane". The two-argument arg() replaces both markers in one pass, so a "%2" inside
    // a page title stays as it is.
    setWindowTitle(pageTitle.isEmpty() ? QStringLiteral("Aide – %1").arg(m_bookTitle)
                                       : QStringLiteral("%1 – %2").arg(pageTitle, m_bookTitle));
}

}  // namespace tess
