/*
 * Holds the rows from which MainMenus builds the bar and the two detached pop-ups. The order of
 * rows matters twice: entries appear in their menu in that order, and a menu must be listed before
 * the entries that name it as parent. Control names tie the table to the rest of the program,
 * since the window's menus and actions are looked up by them; StickyNotesLink, for instance, asks
 * for "mnuPT" as a menu and "mnuLancer" as an action. Changing a caption leaves those lookups
 * intact, while changing a name breaks them.
 */
#include "shell/window/menutable.h"

namespace tess {

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference and the row pointers. Names must stay unique, because MainMenus stores them as hash
// keys and a second row with the same name would replace the first in its index. Case counts:
// "mnuImprime" is the title of the print menu, and "mnuimprimer" is a submenu of the options.
const std::vector<MenuEntryRow>& mainMenuTable()
{
    // Flags combine with "|": Submenu | DetachedPopup is 1 + 64 = 65, a menu owned by the window
    // and absent from the bar. A row with an empty parent and no Submenu flag, such as
    // "mnuCalculatrice", becomes a bar title that acts by itself. In captions "&" marks the access
    // key, and a caption of exactly "-" makes a separator. Captions are decoded as UTF-8, so the
    // accented texts must reach the compiled program in that encoding. Entries marked Disabled
    // start greyed, and their shortcuts do not fire until they are enabled.
    static const std::vector<MenuEntryRow> table = {
        // Documents (entries built from the program folder at load)
        {"", "mnuDocument", "&Documents", "", Submenu},
        {"mnuDocument", "mnuHlp", "Format  .hlp", "", Submenu},
        {"mnuHlp", "mnuItem1(0)", "Pas de fichier  .hlp", "", NoFlag},
        {"mnuDocument", "mnuHtm", "Format  .htm  .chm", "", Submenu},
        {"mnuHtm", "mnuItem2(0)", "Pas de fichier  .htm  .chm", "", NoFlag},
        {"mnuDocument", "mnuPdf", "Format .pdf", "", Submenu},
        {"mnuPdf", "mnuItem4(0)", "Pas de fichier .pdf", "", NoFlag},
        // Print
        {"", "mnuImprime", "&Imprimer", "", Submenu},
        {"mnuImprime", "mnuItem3(0)", "&Ouvrir", "", NoFlag},
        // Launch
        {"", "mnuLancerProgramme", "&Lancer", "", Submenu},
        {"mnuLancerProgramme", "mnuProg(0)", "&Explications", "", NoFlag},
        // Clickable titles and tools
        {"", "mnuMenuNotes", "&Notes", "", Submenu},
        {"mnuMenuNotes", "mnuNotes", "&Notes personnelles", "", NoFlag},
        {"mnuMenuNotes", "mnuRestaurerNotes", "&Restaurer une sauvegarde…", "", NoFlag},
        {"", "mnuOutils", "&Autres outils", "", Submenu},
        {"mnuOutils", "mnuCalendr", "C&alendrier", "", NoFlag},
        {"mnuOutils", "mnusep15", "-", "", NoFlag},
        {"mnuOutils", "mnuNegato", "&Négatoscope", "", NoFlag},
        {"", "mnuCalculatrice", "&Calculatrice", "", BarAction},
        // Options
        {"", "mnuoption", "&Options", "", Submenu},
        {"mnuoption", "mnuReduit", "&Réduire en Icone au lancement", "", Checkable},
        {"mnuoption", "mnuDemarre", "&Lancer au démarrage de Windows", "", Checkable},
        {"mnuoption", "mnuRaccourci", "&Créer un raccourci sur le bureau", "", NoFlag},
        {"mnuoption", "mnuSon", "&Activer le son", "", NoFlag},
        {"mnuoption", "mnuFond", "&Fond en dégradé de couleurs", "", Checkable},
        {"mnuoption", "mnu17", "&Diminuer la taille du programme à l'écran", "", Checkable},
        {"mnuoption", "mnuPT", "&Post-It", "", Submenu},
        {"mnuPT", "mnuPostit", "Activer &Post It", "", NoFlag},
        {"mnuPT", "mnuAfficherPT", "&Afficher les Post-It", "", Disabled},
        {"mnuPT", "mnuReduire", "&Réduire les Post-It", "", Disabled},
        {"mnuPT", "mnuEffacer", "&Effacer les Post-It", "", Disabled},
        {"mnuPT", "mnuLancer", "&Lancer", "", Disabled},
        {"mnuoption", "mnuimprimer", "&Menu imprimer", "", Submenu},
        {"mnuimprimer", "mnuBoite", "&Boite de dialogue", "", Checkable},
        {"mnuimprimer", "mnuDeroule", "&Menu déroulant", "", Checkable},
        {"mnuoption", "mnuLanProg", "Me&nu lancer", "", Submenu},
        {"mnuLanProg", "mnuChoix", "&Choisir un  programme", "Ctrl+C", NoFlag},
        {"mnuLanProg", "mnuSupprime", "&Supprimer un programme", "Ctrl+S", Disabled},
        {"mnuoption", "mnuActBulles", "&Activer Infos Bulles", "", Checkable | Checked | Disabled | Hidden},
        {"mnuoption", "mnuDesActBulles", "&Désactiver Infos Bulles", "", Checkable | Hidden},
        {"mnuoption", "mnuPerso", "&Page Perso", "", Checkable},
        {"mnuoption", "mnuIdentite", "&Identité du praticien...", "", NoFlag},
        // Help
        {"", "mnuInterrogation", "&?", "", Submenu},
        {"mnuInterrogation", "mnuAide", "&Aide de Orvane", "F1", NoFlag},
        {"mnuInterrogation", "mnuMAJ", "Consulter la dernière mise à jour", "", NoFlag},
        {"mnuInterrogation", "mnuAPropos", "A &Propos", "", NoFlag},
        // The tray icon's pop-up menu
        {"", "mnuFlottant", "Menu", "", Submenu | DetachedPopup},
        {"mnuFlottant", "mnuAProposF", "A Propos", "", NoFlag},
        {"mnuFlottant", "mnusepF1", "-", "", NoFlag},
        {"mnuFlottant", "mnuAffiche", "Afficher", "", NoFlag},
        {"mnuFlottant", "mnusepF2", "-", "", NoFlag},
        {"mnuFlottant", "mnuCal", "Calendrier Obstétrical", "", NoFlag},
        {"mnuFlottant", "mnuMasse", "Indice de masse corperelle", "", NoFlag},
        {"mnuFlottant", "mnuRuf", "Indice de Ruffier", "", NoFlag},
        {"mnuFlottant", "mnuDeb", "Débit expiratoire de pointe", "", NoFlag},
        {"mnuFlottant", "mnuDates", "Calculs sur dates", "", NoFlag},
        {"mnuFlottant", "mnuConversion", "Conversion biologie", "", NoFlag},
        {"mnuFlottant", "mnusepF3", "-", "", NoFlag},
        {"mnuFlottant", "mnuCalendrier", "CALENDRIER", "", NoFlag},
        {"mnuFlottant", "mnusepF4", "-", "", NoFlag},
        {"mnuFlottant", "mnuEnd", "Quitter", "", NoFlag},
        // The pop-up of the label "Risque cardio-vasculaire"
        {"", "mnuInvisible", "Invisible", "", Submenu | DetachedPopup},
        {"mnuInvisible", "mnuLdl", "Facteurs de risque et LDL-C", "", NoFlag},
        {"mnuInvisible", "mnuScore", "Score de Framingham", "", NoFlag},
        {"mnuInvisible", "mnuInsCar", "Evaluation du risque d'insuffisance cardiaque", "", NoFlag},
        {"mnuInvisible", "mnuHTA", "HTA et facteurs de risque", "", NoFlag},
        {"mnuInvisible", "mnuScore2", "Risque cardiovasculaire SCORE2 (ESC 2021)", "", NoFlag},
    };
    return table;
}

}  // namespace tess
