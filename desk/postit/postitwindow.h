#pragma once
// FrmPostIt, FrmPostIt2, FrmPostIt3: one sticky note on the desktop. A
// pale-yellow window without a title bar: a grip to move it, the display
// date, the text in large bold letters. A double-click (or Enter) edits
// the date and the text; leaving the edit, or reducing the note, commits
// them into the note's record. The window keeps no state of its own beyond
// what it shows: the records and the rules shared by the three notes are
// PostItDesk's. Its parts: postitwindow.cpp (building, what it shows, its
// state), postitwindowediting.cpp (the edit mode, the commit, the keys),
// postitwindowmenu.cpp (the note menu), postitwindowmoving.cpp (moving,
// sizing, the mouse on its labels and boxes).

#include <QColor>
#include <QPoint>
#include <QWidget>

#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QSizeGrip;

namespace tess::postit {

class PostItDesk;

class PostItWindow : public QWidget {
    Q_OBJECT
public:
    static inline const QColor Background{255, 255, 192};  // &H00C0FFFF
    static constexpr const char* DatePlaceholder = "Date d'affichage";

    PostItWindow(int index, PostItDesk& desk);
    ~PostItWindow() override;

    int index() const { return m_index; }

    // Date and text of the record into the labels and the boxes.
    void showRecord();
    // Size, place and fitting of the text area from the record.
    void applyRecordGeometry();
    void setTextSize(float points);
    float textSize() const;
    void setAlwaysVisibleMark(bool checked);

    bool isEditing() const { return m_editing; }
    void startEditing();
    // Leaves the edit mode and writes date and text into the record, then
    // the texts file. `quiet`: at the end of the program or of the session,
    // where no question may wait: a date that does not read is kept as
    // typed instead of being refused with a message.
    void commit(bool quiet = false);
    // Empties the date and the text shown (labels and boxes).
    void clearShown();
    // Minimised, then hidden; commits first.
    void reduce();
    bool isReduced() const { return !isVisible(); }
    // Normal state, shown.
    void showNote();

    // The note menu ("Réduire", "Effacer", "Toujours visible"), for tests.
    QMenu* noteMenu() const { return m_menu; }
    QAction* noteMenuAction(const QString& caption) const;

    // Controls by their names, for tests and screen readers. The two edit
    // boxes are built at the first edit (or commit): null until then.
    QLabel* Image1 = nullptr;
    QLabel* LblDate = nullptr;
    QLineEdit* TxtDate = nullptr;
    QLabel* LblTexte = nullptr;
    QPlainTextEdit* TxtTexte = nullptr;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Arial (or its metric twin) bold at `points`: the date and the text.
    static QFont noteFont(double points, bool bold = true);
    void createControls();
    void createEditBoxes();
    void createMenu();
    void fitTextArea();
    void keepToTheFileCharacters(bool quiet);
    // The text box filled by the program, not typed: kept whole.
    void fillTextBox(const QString& text);
    void keepWithinMaxLength(int position, int removed, int added);
    void setBackground(const QColor& colour);
    // Every key of the note passes here first; true when it is consumed.
    bool previewKey(QKeyEvent* event);
    void afterKey();
    bool isMoveHandle(QObject* watched) const;
    void popUpMenu(QPoint where);
    void recordPlaceAndSize();

    void mnuReduire_Click();
    void mnuEffacer_Click();
    void mnuToujours_Click();

    int m_index;
    PostItDesk& m_desk;
    QSizeGrip* m_grip = nullptr;
    QMenu* m_menu = nullptr;
    QAction* m_alwaysVisible = nullptr;
    bool m_editing = false;
    bool m_fillingText = false;
    std::optional<QPoint> m_dragOffset;  // while the left button moves the note
    bool m_dragged = false;
};

}  // namespace tess::postit
