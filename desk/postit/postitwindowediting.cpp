// The note's editing: the two boxes shown in place of the labels, the
// commit of date and text into the record, and the keys of the note.

#include "desk/postit/postitwindow.h"

#include "common/cp1252.h"
#include "common/dates.h"
#include "desk/postit/postitdesk.h"
#include "platform/platform.h"
#include "services/window/textetape.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSizeGrip>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace tess::postit {

namespace {

// The date box keeps the line edit's own bound. Three notes at their
// longest, every character written twice (a doubled quote, CR LF), are
// still read whole at the next start.
constexpr int DateBoxLength = 32767;
static_assert(3 * (2 * (DateBoxLength + MaxTextLength) + 16) < PostItFiles::ReadLimit);

}  // namespace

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
    const bool unchanged = record.date && typed == QString::fromStdString(*record.date);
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

// --- Keys --------------------------------------------------------------------------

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

}  // namespace tess::postit
