/*
 * Lists the toolbar's buttons as constant data, built on the first call and shared by reference
 * afterwards. Each row pairs a button's place and look with the target it opens.
 */
#include "shell/window/toolbartable.h"

namespace tess {

const std::array<ToolbarButtonEntry, 7>& toolbarButtons()
{
    // Positions advance by 720 twips, which leaves 120 between buttons 600 wide: 120, 840, 1560
    // and so on. The exit button stands apart at 6240, 1920 twips after the sixth button ends at
    // 4320.
    static const std::array<ToolbarButtonEntry, 7> buttons = {{
        {120, ":/pictures/calobs.svg", "Calendrier obstétrical", false, QColor(0, 100, 200),
         Qt::white, 80, true, ToolbarTarget::PregnancyCalendar},
        {840, ":/pictures/imc.svg", "Indice de masse corporelle", true, QColor(0, 100, 0),
         Qt::white, 80, false, ToolbarTarget::BodyMassIndex},
        {1560, ":/pictures/ruffier.svg", "Indice de Ruffier", false, QColor(255, 255, 150),
         Qt::black, 80, true, ToolbarTarget::Ruffier},
        {2280, ":/pictures/peakflow.svg", "Débit expiratoire de pointe", true, QColor(128, 0, 0),
         Qt::white, 80, true, ToolbarTarget::PeakFlow},
        {3000, ":/pictures/dates.svg", "Calcul sur dates", false, QColor(0, 100, 0), Qt::white, 80,
         true, ToolbarTarget::Dates},
        {3720, ":/pictures/biologie.svg", "Biologie", true, QColor(0, 100, 200), Qt::white, 100,
         true, ToolbarTarget::Biology},
        {6240, ":/pictures/quitter.svg", "Quitter", true, QColor(128, 0, 0), Qt::white, 80, false,
         ToolbarTarget::Exit},
    }};
    return buttons;
}

}  // namespace tess
