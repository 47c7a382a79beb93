// FrmPF: its controls, built and placed from a table of positions in twips
// (the window's design size, scaled later by AdapteTaille).

#include "calculators/peakflow/frmpf.h"

#include "lumenkit/lumenbutton.h"
#include "platform/twipsgeometry.h"
#include "services/window/cadretitre.h"
#include "services/window/controlescalcul.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTextEdit>

namespace {

// Builds the window's widgets, then gives them their geometry and keyboard order. createControls
// fills the member pointers and sets names, colours and fonts; placeControls uses those pointers,
// so it must run second. Small helpers give the labels and the read-only value boxes a common look
// on the dark background. Qt's parent ownership frees the widgets, which is why there is no
// delete. Behaviour is attached elsewhere, in connectEvents.
constexpr int kLargeurFenetre = 7440;
constexpr int kHauteurFenetre = 6420;

using tess::twips::Place;
using tess::twips::placer;
// Each place reads left, top, width, height. The right-hand controls end at 7200, for example 5400
// + 1800 or 5640 + 1560, which leaves a 240 margin in the 7440 width; keep this when moving one.
constexpr Place kFrame1{240, 180, 2400, 1620};
// Relative to Frame1, the parent of the three buttons, and not to the window. The last one ends at
// 1200 + 315 = 1515, inside the frame's height of 1620.
constexpr Place kOpt[3]{{240, 360, 1920, 315}, {240, 780, 1920, 315}, {240, 1200, 1920, 315}};
constexpr Place kLabel1{2880, 300, 1080, 315};
constexpr Place kCboAge{3960, 260, 1200, 360};
constexpr Place kLabel2{2880, 840, 1080, 315};
constexpr Place kCboTaille{3960, 800, 1200, 360};
constexpr Place kLabel3{5400, 300, 1800, 315};
constexpr Place kTxt1{5400, 700, 1800, 420};
constexpr Place kCcmdDEP{240, 2100, 3360, 480};
constexpr Place kLabel4{3840, 2160, 1440, 315};
constexpr Place kTxt2{5400, 2100, 1800, 420};
constexpr Place kTxt3{240, 2820, 6960, 1860};
constexpr Place kLabel5{240, 4800, 6960, 780};
constexpr Place kCommand1{5640, 5700, 1560, 480};

// The hexadecimal form is in blue-green-red order, so its 80 is the blue component, 128.
const QColor kBleuFonce(0, 0, 128);  // &H800000

// A radio button in white on black, its circle and caption 4 pixels in from
// its left edge.
class OptionSurNoir : public QRadioButton {
public:
    OptionSurNoir(const QString& legende, QWidget* parent) : QRadioButton(legende, parent)
    {
        QPalette p = palette();
        // Several roles are set because styles differ in which one they use for the background and
        // for the caption.
        for (QPalette::ColorRole fond : {QPalette::Window, QPalette::Base, QPalette::Button})
            p.setColor(fond, Qt::black);
        for (QPalette::ColorRole encre : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(encre, Qt::white);
        setPalette(p);
        // Without this a child widget lets its parent's background show through instead of filling
        // its own with black.
        setAutoFillBackground(true);
    }

protected:
    // Painting, the place the mouse may click and the size all follow.
    void initStyleOption(QStyleOptionButton* option) const override
    {
        // The base call must come first: it fills the rectangle that is then narrowed from the
        // left.
        QRadioButton::initStyleOption(option);
        option->rect.adjust(kRetrait, 0, 0, 0);
    }

private:
    static constexpr int kRetrait = 4;
};

// White text is set here because the labels sit directly on the dark blue window. The bold font is
// a default that a caller can undo, as Label5 does.
QLabel* creeEtiquette(QWidget* parent, const char* nom, const QString& texte)
{
    auto* etiquette = new QLabel(texte, parent);
    etiquette->setObjectName(QLatin1String(nom));
    QPalette p = etiquette->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    etiquette->setPalette(p);
    QFont f = etiquette->font();
    f.setBold(true);
    etiquette->setFont(f);
    return etiquette;
}

// Read-only, since these boxes are filled by code: the theoretical value by rechercheReference and
// the measure by CcmdDEP_Click.
QLineEdit* creeValeur(QWidget* parent, const char* nom, const QString& nomAccessible)
{
    auto* boite = new QLineEdit(parent);
    boite->setObjectName(QLatin1String(nom));
    boite->setAccessibleName(nomAccessible);
    boite->setReadOnly(true);
    boite->setAlignment(Qt::AlignCenter);
    QFont f = boite->font();
    f.setBold(true);
    f.setPointSize(12);
    boite->setFont(f);
    return boite;
}

}  // namespace

void FrmPF::createControls()
{
    QPalette fond = palette();
    fond.setColor(QPalette::Window, kBleuFonce);
    setPalette(fond);

    Frame1 = new tess::CadreTitre(QStringLiteral("Catégorie"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setCouleurTitre(Qt::white);
    const QString legendes[3] = {QStringLiteral("Homme"), QStringLiteral("Femme"), QStringLiteral("< 15 ans")};
    const char* noms[3] = {"OptH", "OptF", "OptE"};
    // Addresses of the member pointers, so that the loop can store each new button in its member.
    // The three arrays are matched by index and must stay in the same order.
    QRadioButton** options[3] = {&OptH, &OptF, &OptE};
    for (int i = 0; i < 3; ++i) {
        // Sharing Frame1 as parent is what makes the buttons exclusive: Qt unchecks the others of
        // the same parent when one is checked.
        auto* option = new OptionSurNoir(legendes[i], Frame1);
        option->setObjectName(QLatin1String(noms[i]));
        *options[i] = option;
    }
    // Must agree with Form_Load, which fills the height list with the values for a man.
    OptH->setChecked(true);

    Label1 = creeEtiquette(this, "Label1", QStringLiteral("&AGE"));
    CboAge = new QComboBox(this);
    CboAge->setObjectName(QStringLiteral("CboAge"));
    CboAge->setAccessibleName(QStringLiteral("Âge en années"));
    // The buddy makes the label's "&" shortcut work: Alt+A moves the focus to the age list.
    Label1->setBuddy(CboAge);
    Label2 = creeEtiquette(this, "Label2", QStringLiteral("&TAILLE"));
    CboTaille = new QComboBox(this);
    CboTaille->setObjectName(QStringLiteral("CboTaille"));
    CboTaille->setAccessibleName(QStringLiteral("Taille en cm"));
    Label2->setBuddy(CboTaille);

    Label3 = creeEtiquette(this, "Label3", QStringLiteral("DEP Théorique"));
    Txt1 = creeValeur(this, "Txt1", QStringLiteral("DEP théorique"));
    Label3->setBuddy(Txt1);

    // This first caption goes with state 0 of m_etatBouton. CcmdDEP_Click replaces it with its own
    // captions later, so a change of wording has to be made there as well.
    CcmdDEP = tess::creeBoutonLegende(this, "CcmdDEP", QStringLiteral("Valeur du DEP mesuré ..."),
                                      QStringLiteral("Valeur du DEP mesuré"));
    Label4 = creeEtiquette(this, "Label4", QStringLiteral("DEP Mesuré"));
    Txt2 = creeValeur(this, "Txt2", QStringLiteral("DEP mesuré"));
    Label4->setBuddy(Txt2);

    Txt3 = new QTextEdit(this);
    Txt3->setObjectName(QStringLiteral("Txt3"));
    Txt3->setAccessibleName(QStringLiteral("Résultat"));
    Txt3->setReadOnly(true);
    Txt3->setTabChangesFocus(true);
    Txt3->setAcceptRichText(false);
    Txt3->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QFont gras = Txt3->font();
    gras.setBold(true);
    gras.setPointSize(10);
    Txt3->setFont(gras);

    // Explanatory text only: editing the formula here does not alter the values shown, which come
    // from the database. For a child of 120 cm it gives (120 - 100) x 5 + 100 = 200.
    Label5 = creeEtiquette(
        this, "Label5",
        QStringLiteral("Valeurs théoriques (échelle de Wright) : Nunn AJ, Gregg I. New regression equations for "
                       "predicting peak expiratory flow in adults. BMJ 1989 ; 298 : 1068-70. "
                       "Enfants : (taille - 100) x 5 + 100."));
    // The sentence is far longer than the label is wide, so it has to wrap within the 780 twips of
    // height.
    Label5->setWordWrap(true);
    QFont petit = Label5->font();
    petit.setBold(false);
    petit.setItalic(true);
    petit.setPointSize(8);
    Label5->setFont(petit);

    Command1 = tess::creeBoutonLegende(this, "Command1", QStringLiteral("Fermer"));
    // The copy itself is made in closeEvent, so closing the window by other means copies the
    // result too.
    Command1->setToolTip(QStringLiteral("Ferme, et copie le résultat dans le presse-papier"));
}

void FrmPF::placeControls()
{
    resize(tess::twips::size(kLargeurFenetre, kHauteurFenetre));
    placer(Frame1, kFrame1);
    placer(OptH, kOpt[0]);
    placer(OptF, kOpt[1]);
    placer(OptE, kOpt[2]);
    placer(Label1, kLabel1);
    placer(CboAge, kCboAge);
    placer(Label2, kLabel2);
    placer(CboTaille, kCboTaille);
    placer(Label3, kLabel3);
    placer(Txt1, kTxt1);
    placer(CcmdDEP, kCcmdDEP);
    placer(Label4, kLabel4);
    placer(Txt2, kTxt2);
    placer(Txt3, kTxt3);
    placer(Label5, kLabel5);
    placer(Command1, kCommand1);

    // Follows the reading order of the window and leaves out the labels. A new control that takes
    // the focus should be inserted here.
    const QList<QWidget*> ordre{OptH, OptF, OptE, CboAge, CboTaille, Txt1, CcmdDEP, Txt2, Txt3, Command1};
    // The pairs must be linked from first to last, because each call places the second widget just
    // after the first one in the existing chain.
    for (int i = 1; i < ordre.size(); ++i) QWidget::setTabOrder(ordre[i - 1], ordre[i]);
}
