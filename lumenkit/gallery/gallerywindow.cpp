/*
 * Fills a window of fixed size with sample buttons at hand-set coordinates. The constructor calls
 * one create method per section; these build a PropertyBag per button and hand it to place(),
 * which creates the control, positions it and reports its clicks in the status line. The state
 * grid only records its buttons with their column during construction. The first showEvent() then
 * puts them in their states through holdStates().
 */
#include "gallerywindow.h"

#include "lumenkit/buttonlookrules.h"
#include "lumenkit/controlfactory.h"
#include "lumenkit/lumenbutton.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QImageReader>
#include <QLabel>

using namespace Lumenkit;

namespace {

// Asks the reader for 64 x 64, so the drawing is rendered at that size rather than scaled
// afterwards as a bitmap. A resource that can't be read gives a null pixmap.
QPixmap picture(const QString& name)
{
    QImageReader reader(QStringLiteral(":/gallery/pictures/%1.svg").arg(name));
    reader.setScaledSize(QSize(64, 64));
    return QPixmap::fromImage(reader.read());
}

struct StyleSample
{
    // In a caption the first "*" becomes a line break, so "Calculer* IMC" takes two lines.
    int style;
    const char* caption;
    // Null for a style without picture: createStyleRows() then leaves the Picture key out of the
    // bag.
    const char* pictureName;
};

// One per style, captions for the label styles, pictures for the others.
constexpr StyleSample kStyles[] = {
    {Etiquette, "&Fermer", nullptr},
    {BleuEtiquette, "Calculer* IMC", nullptr},
    {Image, "", "calendrier"},
    {BleuImage, "", "coeur"},
};

struct ShapeSample
{
    int shape;
    const char* caption;
};

constexpr ShapeSample kShapes[] = {
    {ShapeRectangle, "Rectangle"}, {ShapeSquare, "Carré"},         {ShapeOval, "Ovale"},
    {ShapeCircle, "Cercle"},       {ShapeRoundedRectangle, "Arrondi"}, {ShapeRoundedSquare, "Carré arr."},
};

struct ToolSample
{
    const char* pictureName;
    const char* tooltip;
    // When false, createToolbar() also scales the picture down, since an unstretched one keeps its
    // own size.
    bool stretch;
};

constexpr ToolSample kTools[] = {
    {"calendrier", "Calendrier de grossesse", true},
    {"balance", "Indice de masse corporelle", true},
    {"chrono", "Test de Ruffier-Dickson", true},
    {"coeur", "Risque cardio-vasculaire", true},
    {"euro", "Convertisseur Euros / Francs", true},
    {"aide", "Aide (image à sa taille, non étirée)", false},
};

constexpr int kMargin = 16;
// Given both to the band and to each toolbar button as BackColor. A button paints all of its
// pixels, so another colour would show as a square on the band.
const QColor kBand(128, 0, 0);

} // namespace

GalleryWindow::GalleryWindow(QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Lumenkit : galerie des boutons"));
    // The sections use absolute coordinates meant for this size. It is set before they are created
    // because the toolbar and the status line read width().
    setFixedSize(1000, 470);
    createToolbar();
    createStyleRows();
    createShapeRow();
    createCaptionRow();
    createStateGrid();
    createAboutButton();
    createStatusLine();
}

// The geometry is in the coordinates of the container, which is also the parent: the toolbar band
// for its own buttons, the window for the others.
LumenButton* GalleryWindow::place(const PropertyBag& bag, QRect geometry, QWidget* container)
{
    auto* button = qobject_cast<LumenButton*>(
        createControl(QString::fromLatin1(LumenButtonTypeName), bag, container));
    button->setGeometry(geometry);
    // The status line names the button as a screen reader does.
    connect(button, &LumenButton::Click, this, [this, button] {
        const QAccessibleInterface* a = QAccessible::queryAccessibleInterface(button);
        // m_status is read when the click arrives, not when the connection is made, so the label
        // may be created after the buttons. Without an accessible interface the name is left
        // empty.
        m_status->setText(QStringLiteral("Clic : %1").arg(a ? a->text(QAccessible::Name) : QString()));
    });
    return button;
}

void GalleryWindow::addSectionTitle(const QString& text, int top, int left)
{
    auto* title = new QLabel(text, this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->move(left, top);
}

void GalleryWindow::createToolbar()
{
    // A dark band like the main window's toolbar: picture buttons without
    // border that only show a face under the pointer.
    m_toolbarBand = new QWidget(this);
    // A plain child widget doesn't fill itself with its palette's Window colour unless asked to,
    // and the band would stay invisible.
    m_toolbarBand->setAutoFillBackground(true);
    QPalette pal = m_toolbarBand->palette();
    pal.setColor(QPalette::Window, kBand);
    m_toolbarBand->setPalette(pal);
    m_toolbarBand->setGeometry(0, 0, width(), 50);
    // Buttons 40 wide on a step of 48 leave 8 between them: left runs 8, 56, 104 and so on up to
    // 248 for the sixth.
    int left = 8;
    for (const ToolSample& tool : kTools) {
        PropertyBag bag{{"BackColor", fromQColor(kBand)},
                        {"Picture", picture(QString::fromLatin1(tool.pictureName))},
                        {"Stretch", tool.stretch},
                        {"Style", Image},
                        {"BorderStyle", None}};
        // At its own 64 x 64 the picture would overflow the 40 x 40 button; 24 x 24 leaves room
        // around it.
        if (!tool.stretch)
            bag.setValue(QStringLiteral("Picture"), picture(QString::fromLatin1(tool.pictureName))
                                                         .scaled(24, 24, Qt::KeepAspectRatio,
                                                                 Qt::SmoothTransformation));
        LumenButton* button = place(bag, QRect(left, 5, 40, 40), m_toolbarBand);
        button->setToolTip(QString::fromUtf8(tool.tooltip));
        left += 48;
    }
}

void GalleryWindow::createStyleRows()
{
    const ColorRef back = fromQColor(palette().color(QPalette::Window));
    addSectionTitle(QStringLiteral("Les quatre styles"), 62);
    addSectionTitle(QStringLiteral("Les mêmes, désactivés"), 152);
    int left = kMargin;
    for (const StyleSample& sample : kStyles) {
        // Works column by column: the enabled button goes at y 84, its disabled twin at 84 + 90 =
        // 174, and left moves on by 120 only after the second.
        for (int row = 0; row < 2; ++row) {
            PropertyBag bag{{"BackColor", back}, {"Style", sample.style},
                            {"Caption", QString::fromUtf8(sample.caption)}};
            const bool label = sample.style == Etiquette || sample.style == BleuEtiquette;
            bag.setValue(QStringLiteral("BorderStyle"), label ? FixedSingle : None);
            // BleuImage is the one style shown here without focus feedback.
            bag.setValue(QStringLiteral("Focus"), label || sample.style == Image);
            if (sample.pictureName)
                bag.setValue(QStringLiteral("Picture"),
                             picture(QString::fromLatin1(sample.pictureName)));
            // Setting a fill colour counts in this style only; LumenButton::setFillColor() gives
            // the others the cream face whatever the value.
            if (sample.style == BleuEtiquette)
                bag.setValue(QStringLiteral("FillColor"), rgb(225, 235, 250));
            // A picture button is 40 wide in a column of 100, so an offset of 30 centres it.
            const QRect geometry = label ? QRect(left, 84 + row * 90, 100, 40)
                                         : QRect(left + 30, 84 + row * 90, 40, 40);
            LumenButton* button = place(bag, geometry, this);
            if (!label)
                button->setToolTip(QStringLiteral("Bouton image (style %1)").arg(sample.style));
            // The call must go through a LumenButton pointer: QWidget::setEnabled() isn't virtual,
            // and through a QWidget pointer the button's own setter, which applies the disabled
            // look, would be bypassed.
            if (row == 1)
                button->setEnabled(false);
            left += row == 1 ? 120 : 0;
        }
    }
}

void GalleryWindow::createShapeRow()
{
    const ColorRef back = fromQColor(palette().color(QPalette::Window));
    addSectionTitle(QStringLiteral("Les six formes (style Etiquette)"), 242);
    int left = kMargin;
    for (const ShapeSample& sample : kShapes) {
        PropertyBag bag{{"BackColor", back}, {"Style", Etiquette},
                        {"Caption", QString::fromUtf8(sample.caption)}, {"Shape", sample.shape},
                        {"Focus", true}};
        place(bag, QRect(left, 264, 90, 34), this);
        // A step of 98 leaves 8 between buttons 90 wide. The sixth starts at 16 + 5 * 98 = 506 and
        // ends at 596, short of the state grid at 640.
        left += 98;
    }
}

void GalleryWindow::createCaptionRow()
{
    const ColorRef back = fromQColor(palette().color(QPalette::Window));
    addSectionTitle(QStringLiteral("Légendes"), 316);
    // The samples cover an access letter, a "*" line break in bold, a doubled "&" and a short text
    // in a small button.
    const PropertyBag bags[] = {
        {{"BackColor", back}, {"Style", Etiquette}, {"Caption", "&Nouvelle mesure ?"}, {"Focus", true}},
        {{"BackColor", back}, {"Style", Etiquette}, {"Caption", "Quitter et*enregistrer"},
         {"Focus", true}, {"FontBold", true}},
        {{"BackColor", back}, {"Style", BleuEtiquette}, {"Caption", "P && Q"}, {"Focus", true}},
        {{"BackColor", back}, {"Style", Etiquette}, {"Caption", "65 x 22"}, {"Focus", true}},
    };
    // places[i] belongs to bags[i], so both arrays and the loop bound change together. The last
    // button is 65 x 22, the size of LumenButton::sizeHint().
    const QRect places[] = {QRect(kMargin, 338, 140, 30), QRect(kMargin + 150, 338, 120, 44),
                            QRect(kMargin + 280, 338, 80, 30), QRect(kMargin + 370, 338, 65, 22)};
    for (int i = 0; i < 4; ++i)
        place(bags[i], places[i], this);
}

void GalleryWindow::createStateGrid()
{
    // Each style held in each state: these buttons ignore the mouse and the
    // keyboard so that they keep the look they show.
    const ColorRef back = fromQColor(palette().color(QPalette::Window));
    constexpr int kGridLeft = 640;
    constexpr int kColumnLeft = 735;
    // The fourth column starts at 735 + 3 * 65 = 930 and its label button, 60 wide, ends at 990,
    // inside the window's 1000.
    constexpr int kColumnWidth = 65;
    addSectionTitle(QStringLiteral("Chaque style dans chaque état"), 62, kGridLeft);
    // The column index is also the state kept in m_heldStates: holdStates() takes 1 for hot, 2 for
    // pressed and 3 for the focus, so this order must match it.
    const char* const columns[] = {"Repos", "Survol", "Enfoncé", "Focus"};
    for (int c = 0; c < 4; ++c) {
        auto* header = new QLabel(QString::fromUtf8(columns[c]), this);
        header->setGeometry(kColumnLeft + c * kColumnWidth, 84, kColumnWidth - 5, 18);
        header->setAlignment(Qt::AlignHCenter);
    }
    struct Row
    {
        int style;
        const char* name;
    };
    const Row rows[] = {{Etiquette, "Etiquette"}, {BleuEtiquette, "BleuEtiquette"},
                        {Image, "Image"}, {BleuImage, "BleuImage"}};
    for (int r = 0; r < 4; ++r) {
        // Rows start at 106, 162, 218 and 274; the last picture button ends at 314.
        const int top = 106 + r * 56;
        auto* name = new QLabel(QString::fromLatin1(rows[r].name), this);
        name->setGeometry(kGridLeft, top + 12, kColumnLeft - kGridLeft - 5, 18);
        const bool label = rows[r].style == Etiquette || rows[r].style == BleuEtiquette;
        for (int c = 0; c < 4; ++c) {
            PropertyBag bag{{"BackColor", back}, {"Style", rows[r].style},
                            {"Caption", QStringLiteral("OK")},
                            {"BorderStyle", label ? FixedSingle : None},
                            {"Focus", label || rows[r].style == Image}};
            if (!label)
                bag.setValue(QStringLiteral("Picture"), picture(QStringLiteral("balance")));
            if (rows[r].style == BleuEtiquette)
                bag.setValue(QStringLiteral("FillColor"), rgb(225, 235, 250));
            // The offsets centre a picture button on the label buttons' width: (60 - 40) / 2 = 10.
            // A label button, 30 high, starts 4 lower in its row.
            const QRect geometry = label ? QRect(kColumnLeft + c * kColumnWidth, top + 4, 60, 30)
                                         : QRect(kColumnLeft + c * kColumnWidth + 10, top, 40, 40);
            LumenButton* button = place(bag, geometry, this);
            button->setAttribute(Qt::WA_TransparentForMouseEvents);
            button->setFocusPolicy(Qt::NoFocus);
            // The buttons of a row share one caption or picture, so the name tells them apart by
            // row and column, as in "Image, Survol".
            button->setAccessibleName(QStringLiteral("%1, %2")
                                          .arg(QString::fromLatin1(rows[r].name),
                                               QString::fromUtf8(columns[c])));
            m_heldStates.append({button, c});
        }
    }
}

void GalleryWindow::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Showing lays every button out at rest: the states come after.
    if (!m_statesHeld) {
        // Set before the call: Boutons_SetState() processes events, and a show event handled in
        // there must not start a second pass.
        m_statesHeld = true;
        holdStates();
    }
}

void GalleryWindow::holdStates()
{
    // Column 0 has no branch, as those buttons stay at rest.
    for (const auto& [button, column] : m_heldStates) {
        if (column == 1) {
            button->Boutons_SetState(BoutonSelectionne);
        } else if (column == 2) {
            button->Boutons_SetState(BoutonEnfonce);
        } else if (column == 3) {
            // The look of the keyboard focus without taking the focus.
            QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
            // sendEvent() delivers before it returns, so the event can live on the stack.
            QCoreApplication::sendEvent(button, &focusIn);
        }
    }
}

void GalleryWindow::createAboutButton()
{
    const ColorRef back = fromQColor(palette().color(QPalette::Window));
    LumenButton* about = place({{"BackColor", back}, {"Style", Etiquette},
                                {"Caption", QStringLiteral("À &propos...")}, {"Focus", true}},
                               QRect(880, 338, 100, 30), this);
    // place() has already connected Click to the status line. Slots run in the order of
    // connection, so the text is set before the modal box opens.
    connect(about, &LumenButton::Click, about, &LumenButton::ShowAboutBox);
}

void GalleryWindow::createStatusLine()
{
    m_status = new QLabel(QStringLiteral("Survolez, cliquez, parcourez avec Tab ; Espace ou "
                                         "Alt+lettre soulignée cliquent."),
                          this);
    // The fixed width is already in force here: 1000 - 2 * 16 = 968.
    m_status->setGeometry(kMargin, 420, width() - 2 * kMargin, 30);
}
