#pragma once
// frmNotes: the practitioner's personal notes (Notes.dat, desk/notes/
// fichiernotes.h). A list of titles in alphabetical order, the note shown
// beside it, "<" and ">", a search on the first letters of a title, new
// notes and removal. The main window opens it and hides; its exit button
// shows the main window again.
//
// The note shown is written back whenever another one is about to be
// shown, before a new note or a removal, when the window closes (however it
// is closed), and when the program or the desktop session ends.

#include <QWidget>

#include <cstddef>
#include <memory>

class LumenButton;
class QLabel;
class QListView;
class QPlainTextEdit;

namespace tess {
class Platform;
class ShellServices;
}  // namespace tess

namespace tess::notes {
class FichierNotes;
class ModeleTitres;
}  // namespace tess::notes

class frmNotes : public QWidget {
    Q_OBJECT

public:
    frmNotes(tess::Platform& platform, tess::ShellServices& services, QWidget* parent = nullptr);
    ~frmNotes() override;

    // For the tests: the record shown, the record count, and whether the
    // notes could be written (another window may hold them).
    std::size_t enregistrementCourant() const { return m_courant; }
    std::size_t nombreEnregistrements() const { return m_compte; }
    bool etatVide() const { return m_vide; }
    bool modifiable() const;

    // What the practitioner can type in a note (the text box's limit; a
    // line break counts two, as it is kept as CR LF).
    static constexpr int kLongueurTexte = 100;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Construction, in order.
    void createControls();
    void placeControls();
    void placeTabOrder();
    void connectEvents();
    void Form_Load();
    void direCeQuiEmpecheDEcrire();

    // The procedures of the window.
    void ShowCurrentRecord();
    void SaveCurrentRecord();
    void Rafraichir();
    void remplirListe();
    void metEtatVide(bool vide);
    void legendeEnregistrement();
    int ligneCourante() const;
    // Makes `ligne` the current line of the list, which acts as a click on
    // it; selectionneSansClic does not.
    void selectionne(int ligne);
    void selectionneSansClic(int ligne);

    // Events.
    void LstNotes_Click(int ligne);
    void CmdAv_Click();
    void CmdAp_Click();
    void CmdNew_Click();
    void CmdRechearch_Click();
    void cmdDelete_Click();
    void TxtComments_Change(int position, int retires, int ajoutes);
    void finDeSession();

    tess::Platform& m_platform;
    tess::ShellServices& m_services;
    std::unique_ptr<tess::notes::FichierNotes> m_fichier;

    QLabel* LblListe = nullptr;  // "Liste des notes"
    QListView* LstNotes = nullptr;
    tess::notes::ModeleTitres* m_titres = nullptr;  // the lines of LstNotes
    QLabel* LblSujet = nullptr;  // "Sujet"
    QLabel* LblName = nullptr;
    QPlainTextEdit* TxtComments = nullptr;
    QLabel* LblD = nullptr;
    LumenButton* CmdNew = nullptr;
    LumenButton* CmdRechearch = nullptr;
    LumenButton* cmdDelete = nullptr;
    LumenButton* CmdAv = nullptr;
    LumenButton* CmdAp = nullptr;
    LumenButton* cmdExit = nullptr;

    std::size_t m_compte = 1;   // record count
    std::size_t m_courant = 1;  // current record
    bool m_vide = false;
    bool m_ferme = false;
    bool m_texteParProgramme = false;  // the text box is being filled, not typed
    bool m_modifiee = false;           // typed in, or given a new title, since shown
    bool m_sansClic = false;           // the current line changes without acting as a click
};
