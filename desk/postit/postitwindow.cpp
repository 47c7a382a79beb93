#include "desk/postit/postitwindow.h"

#include "common/cp1252.h"
#include "common/dates.h"
#include "desk/postit/postitdesk.h"
#include "platform/platform.h"
#include "platform/twipsgeometry.h"
#include "services/window/premierplan.h"
#include "services/window/textetape.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSizeGrip>
#include <QTextCursor>
#include <QTextDocument>
#include <QWindowStateChangeEvent>

#include <algorithm>

namespace tess::postit {

namespace {

// Places of the design, in twips.
constexpr int GripSize = 300;
constexpr int DateLeft = 390, DateTop = 30;
constexpr int TextLeft = 480, TextTop = 600;

// The date box keeps the line edit's own bound. Three notes at their
// longest, every character written twice (a doubled quote, CR LF), are
// still read whole at the next start.
constexpr int DateBoxLength = 32767;
static_assert(3 * (2 * (DateBoxLength + MaxTextLength) + 16) < PostItFiles::ReadLimit);

QFont noteFont(double points, bool bold = true)
{
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QString fromStd(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

PostItWindow::PostItWindow(int index, PostItDesk& desk)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), m_index(index), m_desk(desk)
{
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
    LblTexte->setTextFormat(Qt::PlainText);
    LblTexte->setWordWrap(true);
    LblTexte->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LblTexte->setAccessibleDescription(QStringLiteral("Texte du Post-It"));

    setTextSize(NoteRecord{}.textSize);

    // The note has no border: the grip in its corner resizes it.
    m_grip = new QSizeGrip(this);
    m_grip->setAccessibleName(QStringLiteral("Redimensionner le Post-It"));

    for (QObject* child : {Image1, LblDate, LblTexte})
        child->installEventFilter(this);
    fitTextArea();
}

// The two boxes the edit mode shows in place of the labels, built at the
// first edit (or commit) rather than with every note: until then they
// would hold what the labels show, and that is what they are given.
void PostItWindow::createEditBoxes()
{
    if (TxtDate)
        return;
    TxtDate = new QLineEdit(this);
    TxtDate->setObjectName(QStringLiteral("TxtDate"));
    TxtDate->setFont(noteFont(9));
    TxtDate->setFrame(false);
    TxtDate->setTextMargins(-2, 0, 0, 0);
    TxtDate->setMaxLength(DateBoxLength);
    TxtDate->setAccessibleName(QStringLiteral("Date d'affichage (jj/mm/aaaa)"));
    TxtDate->hide();
    TxtDate->setText(LblDate->text());

    TxtTexte = new QPlainTextEdit(this);
    TxtTexte->setObjectName(QStringLiteral("TxtTexte"));
    TxtTexte->setFrameShape(QFrame::NoFrame);
    TxtTexte->setContextMenuPolicy(Qt::NoContextMenu);
    TxtTexte->setTabChangesFocus(true);
    // The text must not jump when the label gives way to the box.
    TxtTexte->document()->setDocumentMargin(0);
    TxtTexte->setAccessibleName(QStringLiteral("Texte du Post-It"));
    TxtTexte->setFont(noteFont(textSize()));
    TxtTexte->hide();
    connect(TxtTexte->document(), &QTextDocument::contentsChange, this, &PostItWindow::keepWithinMaxLength);
    fillTextBox(LblTexte->text());

    // Each box right above its label and the grip above all, as if built
    // with the labels.
    TxtDate->stackUnder(LblTexte);
    TxtTexte->stackUnder(m_grip);
    for (QObject* child : {static_cast<QObject*>(TxtDate), static_cast<QObject*>(TxtTexte),
                           static_cast<QObject*>(TxtTexte->viewport())})
        child->installEventFilter(this);
    fitTextArea();
}

void PostItWindow::createMenu()
{
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("mnuPostIt"));
    connect(m_menu->addAction(QStringLiteral("Réduire")), &QAction::triggered, this,
            &PostItWindow::mnuReduire_Click);
    connect(m_menu->addAction(QStringLiteral("Effacer")), &QAction::triggered, this,
            &PostItWindow::mnuEffacer_Click);
    m_alwaysVisible = m_menu->addAction(QStringLiteral("Toujours visible"));
    m_alwaysVisible->setCheckable(true);
    connect(m_alwaysVisible, &QAction::triggered, this, &PostItWindow::mnuToujours_Click);
    // Once the menu is gone, the note goes back to its own stacking.
    connect(m_menu, &QMenu::aboutToHide, &m_desk, &PostItDesk::applyAlwaysVisible, Qt::QueuedConnection);
}

QAction* PostItWindow::noteMenuAction(const QString& caption) const
{
    for (QAction* action : m_menu->actions())
        if (action->text() == caption)
            return action;
    return nullptr;
}

// --- What the note shows ------------------------------------------------------

void PostItWindow::showRecord()
{
    const NoteRecord& record = m_desk.record(m_index);
    const QString date = record.date ? fromStd(*record.date) : QString();
    LblDate->setText(date);
    LblTexte->setText(fromStd(record.text));
    if (TxtDate) {
        TxtDate->setText(date);
        fillTextBox(fromStd(record.text));
    }
}

void PostItWindow::fillTextBox(const QString& text)
{
    m_fillingText = true;
    TxtTexte->setPlainText(text);
    m_fillingText = false;
}

// What is typed or pasted beyond MaxTextLength is cut off at once. A longer
// text read from the file stays whole, but does not grow.
void PostItWindow::keepWithinMaxLength(int position, int /*removed*/, int added)
{
    if (m_fillingText || added <= 0)
        return;
    QTextDocument* document = TxtTexte->document();
    const int length = document->characterCount() - 1;
    const int over = length - MaxTextLength;
    if (over <= 0)
        return;
    const int end = std::min(position + added, length);
    QTextCursor cut(document);
    cut.setPosition(std::max(position, end - over));
    cut.setPosition(end, QTextCursor::KeepAnchor);
    m_fillingText = true;
    cut.removeSelectedText();
    m_fillingText = false;
}

void PostItWindow::applyRecordGeometry()
{
    const NoteRecord& record = m_desk.record(m_index);
    setTextSize(record.textSize);
    setGeometry(twips::rect(record.left, record.top, record.width, record.height));
    fitTextArea();
    setAlwaysVisibleMark(record.alwaysVisible != -2);
}

void PostItWindow::setTextSize(float points)
{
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
    palette.setColor(QPalette::Base, colour);
    setPalette(palette);
    setAutoFillBackground(true);
}

// AjusterPostIt: the text fills the note below the date; the date runs
// along the top, right of the grip.
void PostItWindow::fitTextArea()
{
    const QPoint text = twips::point(TextLeft, TextTop);
    const QRect textRect(text, QSize(std::max(1, width() - text.x() - 4), std::max(1, height() - text.y() - 4)));
    LblTexte->setGeometry(textRect);
    if (TxtTexte)
        TxtTexte->setGeometry(textRect);
    const QPoint date = twips::point(DateLeft, DateTop);
    const QRect dateRect(date, QSize(std::max(1, width() - date.x() - 4), std::max(1, text.y() - date.y())));
    LblDate->setGeometry(dateRect);
    if (TxtDate)
        TxtDate->setGeometry(dateRect.adjusted(0, 0, 0, -dateRect.height() / 3));
    if (m_grip)
        m_grip->setGeometry(width() - 16, height() - 16, 16, 16);
}

// --- Edit mode and commit ----------------------------------------------------------

void PostItWindow::startEditing()
{
    if (m_editing)
        return;
    createEditBoxes();
    m_editing = true;
    setBackground(Qt::white);
    LblTexte->hide();
    fillTextBox(LblTexte->text());
    TxtTexte->show();
    LblDate->hide();
    TxtDate->setText(LblDate->text().isEmpty() ? QString::fromUtf8(DatePlaceholder) : LblDate->text());
    TxtDate->show();
    TxtDate->setFocus(Qt::OtherFocusReason);
    TxtDate->selectAll();
}

void PostItWindow::commit(bool quiet)
{
    createEditBoxes();
    m_editing = false;
    setBackground(Background);
    keepToTheFileCharacters(quiet);
    const QString text = texteTape(*TxtTexte);
    LblTexte->setText(text);
    LblTexte->show();
    LblDate->show();
    TxtTexte->hide();
    TxtDate->hide();
    NoteRecord& record = m_desk.record(m_index);
    record.text = text.toStdString();

    const QString typed = TxtDate->text();
    const QString trimmed = typed.trimmed();
    const bool placeholder = typed == QString::fromUtf8(DatePlaceholder);
    const bool unchanged = record.date && typed == fromStd(*record.date);
    const bool reads = dates::parseDate(trimmed.toStdString()).has_value();
    if (trimmed.isEmpty() || placeholder) {
        record.date.reset();
        LblDate->clear();
        TxtDate->clear();
    } else if (reads || unchanged || quiet) {
        // A date kept from the file or typed at the end of the session is
        // kept as it is, even if it does not read: it then hides nothing.
        record.date = typed.toStdString();
        LblDate->setText(typed);
    } else {
        m_desk.platform().messageBox(QStringLiteral("Format de date non valide"), MessageButtons::Ok,
                                     MessageIcon::Information);
        record.date.reset();
        LblDate->clear();
        TxtDate->clear();
    }
    if (hasFocus() || isAncestorOf(QApplication::focusWidget()))
        setFocus(Qt::OtherFocusReason);
    m_desk.saveTexts();
}

// Post-It.txt is in Windows-1252: a character it cannot hold (an emoji, a
// Greek letter) is shown as the "?" the file will keep, rather than lost
// unseen at the next start.
void PostItWindow::keepToTheFileCharacters(bool quiet)
{
    const auto fits = [](const QString& text) { return cp1252::canEncode(text.toStdString()); };
    const auto asStored = [](const QString& text) {
        return QString::fromStdString(cp1252::toUtf8(cp1252::fromUtf8(text.toStdString())));
    };
    const bool textFits = fits(texteTape(*TxtTexte));
    const bool dateFits = fits(TxtDate->text());
    if (textFits && dateFits)
        return;
    if (!textFits)
        fillTextBox(asStored(texteTape(*TxtTexte)));
    if (!dateFits)
        TxtDate->setText(asStored(TxtDate->text()));
    if (!quiet)
        m_desk.platform().messageBox(QStringLiteral("Certains caractères de ce Post-It ne peuvent pas être "
                                                    "enregistrés : ils sont remplacés par « ? »."),
                                     MessageButtons::Ok, MessageIcon::Information);
}

void PostItWindow::clearShown()
{
    LblDate->clear();
    LblTexte->clear();
    if (TxtDate) {
        TxtDate->clear();
        TxtTexte->clear();
    }
}

void PostItWindow::reduce()
{
    commit();
    hide();
    m_desk.saveSettings();
    m_desk.MajReduirePostIt();
}

void PostItWindow::showNote()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    m_desk.MajReduirePostIt();
}

// --- Events ----------------------------------------------------------------------

bool PostItWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        m_desk.setActiveNote(m_index + 1);
        m_desk.applyAlwaysVisible();
    }
    return QWidget::event(event);
}

bool PostItWindow::isMoveHandle(QObject* watched) const
{
    return watched == Image1 || watched == LblDate || watched == LblTexte;
}

bool PostItWindow::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool consumed = previewKey(key);
        if (consumed)
            afterKey();
        else
            QMetaObject::invokeMethod(this, &PostItWindow::afterKey, Qt::QueuedConnection);
        return consumed;
    }
    case QEvent::FocusIn: {
        // A box that takes the focus selects all its text, unless the mouse
        // placed the cursor.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::MouseFocusReason) {
            if (watched == TxtDate)
                QMetaObject::invokeMethod(TxtDate, &QLineEdit::selectAll, Qt::QueuedConnection);
            else if (watched == TxtTexte)
                TxtTexte->selectAll();
        }
        break;
    }
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (TxtTexte && watched == TxtTexte->viewport() && mouse->button() == Qt::RightButton) {
            reduce();
            return true;
        }
        if (mouse->button() == Qt::RightButton && (watched == LblDate || watched == LblTexte)) {
            popUpMenu(mouse->globalPosition().toPoint());
            return true;
        }
        if (mouse->button() == Qt::LeftButton && isMoveHandle(watched)) {
            static_cast<QWidget*>(watched)->setCursor(Qt::SizeAllCursor);
            m_dragOffset = mouse->globalPosition().toPoint() - pos();
            m_dragged = false;
            return true;
        }
        break;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!isMoveHandle(watched))
            break;
        if (m_dragOffset && (mouse->buttons() & Qt::LeftButton)) {
            move(mouse->globalPosition().toPoint() - *m_dragOffset);
            m_dragged = true;
            return true;
        }
        static_cast<QWidget*>(watched)->setCursor(watched == Image1 ? Qt::SizeAllCursor : Qt::ArrowCursor);
        break;
    }
    case QEvent::MouseButtonRelease: {
        if (!isMoveHandle(watched) || !m_dragOffset)
            break;
        m_dragOffset.reset();
        if (watched != Image1)
            static_cast<QWidget*>(watched)->setCursor(Qt::ArrowCursor);
        if (m_dragged) {
            NoteRecord& record = m_desk.record(m_index);
            record.left = static_cast<std::int16_t>(pixelsToTwips(x()));
            record.top = static_cast<std::int16_t>(pixelsToTwips(y()));
            m_desk.saveSettings();
        }
        return true;
    }
    case QEvent::MouseButtonDblClick: {
        if (watched == LblDate || watched == LblTexte) {
            startEditing();
            return true;
        }
        if (TxtTexte && watched == TxtTexte->viewport()) {
            commit();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void PostItWindow::keyPressEvent(QKeyEvent* event)
{
    // A key a box ignored comes back here: it has been previewed already.
    const QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == TxtDate || focus == TxtTexte)) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (previewKey(event)) {
        afterKey();
        return;
    }
    QWidget::keyPressEvent(event);
    afterKey();
}

bool PostItWindow::previewKey(QKeyEvent* event)
{
    const int key = event->key();
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    if (key == Qt::Key_Delete && shift) {
        if (m_desk.platform().messageBox(QStringLiteral("Effacer ce Post It ?"), MessageButtons::YesNo,
                                         MessageIcon::Question) == MessageAnswer::Yes)
            clearShown();
        return true;
    }
    if (key == Qt::Key_Space && shift) {
        commit();
        return true;
    }
    // While editing, the arrows and End move in the text.
    if (!m_editing && (key == Qt::Key_Down || key == Qt::Key_End)) {
        m_desk.reduceNotes();
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (!m_editing) {
            startEditing();
            return true;
        }
        if (TxtDate->hasFocus()) {
            TxtTexte->setFocus(Qt::TabFocusReason);
            return true;
        }
        return false;  // a new line in the text
    }
    const QString typed = event->text();
    if (typed == QLatin1String("+") || typed == QLatin1String("-")) {
        const float step = typed == QLatin1String("+") ? 1.0f : -1.0f;
        setTextSize(textSize() + step);
        return false;  // typed in the box as well, while editing
    }
    return false;
}

// After every key: the record takes the size the text now has.
void PostItWindow::afterKey()
{
    m_desk.record(m_index).textSize = textSize();
    m_desk.saveSettings();
}

void PostItWindow::popUpMenu(QPoint where)
{
    if (isVisible())
        PremierPlan(*this, kParmiLesFenetres);
    m_menu->popup(where);
}

void PostItWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        popUpMenu(event->globalPosition().toPoint());
        return;
    }
    QWidget::mousePressEvent(event);
}

// The menu key opens the note menu too, at the note's corner.
void PostItWindow::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() == QContextMenuEvent::Keyboard && !m_editing)
        popUpMenu(mapToGlobal(QPoint(0, 0)));
}

void PostItWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_editing) {
        commit();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

void PostItWindow::recordPlaceAndSize()
{
    if (isMinimized() || !isVisible() || m_desk.activeNote() != m_index + 1)
        return;
    NoteRecord& record = m_desk.record(m_index);
    record.width = static_cast<std::int16_t>(pixelsToTwips(width()));
    record.height = static_cast<std::int16_t>(pixelsToTwips(height()));
    record.left = static_cast<std::int16_t>(pixelsToTwips(x()));
    record.top = static_cast<std::int16_t>(pixelsToTwips(y()));
}

void PostItWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitTextArea();
    recordPlaceAndSize();
    if (!m_desk.isEnding())
        m_desk.saveSettings();
}

void PostItWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
}

void PostItWindow::changeEvent(QEvent* event)
{
    // Minimised by the desktop: the note commits and hides, as "Réduire".
    if (event->type() == QEvent::WindowStateChange && isMinimized() && !m_desk.isEnding())
        QMetaObject::invokeMethod(this, [this] {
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
    if (m_desk.isEnding() || !event->spontaneous()) {
        commit(true);
        event->accept();
        return;
    }
    event->ignore();
    reduce();
}

// --- Note menu ----------------------------------------------------------------------

void PostItWindow::mnuReduire_Click()
{
    reduce();
    m_desk.setTrayToggle(false);
}

void PostItWindow::mnuEffacer_Click()
{
    if (m_desk.platform().messageBox(QStringLiteral("Effacer le Post-It ?"), MessageButtons::YesNo,
                                     MessageIcon::Question) != MessageAnswer::Yes)
        return;
    clearShown();
    mnuReduire_Click();
    NoteRecord& record = m_desk.record(m_index);
    record.text.clear();
    record.date.reset();
    m_desk.saveTexts();
}

void PostItWindow::mnuToujours_Click()
{
    // The check mark has already turned with the click.
    m_desk.record(m_index).alwaysVisible = m_alwaysVisible->isChecked() ? -1 : -2;
    m_desk.applyAlwaysVisible();
    m_desk.saveSettings();
}

}  // namespace tess::postit
