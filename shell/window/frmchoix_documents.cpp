// FrmChoix: the "&Documents" and "&Imprimer" menus, built from the program
// folder at load (ChargerItems), and what their entries open.

#include "shell/window/frmchoix.h"

#include "common/atomicfile.h"
#include "common/cp1252.h"
#include "common/lineform.h"
#include "platform/filepath.h"
#include "platform/platform.h"
#include "platform/stdconversions.h"
#include "shell/choosers/frmgetfile.h"
#include "shell/window/documentscan.h"
#include "shell/window/mainmenus.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

namespace tess {

namespace {

// Fills the document submenus from the program folder, opens what the user picks and runs the
// print menu in its two modes. Each kind of document is tied to a submenu and to the name of its
// entries by a small constant record. ChargerItems builds the menus and takes the count of
// printable documents that later decides whether printing is offered. A chosen entry goes through
// mnuItem_Click, which looks the files up again before opening them. Messages and choosers raised
// by the print title are queued until its menu has closed.
struct DocumentMenu {
    DocumentKind kind;
    const char* menu;     // control name of the submenu
    const char* array;    // control name of its entries, without the index
};

constexpr DocumentMenu HelpMenu{DocumentKind::Help, "mnuHlp", "mnuItem1"};
constexpr DocumentMenu WebMenu{DocumentKind::Web, "mnuHtm", "mnuItem2"};
constexpr DocumentMenu PdfMenu{DocumentKind::Pdf, "mnuPdf", "mnuItem4"};
constexpr DocumentMenu PrintMenu{DocumentKind::Print, "mnuImprime", "mnuItem3"};

// Index 0 is reserved for the placeholder, "mnuItem1(0)" for the help menu, so real entries are
// numbered from 1.
QString placeholderOf(const DocumentMenu& menu) { return QString::fromLatin1(menu.array) + QLatin1String("(0)"); }

// The two leaflets whose title their authors ask the user to keep.
bool isProtectedLeaflet(const QString& fileName)
{
    // The whole name must match, odd spaces included; only case is ignored. Callers therefore pass
    // the extension as well.
    return fileName.compare(QLatin1String("Alimentation _1er_mois.doc"), Qt::CaseInsensitive) == 0 ||
           fileName.compare(QLatin1String("Alimentation _4eme _mois.doc"), Qt::CaseInsensitive) == 0;
}

const char* const ProtectedLeafletNotice = "Merci de ne pas modifier le titre de ce fichier.";

}  // namespace

// --- Load -----------------------------------------------------------------------

void FrmChoix::ChargerItems()
{
    for (const DocumentMenu* menu : {&HelpMenu, &WebMenu, &PdfMenu})
        fillDocumentMenu(menu->kind);
    // Counted in both print modes: in dialogue mode the menu stays unfilled, yet mnuImprime_Click
    // still needs to know whether there is something to print.
    m_documentCount = static_cast<int>(scanDocuments(m_platform.programFolder(), DocumentKind::Print).size());
    if (isOn(m_settings.PrintMenuDropDown))
        fillDocumentMenu(DocumentKind::Print);
    if (m_documentCount == 0)
        disablePrintModes();
}

// Entries are added to whatever the submenu already holds. Filling the print menu a second time
// without removePrintEntries in between would list its documents twice.
void FrmChoix::fillDocumentMenu(DocumentKind kind)
{
    // A kind not named in the tests falls through to the print menu, so a new DocumentKind needs
    // its own branch here.
    const DocumentMenu& menu = kind == DocumentKind::Help ? HelpMenu
                               : kind == DocumentKind::Web ? WebMenu
                               : kind == DocumentKind::Pdf ? PdfMenu
                                                           : PrintMenu;
    QMenu* submenu = m_menus->menu(QString::fromLatin1(menu.menu));
    const auto entries = scanDocuments(m_platform.programFolder(), kind);
    int index = 0;
    for (const DocumentEntry& entry : entries) {
        QAction* action = MainMenus::addNamedEntry(*submenu, entry.caption);
        // The index is raised before use: the first help entry is "mnuItem1(1)", the second
        // "mnuItem1(2)".
        action->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(menu.array)).arg(++index));
        // The entry is captured by value because the scanned list is gone once this method
        // returns.
        connect(action, &QAction::triggered, this,
                [this, kind, entry] { mnuItem_Click(kind, entry.caption, entry.fileName); });
    }
    // With no document found the placeholder stays visible, so the submenu is not left empty.
    if (!entries.isEmpty())
        m_menus->action(placeholderOf(menu))->setVisible(false);
}

void FrmChoix::removePrintEntries()
{
    QMenu* submenu = m_menus->menu(QString::fromLatin1(PrintMenu.menu));
    const QString placeholder = placeholderOf(PrintMenu);
    // Works on a copy of the list, since removeAction changes the menu's own while the loop runs.
    const QList<QAction*> actions = submenu->actions();
    for (auto it = actions.crbegin(); it != actions.crend(); ++it) {
        if ((*it)->objectName() == placeholder)
            continue;
        // The entry leaves the menu at once, but its destruction waits for the event loop, in case
        // one of its signals is still being handled.
        submenu->removeAction(*it);
        (*it)->deleteLater();
    }
    // Undoes the hiding done by fillDocumentMenu, so the emptied submenu shows its placeholder
    // again.
    m_menus->action(placeholder)->setVisible(true);
}

// Reached when the count is zero, at load and again on a click on the print title. The saved print
// mode in m_settings is left as it is.
void FrmChoix::disablePrintModes()
{
    for (const char* name : {"mnuBoite", "mnuDeroule"}) {
        QAction* entry = m_menus->action(QString::fromLatin1(name));
        entry->setChecked(false);
        entry->setEnabled(false);
    }
}

// --- Documents ------------------------------------------------------------------

void FrmChoix::mnuItem_Click(DocumentKind kind, const QString& caption, const QString& fileName)
{
    // Help books open by their file name. The other kinds are looked up by caption, so one entry
    // can open several files.
    const QString folder = m_platform.programFolder();
    switch (kind) {
    case DocumentKind::Help:
        if (caption == QLatin1String("ALD"))
            showAldNotice();
        m_platform.showHelpContents(fileInFolder(folder, fileName));
        return;
    case DocumentKind::Print:
        // The caption comes without its extension, so "Alimentation _1er_mois" is compared as
        // "Alimentation _1er_mois.doc". The notice does not stop the document from opening.
        if (isProtectedLeaflet(caption + QLatin1String(".doc")))
            m_platform.messageBox(QString::fromUtf8(ProtectedLeafletNotice));
        break;
    case DocumentKind::Web:
    case DocumentKind::Pdf:
        break;
    }
    // Every file of that name opens, each on its own.
    const QStringList paths = documentsToOpen(folder, kind, caption);
    for (const QString& path : paths)
        openOrTell(path);
    // The menu dates from the last fill, so a file deleted since then still has its entry and ends
    // up here.
    if (paths.isEmpty())
        m_platform.messageBox(QStringLiteral("Le document « %1 » n'est plus dans le dossier du programme.")
                                  .arg(caption),
                              MessageButtons::Ok, MessageIcon::Information);
}

// A failure is reported here and not returned, so a caller looping over several files goes on to
// the next one.
void FrmChoix::openOrTell(const QString& path)
{
    if (!m_platform.openDocument(path))
        m_platform.messageBox(QStringLiteral("Aucun programme de votre bureau n'a pu ouvrir "
                                             "« %1 ».")
                                  .arg(QDir::toNativeSeparators(path)),
                              MessageButtons::Ok, MessageIcon::Information);
}

// The authors of the ALD booklet, one per line of ALD_auteurs.txt beside it
// (Windows-1252): the notice is shown only when the booklet brings them.
void FrmChoix::showAldNotice()
{
    const auto bytes = files::readFile(
        toStdPath(m_platform.programFile(QStringLiteral("ALD_auteurs.txt"))));
    // The authors' file is optional: without it the help book opens with no notice.
    if (!bytes)
        return;
    QString notice = QStringLiteral("Le fichier sur les ALD est publié avec l'aimable autorisation de leurs auteurs :\n\n");
    for (const std::string& line : lineform::splitLines(*bytes))
        notice += QString::fromStdString(cp1252::toUtf8(line)) + QLatin1Char('\n');
    m_platform.messageBox(notice);
}

// --- Print menu -------------------------------------------------------------------

// The title "&Imprimer" opens its menu: the practitioner's identity goes on
// the clipboard first; in dialogue mode the chooser stands in for the menu.
void FrmChoix::mnuImprime_Click()
{
    // Done before the tests below, so the identity is copied even when there is nothing to print.
    // It takes two lines: the title with the name, then the commune.
    m_platform.setClipboardText(QStringLiteral("Docteur ") + QString::fromStdString(m_settings.PractitionerName) +
                                QLatin1Char('\n') + QString::fromStdString(m_settings.PractitionerCommune));
    // This is the count taken at load; documents added to the folder since then do not change it.
    if (m_documentCount == 0) {
        disablePrintModes();
        closePrintMenuThen([this] {
            m_platform.messageBox(QStringLiteral("Aucun document n'est actuellement placé dans le répertoire de Orvane !"),
                                  MessageButtons::Ok, MessageIcon::Information);
        });
        return;
    }
    // In drop-down mode the submenu already holds its entries, so the menu is simply left to open.
    if (isOn(m_settings.PrintMenuDropDown))
        return;
    closePrintMenuThen([this] { printWithChooser(); });
}

// A question cannot wait inside a menu that is opening: the menu closes,
// then the question comes.
void FrmChoix::closePrintMenuThen(std::function<void()> next)
{
    QMenu* menu = m_menus->menu(QString::fromLatin1(PrintMenu.menu));
    // The queued call runs once control is back in the event loop. Because the form is its context
    // object, Qt drops the call if the form is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [menu, next = std::move(next)] {
            menu->hide();
            next();
        },
        Qt::QueuedConnection);
}

void FrmChoix::printWithChooser()
{
    const QString path = fileChooser().choose({QStringLiteral("Word (*.doc *.docx *.odt *.rtf)"),
                                               QStringLiteral("Bloc Notes (*.txt)"),
                                               QStringLiteral("Excel (*.xls *.xlsx *.ods)"),
                                               QStringLiteral("Tous (*)")});
    // An empty path means the user cancelled.
    if (path.isEmpty())
        return;
    const QString folder = m_platform.programFolder();
    // The notice concerns files lying directly in the program folder, not copies elsewhere.
    // cleanPath removes a trailing separator that absolutePath would not have, which would make
    // the comparison fail.
    if (QFileInfo(path).absolutePath() == QDir::cleanPath(folder) && isProtectedLeaflet(QFileInfo(path).fileName()))
        m_platform.messageBox(QString::fromUtf8(ProtectedLeafletNotice));
    // The three data files below are recognised by their exact full path and answered with a
    // message instead of being opened.
    if (path == m_platform.programFile(QStringLiteral("Saints.txt"))) {
        m_platform.messageBox(QStringLiteral("Fichier secret ... shuuuut !"));
    } else if (path == m_platform.programFile(QStringLiteral("Post-It.txt"))) {
        m_platform.messageBox(QStringLiteral("Ce fichier contient les infos de vos 'post-it' ... ne "
                                             "toucher sous aucun prétexte !"));
    } else if (path == m_platform.programFile(QStringLiteral("Euro.txt"))) {
        m_platform.messageBox(QStringLiteral("Ce fichier tient en mémoire le taux de l'Euro !\nAprès "
                                             "l'Ecu, l'Euro, et bientôt le Pet !!!"));
    } else {
        openOrTell(path);
    }
}

// Meant for a change of mode. Passing true while the entries are already there would add them
// again.
void FrmChoix::showPrintEntries(bool dropDown)
{
    if (dropDown)
        fillDocumentMenu(DocumentKind::Print);
    else
        removePrintEntries();
}

// The chooser is made at its first use and then kept. Printing, the launch menu and the personal
// page share it, so it must not be assumed to be fresh.
FrmGetFile& FrmChoix::fileChooser()
{
    if (!m_getFile)
        m_getFile = std::make_unique<FrmGetFile>(m_platform, m_platform.programFolder());
    return *m_getFile;
}

}  // namespace tess
