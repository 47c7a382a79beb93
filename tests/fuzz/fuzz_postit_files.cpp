// Post-It.txt and Post-It.cfg: the notes read from any bytes, written and
// read again, are the same notes; texts and dates typed in a note, quotes,
// commas and line breaks included, come back as typed; a folder whose
// notes are loaded and saved without a change keeps Post-It.txt byte for
// byte; nothing but the two files is left in the folder.

#include "tests/fuzz/fuzzcheck.h"

#include "common/atomicfile.h"
#include "common/cp1252.h"
#include "desk/postit/postitfiles.h"

using namespace tess;
using namespace tess::postit;

namespace {

bool memesTextes(const Notes& a, const Notes& b)
{
    for (int i = 0; i < NoteCount; ++i)
        if (a[i].date != b[i].date || a[i].text != b[i].text) return false;
    return true;
}

bool memesReglages(const Notes& a, const Notes& b)
{
    for (int i = 0; i < NoteCount; ++i)
        if (a[i].textSize != b[i].textSize || a[i].top != b[i].top || a[i].left != b[i].left ||
            a[i].height != b[i].height || a[i].width != b[i].width || a[i].alwaysVisible != b[i].alwaysVisible)
            return false;
    return true;
}

// A text as a note keeps it: every line end as "\n".
std::string avecRetours(std::string_view utf8)
{
    std::string r;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (utf8[i] == '\r') {
            r += '\n';
            if (i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
        } else {
            r += utf8[i];
        }
    }
    return r;
}

void texteEtReglagesLus(std::string_view octets)
{
    Notes lues = defaultNotes();
    readTexts(octets, lues);
    Notes relues = defaultNotes();
    readTexts(formatTexts(lues), relues);
    FUZZ_CHECK(memesTextes(lues, relues));
    FUZZ_CHECK(formatTexts(relues) == formatTexts(lues));

    Notes reglees = defaultNotes();
    readSettings(octets, reglees);
    for (const NoteRecord& n : reglees)
        FUZZ_CHECK(n.textSize >= MinTextSize && n.textSize <= MaxTextSize);
    Notes autres = defaultNotes();
    for (NoteRecord& n : autres) { n.top = 1; n.left = 2; n.height = 3; n.width = 4; n.alwaysVisible = 5; n.textSize = 7; }
    readSettings(formatSettings(reglees), autres);
    FUZZ_CHECK(memesReglages(autres, reglees));
}

void notesTapees(fuzz::Octets& entree)
{
    Notes tapees = defaultNotes();
    for (NoteRecord& n : tapees) {
        const std::string_view date = entree.jusqua('\0');
        const std::string_view texte = entree.jusqua('\0');
        // A blank date is no date.
        if (date.find_first_not_of(' ') != std::string_view::npos) n.date = cp1252::toUtf8(date);
        n.text = cp1252::toUtf8(texte);
    }
    Notes relues = defaultNotes();
    readTexts(formatTexts(tapees), relues);
    for (int i = 0; i < NoteCount; ++i) {
        FUZZ_CHECK(relues[i].text == avecRetours(tapees[i].text));
        FUZZ_CHECK(relues[i].date.has_value() == tapees[i].date.has_value());
        if (tapees[i].date) FUZZ_CHECK(*relues[i].date == avecRetours(*tapees[i].date));
    }
}

void dossierCharge(std::string_view textes, std::string_view reglages)
{
    const auto& d = fuzz::dossierDuProcessus();
    d.vider();
    d.depose("Post-It.txt", textes);
    d.depose("Post-It.cfg", reglages);
    PostItFiles fichiers(d.chemin());
    bool reglagesTrouves = false;
    const Notes notes = fichiers.load(&reglagesTrouves);
    FUZZ_CHECK(reglagesTrouves);
    FUZZ_CHECK(fichiers.heldFiles().empty());
    FUZZ_CHECK(fichiers.saveTexts(notes).ok);
    FUZZ_CHECK(files::readFile(fichiers.textsPath()) == std::string(textes));

    FUZZ_CHECK(fichiers.saveSettings(notes).ok);
    const auto ecrits = files::readFile(fichiers.settingsPath());
    FUZZ_CHECK(ecrits.has_value());
    Notes relues = defaultNotes();
    readSettings(*ecrits, relues);
    FUZZ_CHECK(memesReglages(relues, notes));
    FUZZ_CHECK(fichiers.saveSettings(notes).ok);
    FUZZ_CHECK(files::readFile(fichiers.settingsPath()) == ecrits);

    PostItFiles encore(d.chemin());
    FUZZ_CHECK(memesTextes(encore.load(), notes));
    FUZZ_CHECK((d.noms() == std::set<std::string>{"Post-It.cfg", "Post-It.txt"}));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view octets(reinterpret_cast<const char*>(data), size);
    texteEtReglagesLus(octets);

    fuzz::Octets entree(data, size);
    notesTapees(entree);

    // The input cut in two at its first "\x01": texts, then settings.
    const std::size_t coupure = octets.find('\x01');
    dossierCharge(octets.substr(0, coupure),
                  coupure == std::string_view::npos ? std::string_view() : octets.substr(coupure + 1));
    return 0;
}
