// The controls of FrmChoix at their design places (twips), as the form
// lays them out before any scaling.

#include "shell/window/frmchoix.h"

#include "lumenkit/colorref.h"
#include "lumenkit/controlfactory.h"
#include "lumenkit/lumenbutton.h"
#include "platform/platform.h"
#include "services/window/effetrelief.h"
#include "shell/window/clickablelabel.h"
#include "shell/window/designfont.h"
#include "shell/window/picture.h"
#include "platform/twipsgeometry.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>

namespace tess {

namespace {

// Builds the widgets of the form on one fixed-size surface and wires their signals to the form's
// handlers. createControls makes the surface first, because the creation methods it then calls
// parent their widgets to it or to the toolbar band. Places and sizes are written in twips and
// converted as they are applied. Signal lambdas carry a control's index or the label itself, so
// controls of one array share a handler. Some pictures are not rendered here but queued in
// m_laterPictures with their resource path.
constexpr int FormWidth = 7140;   // twips
constexpr int FormHeight = 5085;  // twips
// The band covers 0 to 650 from the top. The highest control placed on the surface beneath it,
// Imgchoix, starts at 720, so a taller band soon runs into it.
constexpr int BandHeight = 650;   // twips

const QColor Cream(255, 224, 192);
// Shared by both LblMenu labels and LblJF when they are created, so a change here alters the three
// together.
const ClickableLabel::Colours MenuNormal{QColor(255, 255, 192), QColor(192, 0, 0)};

QFont timesFont(double points, bool bold)
{
    return designFont(DesignFamily::TimesNewRoman, points, bold);
}

// Without a background argument the Window colour and the auto-fill flag are left alone, so the
// label stays transparent and the painted surface shows behind its text. LblSaint, Lbl1, Lbl2 and
// LblV depend on this; LblD and LblT pass a background and become opaque.
void setTextColour(QWidget* widget, const QColor& text, const QColor& background = QColor())
{
    // The palette is edited as a copy; nothing changes on the widget until setPalette puts it
    // back.
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, text);
    if (background.isValid()) {
        p.setColor(QPalette::Window, background);
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(p);
}

// The line is a frame without border, one pixel high, filled through its Window colour. Unlike the
// width, top is already in pixels and is not converted.
QFrame* makeLine(QWidget* parent, const QColor& colour, int top)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::NoFrame);
    line->setAutoFillBackground(true);
    QPalette p = line->palette();
    p.setColor(QPalette::Window, colour);
    line->setPalette(p);
    line->setGeometry(0, top, twipsToPixels(FormWidth), 1);
    return line;
}

}  // namespace

void FrmChoix::createControls()
{
    m_surface = new QWidget(this);
    m_surface->setObjectName(QStringLiteral("FrmChoixSurface"));
    m_surface->setFixedSize(twips::size(FormWidth, FormHeight));
    // Without tracking, Qt sends moves only while a button is held. With it, the form's event
    // filter also sees plain pointer movement.
    m_surface->setMouseTracking(true);
    m_surface->installEventFilter(this);
    setCentralWidget(m_surface);  // its background is drawn at the first paint, at its final size

    // Created back to front, which is also the keyboard's Tab order.
    createBackdrop();
    createToolbar();
    createClockAndLabels();
    createPictures();
    createIdentityAndVersion();
}

void FrmChoix::createToolbar()
{
    PctChoix = new QWidget(m_surface);
    PctChoix->setObjectName(QStringLiteral("PctChoix"));
    PctChoix->setGeometry(0, 0, twipsToPixels(FormWidth), twipsToPixels(BandHeight));
    PctChoix->setAutoFillBackground(true);
    PctChoix->setMouseTracking(true);
    PctChoix->installEventFilter(this);
    // The form's font, which the toolbar buttons take from their container
    // (they lay out an empty caption's height with it): the one the menu
    // bar and the clock already use, so no other font is loaded for them.
    PctChoix->setFont(designFont(DesignFamily::MsSansSerif, 8.25));
    // Both lines are children of the surface created after PctChoix, so they stack above the band
    // and stay visible on its first two pixel rows, 0 and 1.
    Line3 = makeLine(m_surface, palette().color(QPalette::Shadow), 0);
    Line4 = makeLine(m_surface, QColor(224, 224, 224), 1);
    Line3->setObjectName(QStringLiteral("Line3"));
    Line4->setObjectName(QStringLiteral("Line4"));
    // One relief frame serves both LblReduire labels. It has to exist before their lambdas can
    // run, since they call it without a null check.
    m_relief = new ReliefFrame(PctChoix);

    const auto& entries = toolbarButtons();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ToolbarButtonEntry& entry = entries[i];
        const QString toolTip = QString::fromUtf8(entry.toolTip);
        // The properties go in at creation. BackColor is read from the band's own palette, so
        // PctChoix must be set up before this loop for the buttons to blend with it.
        const Lumenkit::PropertyBag bag{
            {QStringLiteral("Style"), int(Lumenkit::Image)},
            {QStringLiteral("Caption"), QString()},
            {QStringLiteral("Picture"), renderPicture(QString::fromLatin1(entry.picture), QSize(32, 32))},
            {QStringLiteral("BackColor"), int(Lumenkit::fromQColor(PctChoix->palette().color(QPalette::Window)))},
        };
        // The cast is unchecked: the type name passed to createControl has to remain the one that
        // yields a LumenButton.
        auto* button = static_cast<LumenButton*>(
            Lumenkit::createControl(QString::fromLatin1(Lumenkit::LumenButtonTypeName), bag, PctChoix));
        button->setObjectName(QStringLiteral("ImgIcone(%1)").arg(i));
        button->setGeometry(twips::rect(entry.leftTwips, ToolbarButtonTop, ToolbarButtonSize, ToolbarButtonSize));
        button->setAccessibleName(toolTip);  // a picture only: screen readers read the tip
        button->setMouseTracking(true);
        // Captured by value, so each button keeps reporting its own position after the loop has
        // moved on.
        const int index = static_cast<int>(i);
        connect(button, &LumenButton::Click, this, [this, index] { ImgIcone_Click(index); });
        connect(button, &LumenButton::MouseMove, this,
                [this, index](int buttons, int, float, float) { ImgIcone_MouseMove(index, buttons); });
        connect(button, &LumenButton::MouseUp, this, [](int, int, float, float) {});
        // The same index names the table entry, the object and this slot, so ImgIcone needs a slot
        // for each entry of toolbarButtons().
        ImgIcone[i] = button;
    }

    const QFont labelFont = timesFont(9.75, true);
    // LblReduire(0) "Réduire", LblReduire(1) "Perso" (left of it).
    const std::array<const char*, 2> texts = {"Réduire", "Perso"};
    // In twips, "Perso" spans 4560 to 5100 and "Réduire" 5280 to 6030, which leaves a gap of 180.
    // A wider text in either needs both arrays adjusted.
    const std::array<int, 2> lefts = {5280, 4560};
    const std::array<int, 2> widths = {750, 540};
    // Counting down creates "Perso" before "Réduire", so Tab visits them from left to right
    // although their indexes run the other way.
    for (int i = 1; i >= 0; --i) {
        auto* label = new ClickableLabel(QString::fromUtf8(texts[i]), PctChoix);
        label->setObjectName(QStringLiteral("LblReduire(%1)").arg(i));
        label->setFont(labelFont);
        label->setAlignment(Qt::AlignCenter);
        label->setColours({QColor(192, 0, 0), QColor()});
        label->setGeometry(twips::rect(lefts[i], 220, widths[i], 225));
        connect(label, &ClickableLabel::clicked, this, [this, i] { LblReduire_Click(i); });
        // A press sinks the relief around the label and the release raises it again; the two
        // connections work as a pair.
        connect(label, &ClickableLabel::pressed, this,
                [this, label] { m_relief->EffetRelief(label, ReliefState::Sunken); });
        connect(label, &ClickableLabel::released, this,
                [this, label] { m_relief->EffetRelief(label, ReliefState::Raised); });
        connect(label, &ClickableLabel::hovered, this, [this, label] {
            // While the left button is held the label is drawn sunken. Raising it on a hover then
            // would undo the pressed look before the release.
            if (!(QGuiApplication::mouseButtons() & Qt::LeftButton))
                m_relief->EffetRelief(label, ReliefState::Raised);
        });
        LblReduire[i] = label;
    }
    LblReduire[0]->setToolTip(QStringLiteral("Réduire en icone"));
}

// The date, clock and saint labels are created without text; only the menu labels and LblJF
// receive their wording here.
void FrmChoix::createClockAndLabels()
{
    LblD = new QLabel(m_surface);
    LblD->setObjectName(QStringLiteral("LblD"));
    LblD->setGeometry(twips::rect(840, 945, 915, 225));
    LblD->setFrameShape(QFrame::Box);
    LblD->setAlignment(Qt::AlignCenter);
    LblD->setFont(timesFont(8.25, true));
    setTextColour(LblD, QColor(128, 64, 0), Cream);
    LblD->setAccessibleDescription(QStringLiteral("Date du jour"));

    // Shape2, the black rounded plate under the clock, is painted with the
    // background, 60 twips around LblT sideways and 45 above and below.
    LblT = new QLabel(m_surface);
    LblT->setObjectName(QStringLiteral("LblT"));
    // With these numbers the plate runs from 930 to 1695 across and from 1260 to 1560 down.
    LblT->setGeometry(twips::rect(990, 1305, 645, 210));
    LblT->setAlignment(Qt::AlignCenter);
    LblT->setFont(designFont(DesignFamily::MsSansSerif, 8.25));
    setTextColour(LblT, QColor(255, 255, 192), Qt::black);
    LblT->setAccessibleDescription(QStringLiteral("Heure"));

    LblSaint = new QLabel(m_surface);
    LblSaint->setObjectName(QStringLiteral("LblSaint"));
    LblSaint->setGeometry(twips::rect(480, 1680, 1695, 495));
    LblSaint->setAlignment(Qt::AlignCenter);
    // A long text can take a second line: 9.75 points are 195 twips, and the label is 495 high.
    LblSaint->setWordWrap(true);
    LblSaint->setFont(timesFont(9.75, false));
    setTextColour(LblSaint, Cream);
    LblSaint->setAccessibleDescription(QStringLiteral("Saint du jour"));

    const std::array<const char*, 2> menuTexts = {"Risque cardio-vasculaire", "Prescription ROACCUTANE"};
    for (int i = 0; i < 2; ++i) {
        auto* label = new ClickableLabel(QString::fromUtf8(menuTexts[i]), m_surface);
        label->setObjectName(QStringLiteral("LblMenu(%1)").arg(i));
        label->setFrameShape(QFrame::Box);
        label->setAlignment(Qt::AlignCenter);
        // The first label ends at 2280 + 255 = 2535 and the second starts at 2640, 105 twips
        // lower.
        label->setGeometry(twips::rect(240, i == 0 ? 2280 : 2640, 2655, 255));
        label->setFont(designFont(DesignFamily::MsSansSerif, 8.25));
        label->setColours(MenuNormal);
        // The signal brings the click position, which goes on to LblMenu_Click along with the
        // label's index.
        connect(label, &ClickableLabel::clicked, this, [this, i](QPoint where) { LblMenu_Click(i, where); });
        connect(label, &ClickableLabel::hovered, this, [this, label] { highlightMenuLabel(label); });
        LblMenu[i] = label;
    }

    LblJF = new ClickableLabel(QStringLiteral(" Jours fériés"), m_surface);
    LblJF->setObjectName(QStringLiteral("LblJF"));
    LblJF->setFrameShape(QFrame::Box);
    LblJF->setWordWrap(true);
    LblJF->setAlignment(Qt::AlignCenter);
    LblJF->setGeometry(twips::rect(1095, 3200, 630, 435));
    LblJF->setFont(designFont(DesignFamily::MsSansSerif, 8.25, true));
    LblJF->setColours(MenuNormal);
    connect(LblJF, &ClickableLabel::clicked, this, &FrmChoix::LblJF_Click);
    connect(LblJF, &ClickableLabel::hovered, this, [this] { highlightMenuLabel(LblJF); });

}

// This has to be the first child created on the surface. The picture spans 2520 to 7005 across,
// while the LblMenu labels reach 2895 and Image1 lies largely inside it; being created later keeps
// them in front.
void FrmChoix::createBackdrop()
{
    Imgchoix = new QLabel(m_surface);
    Imgchoix->setObjectName(QStringLiteral("Imgchoix"));
    Imgchoix->setGeometry(twips::rect(2520, 720, 4485, 4035));
    Imgchoix->setScaledContents(true);
    // Only the label and its resource path are recorded, so the label stays blank until the queue
    // is worked through.
    m_laterPictures.push_back({Imgchoix, QStringLiteral(":/pictures/choix.svg")});
    // The picture covers much of the surface and receives the pointer there, so it needs the same
    // tracking and filter as m_surface.
    Imgchoix->setMouseTracking(true);
    Imgchoix->installEventFilter(this);
}

void FrmChoix::createPictures()
{
    // Rendered at once, at the size given to setGeometry below; change the two together.
    ImgEuro = new ClickableLabel(renderPicture(QStringLiteral(":/pictures/euro.svg"), twips::size(345, 360)),
                                 QStringLiteral("Convertisseur Euros / Francs"), m_surface);
    ImgEuro->setObjectName(QStringLiteral("ImgEuro"));
    ImgEuro->setGeometry(twips::rect(1200, 3840, 345, 360));
    connect(ImgEuro, &ClickableLabel::clicked, this, &FrmChoix::ImgEuro_Click);

    ImgPT = new ClickableLabel(QPixmap(), QStringLiteral("Click gauche : lance ; click droit : affiche"), m_surface);
    ImgPT->setObjectName(QStringLiteral("ImgPT"));
    ImgPT->setGeometry(twips::rect(2520, 1080, 300, 300));
    // An explicit hide survives the showing of the form, so ImgPT appears only after a show of its
    // own.
    ImgPT->hide();
    m_laterPictures.push_back({ImgPT, QStringLiteral(":/pictures/postit.svg")});

    Image1 = new ClickableLabel(QPixmap(), QStringLiteral("Tessaline : aide"), m_surface);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(twips::rect(4920, 4305, 1800, 645));
    // Leaves this picture without a tool tip, whatever the constructor set.
    Image1->setToolTip(QString());
    m_laterPictures.push_back({Image1, QStringLiteral(":/pictures/tessaline.svg")});
    // Help opens on the press, not on a completed click. The next connection covers activation
    // that brings no mouse press, so both must keep the same arguments.
    connect(Image1, &ClickableLabel::pressed, this,
            [this] { m_platform.whatsThis(QString::fromLatin1(HelpBook), 13, Image1); });
    connect(Image1, &ClickableLabel::activatedWithoutMouse, this,
            [this] { m_platform.whatsThis(QString::fromLatin1(HelpBook), 13, Image1); });
}

void FrmChoix::createIdentityAndVersion()
{
    Lbl1 = new QLabel(m_surface);
    Lbl1->setObjectName(QStringLiteral("Lbl1"));
    Lbl1->setFont(designFont(DesignFamily::MsSansSerif, 8.25, true));
    // Only the position is set for Lbl1 and Lbl2, so they need sizing once they have text. Lbl2
    // starts 210 twips lower, which is the room Lbl1 has.
    Lbl1->move(twips::point(120, 4485));
    setTextColour(Lbl1, Cream);
    Lbl2 = new QLabel(m_surface);
    Lbl2->setObjectName(QStringLiteral("Lbl2"));
    Lbl2->setFont(designFont(DesignFamily::MsSansSerif, 8.25));
    Lbl2->move(twips::point(120, 4695));
    setTextColour(Lbl2, Cream);

    LblV = new QLabel(m_surface);
    LblV->setObjectName(QStringLiteral("LblV"));
    // Image1 reaches down to 4950, so the two overlap by 195 twips; LblV, created later, is drawn
    // on top. Its lower edge, 5040, stays inside the form's 5085.
    LblV->setGeometry(twips::rect(5040, 4755, 1590, 285));
    LblV->setFont(designFont(DesignFamily::MsSansSerif, 8.25));
    setTextColour(LblV, QColor(255, 192, 192));
}

}  // namespace tess
