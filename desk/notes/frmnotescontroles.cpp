// frmNotes: its controls, built and placed from a table of positions in
// twips (the window's design size, scaled later by AdapteTaille).

#include "desk/notes/frmnotes.h"

#include "desk/notes/modeletitres.h"
#include "lumenkit/colorref.h"
#include "lumenkit/controlfactory.h"
#include "lumenkit/lumenbutton.h"
#include "platform/twips.h"
#include "platform/twipsgeometry.h"
#include "services/window/annonce.h"

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QStyledItemDelegate>

namespace {

constexpr int kLargeurFenetre = 8160;
constexpr int kHauteurFenetre = 5760;

using tess::twips::Place;
using tess::twips::placer;
constexpr Place kLblListe{240, 180, 3120, 255};
constexpr Place kLstNotes{240, 480, 3120, 4200};
constexpr Place kLblSujet{3600, 555, 720, 300};
constexpr Place kLblName{4380, 480, 3540, 420};
constexpr Place kTxtComments{3600, 1080, 4320, 3600};
constexpr Place kLblD{240, 180, 7680, 4500};
constexpr Place kCmdAv{240, 4980, 600, 480};
constexpr Place kCmdAp{960, 4980, 600, 480};
constexpr Place kCmdNew{1920, 4980, 1680, 480};
constexpr Place kCmdRechearch{3720, 4980, 1680, 480};
constexpr Place kCmdDelete{5520, 4980, 1680, 480};
constexpr Place kCmdExit{7320, 4920, 600, 600};

const QColor kFondListe(255, 250, 230);
const QColor kJaunePale(255, 255, 192);

// The lines hold the 40-character titles, padded with spaces: the padding
// is not drawn, so that only a title too long for the list is shortened
// with "…".
class TitreSansRemplissage : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        qsizetype fin = option->text.size();
        while (fin > 0 && option->text[fin - 1] == QLatin1Char(' ')) --fin;
        option->text.truncate(fin);
    }
};

// The list of titles. At the opening it lays out the lines it shows first
// and the others a batch at a time after them, at each turn of the event
// loop (frmNotes::remplirListe): its timers wait for its first paint, which
// they would otherwise delay by laying out thousands of lines first (a
// tick skipped comes again at the next turn).
class ListeTitres : public QListView {
public:
    using QListView::QListView;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        m_peinte = true;
        QListView::paintEvent(event);
    }
    void timerEvent(QTimerEvent* event) override
    {
        if (m_peinte) QListView::timerEvent(event);
    }

private:
    bool m_peinte = false;
};

// The exit button's picture, drawn from its SVG once per program rather
// than at each opening (kept as an image, which outlives the application).
QPixmap imageDeSortie()
{
    static const QImage image = QIcon(QStringLiteral(":/notes/quitter.svg")).pixmap(QSize(32, 32)).toImage();
    return QPixmap::fromImage(image);
}

LumenButton* creeBouton(QWidget* parent, const char* nom, const QString& legende, const QString& bulle)
{
    const Lumenkit::PropertyBag sac{{QStringLiteral("Caption"), legende},
                                    {QStringLiteral("Style"), int(Lumenkit::Etiquette)},
                                    {QStringLiteral("BorderStyle"), int(Lumenkit::FixedSingle)},
                                    {QStringLiteral("FontBold"), true}};
    auto* bouton = qobject_cast<LumenButton*>(
        Lumenkit::createControl(QLatin1String(Lumenkit::LumenButtonTypeName), sac, parent));
    Q_ASSERT(bouton);
    bouton->setObjectName(QLatin1String(nom));
    if (!bulle.isEmpty()) {
        bouton->setToolTip(bulle);
        if (legende.size() == 1) bouton->setAccessibleName(bulle);  // "<" and ">" say what they do
    }
    return bouton;
}

}  // namespace

void frmNotes::createControls()
{
    LstNotes = new ListeTitres(this);
    LstNotes->setObjectName(QStringLiteral("LstNotes"));
    m_titres = new tess::notes::ModeleTitres(LstNotes);
    LstNotes->setModel(m_titres);
    LstNotes->setAccessibleName(QStringLiteral("Liste des notes"));
    LstNotes->setUniformItemSizes(true);
    LstNotes->setSelectionMode(QAbstractItemView::SingleSelection);
    LstNotes->setItemDelegate(new TitreSansRemplissage(LstNotes));
    LstNotes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    {
        QPalette p = LstNotes->palette();
        p.setColor(QPalette::Base, kFondListe);
        LstNotes->setPalette(p);
    }

    LblListe = new QLabel(QStringLiteral("Liste des notes"), this);
    LblListe->setObjectName(QStringLiteral("LblListe"));
    LblListe->setBuddy(LstNotes);

    LblSujet = new QLabel(QStringLiteral("Sujet"), this);
    LblSujet->setObjectName(QStringLiteral("LblSujet"));
    LblSujet->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    LblName = new QLabel(this);
    LblName->setObjectName(QStringLiteral("LblName"));
    LblName->setFrameShape(QFrame::Box);
    LblName->setAlignment(Qt::AlignCenter);
    LblName->setAutoFillBackground(true);
    LblName->setTextFormat(Qt::PlainText);
    tess::annonceValeur(*LblName, QStringLiteral("Sujet"));
    {
        QPalette p = LblName->palette();
        p.setColor(QPalette::WindowText, Qt::red);
        p.setColor(QPalette::Window, Qt::white);
        LblName->setPalette(p);
        QFont f = LblName->font();
        f.setBold(true);
        LblName->setFont(f);
    }

    TxtComments = new QPlainTextEdit(this);
    TxtComments->setObjectName(QStringLiteral("TxtComments"));
    TxtComments->setAccessibleName(QStringLiteral("Texte de la note"));
    TxtComments->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TxtComments->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TxtComments->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    TxtComments->setTabChangesFocus(true);
    LblSujet->setBuddy(TxtComments);

    LblD = new QLabel(this);
    LblD->setObjectName(QStringLiteral("LblD"));
    LblD->setFrameShape(QFrame::Box);
    LblD->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LblD->setWordWrap(true);
    LblD->setTextFormat(Qt::PlainText);
    LblD->setAutoFillBackground(true);
    {
        QPalette p = LblD->palette();
        p.setColor(QPalette::Window, kJaunePale);
        p.setColor(QPalette::WindowText, Qt::black);
        LblD->setPalette(p);
    }

    CmdAv = creeBouton(this, "CmdAv", QStringLiteral("<"), QStringLiteral("Note précédente"));
    CmdAp = creeBouton(this, "CmdAp", QStringLiteral(">"), QStringLiteral("Note suivante"));
    CmdNew = creeBouton(this, "CmdNew", QStringLiteral("Nouveau"), QStringLiteral("Ajoute une note"));
    CmdRechearch = creeBouton(this, "CmdRechearch", QStringLiteral("Rechercher"),
                              QStringLiteral("Cherche une note par les premières lettres de son titre"));
    cmdDelete = creeBouton(this, "cmdDelete", QStringLiteral("Supprimer"), QStringLiteral("Supprime la note affichée"));

    const QString bulleSortie = QStringLiteral("Enregistre, ferme les notes et revient à la fenêtre principale");
    const Lumenkit::PropertyBag sacSortie{
        {QStringLiteral("Style"), int(Lumenkit::Image)},
        {QStringLiteral("Caption"), QString()},
        {QStringLiteral("Picture"), imageDeSortie()},
    };
    cmdExit = Lumenkit::createButton(sacSortie, this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setToolTip(bulleSortie);
    cmdExit->setAccessibleName(bulleSortie);  // a picture only: screen readers read the tip
    cmdExit->setCancel(true);                 // Escape leaves, as the button does
}

void frmNotes::placeControls()
{
    resize(tess::twipsToPixels(kLargeurFenetre), tess::twipsToPixels(kHauteurFenetre));
    placer(LblListe, kLblListe);
    placer(LstNotes, kLstNotes);
    placer(LblSujet, kLblSujet);
    placer(LblName, kLblName);
    placer(TxtComments, kTxtComments);
    placer(LblD, kLblD);
    placer(CmdAv, kCmdAv);
    placer(CmdAp, kCmdAp);
    placer(CmdNew, kCmdNew);
    placer(CmdRechearch, kCmdRechearch);
    placer(cmdDelete, kCmdDelete);
    placer(cmdExit, kCmdExit);
    LblD->raise();  // the help panel lies over the list and the note
}

void frmNotes::placeTabOrder()
{
    const QList<QWidget*> ordre{LstNotes, TxtComments, CmdAv, CmdAp, CmdNew, CmdRechearch, cmdDelete, cmdExit};
    for (int i = 1; i < ordre.size(); ++i) QWidget::setTabOrder(ordre[i - 1], ordre[i]);
}
