#pragma once
// FrmPF: the peak expiratory flow window. The practitioner chooses the
// category, the age and the height; the window shows the theoretical value
// read from Dep.db, asks for the measured value and shows it as a
// percentage of the theoretical one with a coloured verdict. Closing copies
// the result text to the clipboard and shows the main window again.

#include "calculators/peakflow/peakflow_core.h"

#include <QImage>
#include <QWidget>

#include <memory>

class LumenButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTextEdit;

namespace tess {
class CadreTitre;
class Platform;
class ShellServices;
namespace depdb {
class DepBase;
}
}  // namespace tess

class FrmPF : public QWidget {
    Q_OBJECT

public:
    FrmPF(tess::Platform& platform, tess::ShellServices& services, QWidget* parent = nullptr);
    ~FrmPF() override;

    // The result text as the window keeps it (CR LF line breaks).
    const QString& texteResultat() const { return m_texteResultat; }
    const QString& tableCourante() const { return m_table; }
    // 0 waiting for a measure, 1 a measure is shown.
    int etatBouton() const { return m_etatBouton; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void placeControls();
    void connectEvents();
    void Form_Load();

    void Opt_Click(tess::peakflow::Category categorie);
    void Cbo_Click();
    void CcmdDEP_Click();

    void Liste_Taille();
    void Selection_Table();
    void rechercheReference();
    void Inscrit_Resultat();
    void ecritResultat(const QString& texte, const QColor& fond, const QColor& encre);
    tess::peakflow::Category categorie() const;
    void signaleErreurBase();

    tess::Platform& m_platform;
    tess::ShellServices& m_services;
    std::unique_ptr<tess::depdb::DepBase> m_base;

    tess::CadreTitre* Frame1 = nullptr;
    QRadioButton* OptH = nullptr;
    QRadioButton* OptF = nullptr;
    QRadioButton* OptE = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* CboAge = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* CboTaille = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Txt1 = nullptr;
    LumenButton* CcmdDEP = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Txt2 = nullptr;
    QTextEdit* Txt3 = nullptr;
    QLabel* Label5 = nullptr;
    LumenButton* Command1 = nullptr;

    QString m_table;
    QString m_texteResultat;
    int m_etatBouton = 0;
    bool m_erreurSignalee = false;
    QImage m_fondDegrade;
};
