/*
 * Shows the notice and stores the user's wish not to see it again. Ticking ChkM changes only
 * m_noticeDesactivee; CmdFerme_Click writes that flag to Mess.cfg, reports a failed write, and
 * closes the window in either case. The text sits in a label that remembers its heights, because
 * the layout asks for them repeatedly while the window is being sized.
 */
#include "score/window/frmmessage.h"

#include "common/atomicfile.h"
#include "lumenkit/lumenbutton.h"
#include "platform/platform.h"
#include "platform/twipsgeometry.h"
#include "score/core/fichiersscore.h"
#include "score/window/boutons.h"
#include "score/window/couleurs.h"
#include "score/window/elements.h"
#include "services/window/fenetrecommune.h"

#include <QCheckBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QVBoxLayout>

#include <filesystem>
#include <utility>
#include <vector>

namespace tess::score {
namespace {

// The notice's wrapped text. Qt asks its height for the same width several
// times while the window is sized and shown, and each answer lays the whole
// text out again; the answer depends only on the width, the text (set once
// here) and the font and style, so it is kept until they change.
class TexteNotice : public QLabel {
public:
    using QLabel::QLabel;

    // Looks the width up among those already measured and lays the text out only for a new one.
    // The list is mutable because this method is const.
    int heightForWidth(int largeur) const override
    {
        for (const auto& [l, h] : m_hauteurs)
            if (l == largeur) return h;
        const int hauteur = QLabel::heightForWidth(largeur);
        m_hauteurs.emplace_back(largeur, hauteur);
        return hauteur;
    }

protected:
    void changeEvent(QEvent* evenement) override
    {
        // Emptied before QLabel handles the change, so that a height asked for during that
        // handling is measured with the new font or style.
        if (evenement->type() == QEvent::FontChange || evenement->type() == QEvent::StyleChange) m_hauteurs.clear();
        QLabel::changeEvent(evenement);
    }

private:
    mutable std::vector<std::pair<int, int>> m_hauteurs;
};

}  // namespace

// Qt::Window keeps the notice a top-level window even when a parent is given. Being frameless, it
// has no title bar to close it from, hence the CmdFerme button.
FrmMessage::FrmMessage(Platform& platform, QWidget* parent)
    : QFrame(parent, Qt::Window | Qt::FramelessWindowHint), m_platform(platform)
{
    setObjectName(QStringLiteral("FrmMessage"));
    setAccessibleName(QStringLiteral("Résultat copié"));
    setFrameStyle(QFrame::Box | QFrame::Raised);
    setLineWidth(2);
    couleurs::peint(this, couleurs::kFenetre, couleurs::kNoir);

    auto* texte = new TexteNotice(QStringLiteral("Le résultat est copié dans le presse papiers de Windows.\n"
                                                 "Vous pouvez l'intègrer dans votre observation en faisant 'ctr + V'."),
                                  this);
    texte->setWordWrap(true);
    texte->setAlignment(Qt::AlignCenter);

    ChkM = new QCheckBox(QStringLiteral("  Ne plus afficher"), this);
    ChkM->setObjectName(QStringLiteral("ChkM"));
    QFont gras = ChkM->font();
    gras.setBold(true);
    ChkM->setFont(gras);

    using namespace Lumenkit;
    CmdFerme = placeBouton("CmdFerme",
                           {{"Style", Etiquette}, {"Caption", QStringLiteral("Fermer")},
                            {"BackColor", couleurs::kFenetre}},
                           this, twips::size(1100, 375));
    CmdFerme->setDefault(true);

    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(12, 8, 12, 8);
    colonne->addWidget(texte);
    auto* bas = new QHBoxLayout;
    bas->addWidget(ChkM);
    bas->addStretch();
    bas->addWidget(CmdFerme);
    colonne->addLayout(bas);

    // The order counts: adjustSize works within the minimum size, and centring needs the final
    // size.
    setMinimumSize(twips::size(3570, 1380));
    adjustSize();
    tess::centreSurEcran(*this, QGuiApplication::primaryScreen());

    connect(ChkM, &QCheckBox::toggled, this, &FrmMessage::ChkM_Click);
    connect(CmdFerme, &LumenButton::Click, this, &FrmMessage::CmdFerme_Click);
    CmdFerme->setFocus(Qt::OtherFocusReason);
}

// Reads the box itself, so ticking and then unticking brings the flag back to false.
void FrmMessage::ChkM_Click() { m_noticeDesactivee = ChkM->isChecked(); }

void FrmMessage::CmdFerme_Click()
{
    const std::filesystem::path chemin(m_platform.programFile(QStringLiteral("Mess.cfg")).toStdString());
    // Written whether the box is ticked or not, so the file always matches the box when the button
    // is clicked.
    const auto ecrit = files::writeFileAtomically(chemin, contenuMessCfg(m_noticeDesactivee));
    // A failed write is only reported: the notice still closes, and the flag keeps the choice just
    // as long as this object lives.
    if (!ecrit) {
        m_platform.messageBox(QStringLiteral("Le choix « Ne plus afficher » n'a pas pu être enregistré "
                                             "dans le fichier Mess.cfg :\n") +
                                  depuisUtf8(ecrit.error),
                              MessageButtons::Ok, MessageIcon::Warning);
    }
    // Comes last, after the message box: FrmScore sets WA_DeleteOnClose on the notice, so closing
    // also leads to its deletion, and FrmScore's QPointer then becomes null.
    close();
}

}  // namespace tess::score
