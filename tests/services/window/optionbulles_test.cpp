/*
 * Checks how the tooltip option changes the tips of a window's controls. appliqueOptionBulles
 * finds what to do from the object names of the window and of its controls, and returns how many
 * controls it changed. The controls made here start with a tip of their own, so a row can tell a
 * tip left alone from one replaced or cleared.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "services/window/optionbulles.h"

namespace {

QWidget* addControl(QWidget& window, const QString& name)
{
    // A QLabel does for each control, even those named as buttons or text boxes, because the tips
    // are chosen by object name. The window owns it and deletes it.
    auto* control = new QLabel(&window);
    control->setObjectName(name);
    control->setToolTip("bulle de conception");
    return control;
}

}  // namespace

class OptionBullesTest : public QObject {
    Q_OBJECT
private slots:
    void applied_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("tooltip");
        const QString copy = "Ferme, et copie les résultats dans le presse-papier";
        QTest::newRow("calendrier, LblCom(1), activée") << "FrmCalObs" << "LblCom(1)" << true << copy;
        QTest::newRow("calendrier, LblCom_1, activée") << "FrmCalObs" << "LblCom_1" << true << copy;
        // Turning the option off is not the reverse of turning it on for each control: LblCom(1)
        // keeps its tip, while CmdCalend, below, loses it.
        QTest::newRow("calendrier, LblCom(1), désactivée : gardée") << "FrmCalObs" << "LblCom(1)" << false << "bulle de conception";
        QTest::newRow("calendrier, CmdCalend, activée") << "FrmCalObs" << "CmdCalend" << true << "Affiche le calendrier après avoir demandé la DDR";
        QTest::newRow("calendrier, CmdCalend, désactivée") << "FrmCalObs" << "CmdCalend" << false << "";
        QTest::newRow("IMC, cmdCalcul, activée") << "frmIMC" << "cmdCalcul" << true
            << "Change de fonction à chaque clic. Calcule l'IMC, ou le type d'obèsité, une fois les mensurations données";
        QTest::newRow("IMC, txtRecap, activée") << "frmIMC" << "txtRecap" << true << "Permet de récupèrer les données par un copier/coller";
        QTest::newRow("IMC, LblPoids, activée") << "frmIMC" << "LblPoids" << true << "Sélectionner le poids";
        // LblTaille has no text for the option turned on, so its tip stays; turned off, the tip is
        // cleared like that of its neighbours.
        QTest::newRow("IMC, LblTaille, activée : gardée") << "frmIMC" << "LblTaille" << true << "bulle de conception";
        QTest::newRow("IMC, LblTaille, désactivée") << "frmIMC" << "LblTaille" << false << "";
        QTest::newRow("Ruffier, cmdClose, activée") << "frmRuffier" << "cmdClose" << true << copy;
        QTest::newRow("Ruffier, TxtResult, désactivée") << "frmRuffier" << "TxtResult" << false << "";
        // The control's name is known in other windows, but the window's is not: nothing is
        // touched, even with the option off.
        QTest::newRow("autre fenêtre : rien") << "FrmPF" << "cmdClose" << false << "bulle de conception";
    }

    void applied()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(bool, on);
        QFETCH(QString, tooltip);
        QWidget form;
        form.setObjectName(window);
        QWidget* target = addControl(form, control);
        tess::appliqueOptionBulles(form, on);
        QCOMPARE(target->toolTip(), tooltip);
    }

    void counts_the_controls_changed()
    {
        QWidget imc;
        imc.setObjectName("frmIMC");
        for (const char* name : {"CmdFermer", "cmdCalcul", "txtRecap", "LblPoids", "LblTaille"})
            addControl(imc, name);
        // Turned on, four of the five get a text and LblTaille is left out of the count; turned
        // off, all five are cleared, LblTaille included.
        QCOMPARE(tess::appliqueOptionBulles(imc, true), 4);
        QCOMPARE(tess::appliqueOptionBulles(imc, false), 5);
    }
};

QTEST_MAIN(OptionBullesTest)
#include "optionbulles_test.moc"
