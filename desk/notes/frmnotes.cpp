#include "desk/notes/frmnotes.h"

#include "desk/backups/dailycopyhook.h"
#include "desk/notes/fichiernotes.h"
#include "desk/notes/modeletitres.h"
#include "desk/notes/texte1252.h"
#include "lumenkit/lumenbutton.h"
#include "platform/platform.h"
#include "services/window/fenetrecommune.h"
#include "services/window/shellservices.h"
#include "services/window/textetape.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QSessionManager>
#include <QTextBlock>
#include <QTextCursor>

using tess::MessageButtons;
using tess::MessageIcon;
using tess::notes::FichierNotes;
using tess::notes::Note;

namespace {

const QString kLegendeVide = QStringLiteral("Notes Personnelles.");
const QString kTitreNouveau = QStringLiteral("Notes personnelles");

// The help panel of the empty file, lines separated by LF.
const QString kAide = QStringLiteral(
    "\n\n"
    "   Clicker sur 'Nouveau' pour enregistrer une nouvelle note.\n"
    "\n"
    "   Il vous sera demandé d'inscrire obligatoirement un titre pour cette nouvelle note.\n"
    "\n"
    "   Renseignez ensuite votre texte à mémoriser.\n"
    "\n"
    "   Vous pourrez retrouver une note à partir de la liste, ou à l'aide du bouton 'Rechercher'.\n"
    "\n"
    "   Vous pourrez supprimer une note après l'avoir sélectionnée.");

QString versQt(const std::string& utf8) { return QString::fromStdString(utf8); }

// Only spaces, as the records are padded with them.
QString sansEspacesAutour(const QString& texte)
{
    qsizetype debut = 0, fin = texte.size();
    while (debut < fin && texte[debut] == QLatin1Char(' ')) ++debut;
    while (fin > debut && texte[fin - 1] == QLatin1Char(' ')) --fin;
    return texte.mid(debut, fin - debut);
}

// Characters a text box holds once stored: a line break is kept as CR LF.
int longueurStockee(const QTextDocument& document)
{
    return document.characterCount() - 1 + document.blockCount() - 1;
}
int longueurStockee(const QString& morceau)
{
    return int(morceau.size() + morceau.count(QChar(QChar::ParagraphSeparator)));
}

}  // namespace

frmNotes::frmNotes(tess::Platform& platform, tess::ShellServices& services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint),
      m_platform(platform),
      m_services(services)
{
    setObjectName(QStringLiteral("frmNotes"));
    setWindowTitle(QStringLiteral("    Notes Personnelles...."));
    setAttribute(Qt::WA_DeleteOnClose);

    createControls();
    placeControls();
    placeTabOrder();
    connectEvents();
    Form_Load();
}

frmNotes::~frmNotes()
{
    // The children outlive this part of the object: no event of theirs may
    // reach it any more.
    LstNotes->selectionModel()->disconnect(this);
    TxtComments->document()->disconnect(this);
}

bool frmNotes::modifiable() const { return m_fichier && m_fichier->modifiable(); }

void frmNotes::connectEvents()
{
    connect(LstNotes->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& courante) {
                if (!m_sansClic) LstNotes_Click(courante.row());
            });
    connect(CmdAv, &LumenButton::Click, this, &frmNotes::CmdAv_Click);
    connect(CmdAp, &LumenButton::Click, this, &frmNotes::CmdAp_Click);
    connect(CmdNew, &LumenButton::Click, this, &frmNotes::CmdNew_Click);
    connect(CmdRechearch, &LumenButton::Click, this, &frmNotes::CmdRechearch_Click);
    connect(cmdDelete, &LumenButton::Click, this, &frmNotes::cmdDelete_Click);
    connect(cmdExit, &LumenButton::Click, this, &QWidget::close);
    connect(TxtComments->document(), &QTextDocument::contentsChange, this, &frmNotes::TxtComments_Change);
    // The note typed survives the end of the program and of the session.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &frmNotes::finDeSession);
    connect(qGuiApp, &QGuiApplication::aboutToQuit, this, &frmNotes::finDeSession);
    tess::installeTouchesFenetre(*this, m_platform);  // Escape only: no help topic
}

void frmNotes::Form_Load()
{
    tess::fixeTailleOuverture(*this, m_services);

    LblD->setText(kAide);
    m_fichier = std::make_unique<FichierNotes>(m_platform.programFolder().toStdString());
    m_fichier->avantChaqueModification(tess::backups::dailyCopyHook(m_platform));
    direCeQuiEmpecheDEcrire();
    TxtComments->setReadOnly(!modifiable());

    m_compte = std::max<std::size_t>(1, m_fichier->nombre());
    m_courant = 1;
    const bool vide = m_compte == 1 && (m_fichier->nombre() == 0 || tess::notes::estVierge(m_fichier->enregistrement(1)));
    // Notes to show: the first line of the list is chosen below, which
    // shows its note; the note in the file's first place is not shown first.
    if (vide) {
        ShowCurrentRecord();
        SaveCurrentRecord();  // an empty file receives one blank record
    }
    remplirListe();
    metEtatVide(vide);
    if (!vide) selectionne(0);

    tess::centreSurEcran(*this);
}

// Tells, once at the opening, why the notes cannot be written, and that a
// cut file was mended.
void frmNotes::direCeQuiEmpecheDEcrire()
{
    const QString raison = versQt(m_fichier->erreur());
    switch (m_fichier->acces()) {
    case FichierNotes::Acces::Ecriture:
        break;
    case FichierNotes::Acces::LectureSeuleDejaOuvert:
        m_platform.messageBox(QStringLiteral("Les notes personnelles sont déjà ouvertes dans une autre fenêtre de "
                                             "Tessaline.\n\nElles s'affichent ici en lecture seule : pour les "
                                             "modifier, fermez l'autre fenêtre puis rouvrez celle-ci."),
                              MessageButtons::Ok, MessageIcon::Information);
        break;
    case FichierNotes::Acces::LectureSeuleInterdit:
        m_platform.messageBox(QStringLiteral("Le fichier des notes Notes.dat ne peut pas être modifié (%1).\n\n"
                                             "Les notes s'affichent en lecture seule.")
                                  .arg(raison),
                              MessageButtons::Ok, MessageIcon::Warning);
        break;
    case FichierNotes::Acces::Illisible:
        m_platform.messageBox(QStringLiteral("Le fichier des notes Notes.dat ne peut pas être lu (%1).\n\n"
                                             "Aucune note ne peut être affichée.")
                                  .arg(raison),
                              MessageButtons::Ok, MessageIcon::Warning);
        break;
    }
    if (m_fichier->octetsCoupes() > 0)
        m_platform.messageBox(
            QStringLiteral("Le fichier des notes Notes.dat était coupé : sa dernière note était incomplète "
                           "(%1 octets sur 290).\n\nToutes les notes entières sont conservées. Le début de la "
                           "note coupée est gardé, complété par des espaces : vérifiez la note « %2 ».")
                .arg(m_fichier->octetsCoupes())
                .arg(sansEspacesAutour(versQt(m_fichier->note(m_fichier->nombre()).titre))),
            MessageButtons::Ok, MessageIcon::Warning);
}

// ---- The procedures of the window ---------------------------------------------

void frmNotes::ShowCurrentRecord()
{
    const Note note = m_fichier->note(m_courant);
    LblName->setText(sansEspacesAutour(versQt(note.titre)));
    m_texteParProgramme = true;
    TxtComments->setPlainText(sansEspacesAutour(versQt(note.texte)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    m_texteParProgramme = false;
    m_modifiee = false;
    legendeEnregistrement();
}

void frmNotes::legendeEnregistrement()
{
    setWindowTitle(QStringLiteral("Notes Personnelles : enregistrement %1 / %2")
                       .arg(ligneCourante() + 1)
                       .arg(m_compte));
}

// A note only looked at is not written back: what is shown is trimmed and
// may not give its record's bytes again.
void frmNotes::SaveCurrentRecord()
{
    if (!modifiable()) return;
    if (!m_modifiee && m_courant <= m_fichier->nombre()) return;
    const Note note{LblName->text().toStdString(),
                    tess::texteTape(*TxtComments).replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toStdString()};
    const tess::notes::Resultat ecrit = m_fichier->ecrire(m_courant, note);
    if (ecrit) {
        m_modifiee = false;
        return;
    }
    // Nothing typed is lost: the note goes to the clipboard.
    m_platform.setClipboardText(LblName->text() + QStringLiteral("\r\n") + versQt(note.texte));
    m_platform.messageBox(QStringLiteral("La note « %1 » n'a pas pu être enregistrée dans Notes.dat (%2).\n\n"
                                         "Son titre et son texte ont été copiés dans le presse-papier : collez-les "
                                         "ailleurs pour ne pas les perdre.")
                              .arg(LblName->text(), versQt(ecrit.erreur)),
                          MessageButtons::Ok, MessageIcon::Warning);
}

void frmNotes::Rafraichir()
{
    SaveCurrentRecord();
    remplirListe();
    selectionne(0);
}

void frmNotes::remplirListe()
{
    const QScopedValueRollback silence(m_sansClic, true);
    // At the opening the list lays out the lines it shows first and the
    // others a batch at a time in the next turns of the event loop, after
    // the first paint; a list refilled in the shown window (a new note, a
    // removal) is laid out whole, so that any line can be scrolled to.
    LstNotes->setLayoutMode(isVisible() ? QListView::SinglePass : QListView::Batched);
    m_titres->remplir(*m_fichier, m_compte);
}

void frmNotes::metEtatVide(bool vide)
{
    m_vide = vide;
    LblD->setVisible(vide);
    for (QWidget* controle : {static_cast<QWidget*>(LblName), static_cast<QWidget*>(TxtComments),
                              static_cast<QWidget*>(LstNotes)})
        controle->setVisible(!vide);
    for (LumenButton* bouton : {CmdRechearch, CmdAv, CmdAp}) bouton->setEnabled(!vide);
    cmdDelete->setEnabled(!vide && modifiable());
    CmdNew->setEnabled(modifiable());
    if (vide) setWindowTitle(kLegendeVide);
}

int frmNotes::ligneCourante() const { return LstNotes->currentIndex().row(); }

// As a list widget does: the line becomes the only one selected.
void frmNotes::selectionne(int ligne)
{
    const QModelIndex index = m_titres->index(ligne);
    // A line the list has not laid out yet cannot be scrolled to: the
    // layout is finished first.
    if (LstNotes->layoutMode() == QListView::Batched && ligne >= LstNotes->batchSize() &&
        LstNotes->visualRect(index).isEmpty()) {
        LstNotes->setLayoutMode(QListView::SinglePass);
        LstNotes->doItemsLayout();
    }
    LstNotes->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

void frmNotes::selectionneSansClic(int ligne)
{
    const QScopedValueRollback silence(m_sansClic, true);
    selectionne(ligne);
}

// ---- Events ----------------------------------------------------------------------

void frmNotes::LstNotes_Click(int ligne)
{
    if (!m_fichier || ligne < 0 || ligne >= m_titres->rowCount()) return;
    const std::optional<std::size_t> enregistrement = m_fichier->premierAvecTitre(m_titres->titre(ligne).toStdString());
    SaveCurrentRecord();  // keeps the note shown so far
    m_courant = enregistrement.value_or(m_titres->enregistrement(ligne));
    ShowCurrentRecord();
}

void frmNotes::CmdAv_Click()
{
    if (ligneCourante() > 0) selectionne(ligneCourante() - 1);
}

void frmNotes::CmdAp_Click()
{
    if (ligneCourante() < int(m_compte) - 1) selectionne(ligneCourante() + 1);
}

void frmNotes::CmdNew_Click()
{
    if (!modifiable()) return;
    const std::optional<QString> reponse = m_platform.inputBox(QStringLiteral("Titre du sujet :"), kTitreNouveau);
    // A title of spaces only would leave a note the list cannot show.
    const QString titre = sansEspacesAutour(tess::notes::ramenerAuJeuWindows(reponse.value_or(QString())))
                              .left(int(tess::notes::kLargeurTitre));
    if (titre.isEmpty()) {
        m_platform.messageBox(QStringLiteral("Vous n'avez pas donné le titre du sujet !"), MessageButtons::Ok,
                              MessageIcon::Warning, kTitreNouveau);
        return;
    }
    if (m_vide) {
        metEtatVide(false);
        SaveCurrentRecord();
        LblName->setText(titre);
        m_modifiee = true;
        SaveCurrentRecord();  // record 1 holds the new note
    } else {
        SaveCurrentRecord();  // keeps the note shown so far
        const tess::notes::Resultat ajout = m_fichier->ecrire(m_compte + 1, Note{});
        if (!ajout) {
            m_platform.messageBox(QStringLiteral("La nouvelle note n'a pas pu être ajoutée à Notes.dat (%1).")
                                      .arg(versQt(ajout.erreur)),
                                  MessageButtons::Ok, MessageIcon::Warning, kTitreNouveau);
            return;
        }
        ++m_compte;
        m_courant = m_compte;
        ShowCurrentRecord();
        LblName->setText(titre);
        m_modifiee = true;
        SaveCurrentRecord();
    }
    remplirListe();
    // The new note is the one shown: the list says which it is.
    selectionneSansClic(m_titres->ligneDe(m_courant));
    legendeEnregistrement();
    TxtComments->setFocus();
}

void frmNotes::CmdRechearch_Click()
{
    if (!m_fichier) return;
    const std::optional<QString> reponse = m_platform.inputBox(
        QStringLiteral("Tapez les premières lettres du sujet recherché : "), QStringLiteral("Recherche"));
    if (!reponse || reponse->isEmpty()) return;
    const QString capitales = reponse->toUpper();
    // A letter the code page lacks is looked for as it is stored ("ő" as "o").
    std::optional<std::size_t> trouve = m_fichier->chercher(tess::notes::ramenerAuJeuWindows(*reponse).toStdString());
    if (trouve && *trouve > m_compte) trouve.reset();
    if (!trouve) {
        m_platform.messageBox(QStringLiteral("Nom ") + capitales + QStringLiteral(" non trouvé"), MessageButtons::Ok,
                              MessageIcon::Information, QStringLiteral("Recherche"));
        return;
    }
    SaveCurrentRecord();
    m_courant = *trouve;
    ShowCurrentRecord();
    const QString titre = versQt(m_fichier->note(m_courant).titre);
    for (int ligne = 0; ligne < m_titres->rowCount(); ++ligne)
        if (m_titres->titre(ligne) == titre) {
            selectionne(ligne);
            break;
        }
    legendeEnregistrement();
}

void frmNotes::cmdDelete_Click()
{
    if (!modifiable()) return;
    const int choisie = ligneCourante();
    const QString nom = choisie >= 0 ? sansEspacesAutour(m_titres->titre(choisie)).toUpper() : LblName->text().toUpper();
    if (m_platform.messageBox(QStringLiteral("Supprimer la note ") + nom + QStringLiteral(" ?"), MessageButtons::YesNo,
                              MessageIcon::Question) != tess::MessageAnswer::Yes)
        return;
    SaveCurrentRecord();
    const tess::notes::Resultat suppression = m_fichier->supprimer(m_courant);
    if (!suppression) {
        m_platform.messageBox(QStringLiteral("La note n'a pas pu être supprimée (%1).\n\nLe fichier des notes est "
                                             "resté tel qu'il était.")
                                  .arg(versQt(suppression.erreur)),
                              MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    m_compte = m_fichier->nombre();
    const bool vide = m_compte == 0;
    if (vide) {
        metEtatVide(true);
        m_compte = 1;
    }
    if (m_courant > m_compte) m_courant = m_compte;
    ShowCurrentRecord();
    Rafraichir();
    if (vide) setWindowTitle(kLegendeVide);
}

// Keeps what the practitioner types within what a record holds: 100
// characters, and only characters of the code page (others are replaced
// at once, so the note shows what will be kept).
void frmNotes::TxtComments_Change(int position, int /*retires*/, int ajoutes)
{
    if (m_texteParProgramme) return;
    m_modifiee = true;
    if (ajoutes <= 0) return;
    QTextDocument* document = TxtComments->document();
    QTextCursor curseur(document);
    curseur.setPosition(position);
    curseur.setPosition(std::min(position + ajoutes, document->characterCount() - 1), QTextCursor::KeepAnchor);
    const QString ajout = curseur.selectedText();
    QString garde = tess::notes::ramenerAuJeuWindows(ajout);
    const int enTrop = longueurStockee(*document) - longueurStockee(ajout) + longueurStockee(garde) - kLongueurTexte;
    if (enTrop > 0) {
        // Cut what was just added; a line break weighs two.
        int aRetirer = enTrop;
        while (aRetirer > 0 && !garde.isEmpty()) {
            aRetirer -= garde.back() == QChar(QChar::ParagraphSeparator) ? 2 : 1;
            garde.chop(1);
        }
    }
    if (garde == ajout) return;
    m_texteParProgramme = true;
    curseur.insertText(garde.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n')));
    m_texteParProgramme = false;
    TxtComments->setTextCursor(curseur);
}

void frmNotes::finDeSession() { SaveCurrentRecord(); }

void frmNotes::closeEvent(QCloseEvent* event)
{
    // However the window is closed (its exit button, the desktop, the end
    // of the program), the note is kept and the main window comes back.
    if (!m_ferme) {
        m_ferme = true;
        SaveCurrentRecord();
        m_fichier.reset();  // closes Notes.dat and lets another window write it
        setWindowState(windowState() | Qt::WindowMinimized);
        m_services.showMainWindow();
    }
    event->accept();
}
