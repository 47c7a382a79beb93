#include "gallerywindow.h"

#include "lumenkit/buttonlookrules.h"
#include "lumenkit/controlfactory.h"
#include "lumenkit/lumenbutton.h"

#include <QAccessible>
#include <QImageReader>
#include <QLabel>

using namespace Lumenkit;

namespace {

QPixmap picture(const QString& name)
{
    QImageReader reader(QStringLiteral(":/gallery/pictures/%1.svg").arg(name));
    reader.setScaledSize(QSize(64, 64));
    return QPixmap::fromImage(reader.read());
}

struct StyleSample
{
    int style;
    const char* caption;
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
const QColor kBand(128, 0, 0);

} // namespace

GalleryWindow::GalleryWindow(QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Lumenkit : galerie des boutons"));
    setFixedSize(620, 470);
    createToolbar();
    createStyleRows();
    createShapeRow();
    createCaptionRow();
    createStatusLine();
}

LumenButton* GalleryWindow::place(const PropertyBag& bag, QRect geometry, QWidget* container)
{
    auto* button = qobject_cast<LumenButton*>(
        createControl(QString::fromLatin1(LumenButtonTypeName), bag, container));
    button->setGeometry(geometry);
    // The status line names the button as a screen reader does.
    connect(button, &LumenButton::Click, this, [this, button] {
        const QAccessibleInterface* a = QAccessible::queryAccessibleInterface(button);
        m_status->setText(QStringLiteral("Clic : %1").arg(a ? a->text(QAccessible::Name) : QString()));
    });
    return button;
}

void GalleryWindow::addSectionTitle(const QString& text, int top)
{
    auto* title = new QLabel(text, this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->move(kMargin, top);
}

void GalleryWindow::createToolbar()
{
    // A dark band like the main window's toolbar: picture buttons without
    // border that only show a face under the pointer.
    m_toolbarBand = new QWidget(this);
    m_toolbarBand->setAutoFillBackground(true);
    QPalette pal = m_toolbarBand->palette();
    pal.setColor(QPalette::Window, kBand);
    m_toolbarBand->setPalette(pal);
    m_toolbarBand->setGeometry(0, 0, width(), 50);
    int left = 8;
    for (const ToolSample& tool : kTools) {
        PropertyBag bag{{"BackColor", fromQColor(kBand)},
                        {"Picture", picture(QString::fromLatin1(tool.pictureName))},
                        {"Stretch", tool.stretch},
                        {"Style", Image},
                        {"BorderStyle", None}};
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
        for (int row = 0; row < 2; ++row) {
            PropertyBag bag{{"BackColor", back}, {"Style", sample.style},
                            {"Caption", QString::fromUtf8(sample.caption)}};
            const bool label = sample.style == Etiquette || sample.style == BleuEtiquette;
            bag.setValue(QStringLiteral("BorderStyle"), label ? FixedSingle : None);
            bag.setValue(QStringLiteral("Focus"), label || sample.style == Image);
            if (sample.pictureName)
                bag.setValue(QStringLiteral("Picture"),
                             picture(QString::fromLatin1(sample.pictureName)));
            if (sample.style == BleuEtiquette)
                bag.setValue(QStringLiteral("FillColor"), rgb(225, 235, 250));
            const QRect geometry = label ? QRect(left, 84 + row * 90, 100, 40)
                                         : QRect(left + 30, 84 + row * 90, 40, 40);
            LumenButton* button = place(bag, geometry, this);
            if (!label)
                button->setToolTip(QStringLiteral("Bouton image (style %1)").arg(sample.style));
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
        left += 98;
    }
}

void GalleryWindow::createCaptionRow()
{
    const ColorRef back = fromQColor(palette().color(QPalette::Window));
    addSectionTitle(QStringLiteral("Légendes"), 316);
    const PropertyBag bags[] = {
        {{"BackColor", back}, {"Style", Etiquette}, {"Caption", "&Nouvelle mesure ?"}, {"Focus", true}},
        {{"BackColor", back}, {"Style", Etiquette}, {"Caption", "Quitter et*enregistrer"},
         {"Focus", true}, {"FontBold", true}},
        {{"BackColor", back}, {"Style", BleuEtiquette}, {"Caption", "P && Q"}, {"Focus", true}},
        {{"BackColor", back}, {"Style", Etiquette}, {"Caption", "65 x 22"}, {"Focus", true}},
    };
    const QRect places[] = {QRect(kMargin, 338, 140, 30), QRect(kMargin + 150, 338, 120, 44),
                            QRect(kMargin + 280, 338, 80, 30), QRect(kMargin + 370, 338, 65, 22)};
    for (int i = 0; i < 4; ++i)
        place(bags[i], places[i], this);
}

void GalleryWindow::createStatusLine()
{
    m_status = new QLabel(QStringLiteral("Survolez, cliquez, parcourez avec Tab ; Espace ou "
                                         "Alt+lettre soulignée cliquent."),
                          this);
    m_status->setGeometry(kMargin, 420, width() - 2 * kMargin, 30);
}
