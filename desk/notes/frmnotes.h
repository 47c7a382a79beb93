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

#include <QStringList>
#include <QWidget>

#include <cstddef>
#include <memory>
#include <vector>

class LumenButton;
class QLabel;
class QListWidget;
class QPlainTextEdit;

namespace tess {
class Platform;
class ShellServices;
}  // namespace tess

namespace tess::notes {
class FichierNotes;
}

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
    void keyPressEvent(QKeyEvent* event) override;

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
    int ligneDe(std::size_t enregistrement) const;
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
    QListWidget* LstNotes = nullptr;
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
    std::vector<std::size_t> m_ordre;  // record (from 1) of each line of the list
};
