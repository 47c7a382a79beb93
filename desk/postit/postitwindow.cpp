/*
 * Builds one borderless note window, shows a record in it and handles its being shown, reduced,
 * activated and closed. The window reads its record from the desk by index and reports activation
 * and visibility changes back to it. Reducing is the common path: minimising, or a close request
 * from the desktop, ends in reduce(), which commits, hides and saves. Only a close by the program,
 * or one while the desk is ending, is accepted.
 */
#include "desk/postit/postitwindow.h"

#include "desk/postit/postitdesk.h"
#include "platform/twipsgeometry.h"

#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSizeGrip>
#include <QWindowStateChangeEvent>

namespace tess::postit {

namespace {

// Size of the grip of the design, in twips.
constexpr int GripSize = 300;

}  // namespace

// Qt uses the first family of the list that is installed, so the text keeps its widths where Arial
// is absent.
QFont PostItWindow::noteFont(double points, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

PostItWindow::PostItWindow(int index, PostItDesk& desk)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), m_index(index), m_desk(desk)
{
    // The index must be 0 to 2, as nothing checks it here; the title counts from 1.
    static const char* const names[] = {"FrmPostIt", "FrmPostIt2", "FrmPostIt3"};
    setObjectName(QString::fromLatin1(names[index]));
    setWindowTitle(QStringLiteral("Post-It %1").arg(index + 1));
    setAccessibleName(windowTitle());
    setWindowIcon(desk.noteIcon());
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(twips::size(1500, 1000));
    createControls();
    createMenu();
    setBackground(Background);
}

PostItWindow::~PostItWindow() = default;

void PostItWindow::createControls()
{
    // The controls get the note as their parent, so Qt deletes them with it and no destructor code
    // is needed.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(m_desk.noteIcon().pixmap(twips::size(GripSize, GripSize)));
    Image1->setGeometry(twips::rect(30, 30, GripSize, GripSize));
    Image1->setToolTip(QStringLiteral("Déplacer le Post-It"));
    Image1->setAccessibleName(Image1->toolTip());
    Image1->setCursor(Qt::SizeAllCursor);

    LblDate = new QLabel(this);
    LblDate->setObjectName(QStringLiteral("LblDate"));
    LblDate->setFont(noteFont(9));
    LblDate->setTextFormat(Qt::PlainText);
    LblDate->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette datePalette = LblDate->palette();
    datePalette.setColor(QPalette::WindowText, QColor(192, 0, 0));  // &H000000C0
    LblDate->setPalette(datePalette);
    // Its text (the value) stays its accessible name.
    LblDate->setAccessibleDescription(QStringLiteral("Date d'affichage"));

    LblTexte = new QLabel(this);
    LblTexte->setObjectName(QStringLiteral("LblTexte"));
    // Plain text keeps Qt from guessing at rich text: a typed "<b>" shows as those three
    // characters.
    LblTexte->setTextFormat(Qt::PlainText);
    LblTexte->setWordWrap(true);
    LblTexte->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LblTexte->setAccessibleDescription(QStringLiteral("Texte du Post-It"));

    // Has to follow the creation of LblTexte, whose font setTextSize sets without a null check.
    setTextSize(NoteRecord{}.textSize);

    // The note has no border: the grip in its corner resizes it.
    m_grip = new QSizeGrip(this);
    m_grip->setAccessibleName(QStringLiteral("Redimensionner le Post-It"));

    // Mouse events on a label go to the label, not to the note; the filter lets the note see them
    // first.
    for (QObject* child : {Image1, LblDate, LblTexte})
        child->installEventFilter(this);
    fitTextArea();
}

// --- What the note shows ------------------------------------------------------

void PostItWindow::showRecord()
{
    const NoteRecord& record = m_desk.record(m_index);
    const QString date = record.date ? QString::fromStdString(*record.date) : QString();
    LblDate->setText(date);
    LblTexte->setText(QString::fromStdString(record.text));
    // Both edit boxes are missing until the first edit, and testing one stands for the two.
    if (TxtDate) {
        TxtDate->setText(date);
        fillTextBox(QString::fromStdString(record.text));
    }
}

void PostItWindow::setTextSize(float points)
{
    // The bounds are applied here too, so textSize(), which reads the label's font back, reports
    // the size really shown and not the one asked for.
    const QFont font = noteFont(boundedTextSize(points));
    LblTexte->setFont(font);
    if (TxtTexte)
        TxtTexte->setFont(font);
}

float PostItWindow::textSize() const { return static_cast<float>(LblTexte->font().pointSizeF()); }

void PostItWindow::setAlwaysVisibleMark(bool checked) { m_alwaysVisible->setChecked(checked); }

void PostItWindow::setBackground(const QColor& colour)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colour);
    // Window is the role the note itself is painted with; Base is the one text boxes use, so both
    // are needed for a single colour while editing.
    palette.setColor(QPalette::Base, colour);
    setPalette(palette);
    setAutoFillBackground(true);
}

// --- Window state ------------------------------------------------------------------

void PostItWindow::reduce()
{
    // The commit comes first, so the edit ends while the note is still on screen. The desk is told
    // last, because isReduced() answers from visibility and is true only once hide() has run.
    commit();
    hide();
    m_desk.saveSettings();
    m_desk.MajReduirePostIt();
}

void PostItWindow::showNote()
{
    // Cleared before show(), which would otherwise bring the note up still minimised.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    m_desk.MajReduirePostIt();
}

bool PostItWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        // The desk is given the note's number from 1, not its index from 0.
        m_desk.setActiveNote(m_index + 1);
        m_desk.applyAlwaysVisible();
    }
    // The base class must still get the event, as it is what calls the specific handlers such as
    // changeEvent and closeEvent.
    return QWidget::event(event);
}

void PostItWindow::changeEvent(QEvent* event)
{
    // Minimised by the desktop: the note commits and hides, as "Réduire".
    if (event->type() == QEvent::WindowStateChange && isMinimized() && !m_desk.isEnding())
        QMetaObject::invokeMethod(this, [this] {
            // The queued call runs after the state change has been handled, when the note may have
            // been restored, so the state is tested again. With `this` as its context, Qt drops
            // the call if the window is gone by then.
            if (isMinimized()) {
                setWindowState(windowState() & ~Qt::WindowMinimized);
                reduce();
            }
        }, Qt::QueuedConnection);
    QWidget::changeEvent(event);
}

// Closing for good happens only with the notes (deactivation, end of the
// program); closed by the desktop (Alt+F4), the note commits and reduces
// itself instead, so that it stays reachable from the tray and the menus.
void PostItWindow::closeEvent(QCloseEvent* event)
{
    // spontaneous() is true for a request from the window system and false for a close() made in
    // code. The quiet commit keeps a date that does not read from holding up the closing with a
    // question.
    if (m_desk.isEnding() || !event->spontaneous()) {
        commit(true);
        event->accept();
        return;
    }
    // An ignored close leaves the window alive, and reduce() then only hides it.
    event->ignore();
    reduce();
}

}  // namespace tess::postit
