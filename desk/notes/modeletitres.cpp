#include "desk/notes/modeletitres.h"

#include "desk/notes/fichiernotes.h"
#include "desk/notes/texte1252.h"

#include <algorithm>
#include <cstring>

namespace tess::notes {

// The lines a list shows at once, and more: they are put in order at the
// opening, the others at the first look further down.
constexpr std::size_t kLignesDAbord = 64;

namespace {

// Whether `titres` are the titles of the `nombre` first records of
// `fichier`, records past its end read blank.
bool memesTitres(std::string_view titres, const FichierNotes& fichier, std::size_t nombre)
{
    if (titres.size() != nombre * kLargeurTitre) return false;
    const std::size_t entiers = std::min(nombre, fichier.nombre());
    // Both sides are known to hold these bytes: no bounds to check per title.
    const char* titre = titres.data();
    const char* enregistrement = fichier.octets().data();
    for (std::size_t n = 0; n < entiers; ++n, titre += kLargeurTitre, enregistrement += kTailleEnregistrement)
        if (std::memcmp(titre, enregistrement, kLargeurTitre) != 0) return false;
    return titres.find_first_not_of(' ', entiers * kLargeurTitre) == std::string_view::npos;
}

}  // namespace

std::shared_ptr<ModeleTitres::Liste>& ModeleTitres::listeGardee()
{
    static std::shared_ptr<Liste> liste;
    return liste;
}

void ModeleTitres::remplir(const FichierNotes& fichier, std::size_t nombre)
{
    beginResetModel();
    std::shared_ptr<Liste>& gardee = listeGardee();
    if (gardee && memesTitres(gardee->titres, fichier, nombre)) {
        m_liste = gardee;
        endResetModel();
        return;
    }
    // The old list goes before the new one is built: never both at once.
    m_liste.reset();
    gardee.reset();
    auto liste = std::make_shared<Liste>();
    std::string& titres = liste->titres;
    titres.reserve(nombre * kLargeurTitre);
    // Straight from the file's bytes; records past its end read blank.
    const std::string_view octets = fichier.octets();
    const std::size_t entiers = std::min(nombre, fichier.nombre());
    for (std::size_t n = 0; n < entiers; ++n) titres.append(octets.data() + n * kTailleEnregistrement, kLargeurTitre);
    titres.append((nombre - entiers) * kLargeurTitre, ' ');
    std::vector<std::string_view> vues;
    vues.reserve(nombre);
    for (std::size_t n = 0; n < nombre; ++n) vues.push_back(std::string_view(titres).substr(n * kLargeurTitre, kLargeurTitre));
    liste->ordre.emplace(std::move(vues), kLignesDAbord);
    m_liste = liste;
    gardee = std::move(liste);
    endResetModel();
}

int ModeleTitres::ligneDe(std::size_t enregistrement) const
{
    if (!m_liste) return -1;
    for (std::size_t ligne = 0; ligne < m_liste->ordre->size(); ++ligne)
        if (m_liste->ordre->indice(ligne) + 1 == enregistrement) return int(ligne);
    return -1;
}

QString ModeleTitres::titre(int ligne) const
{
    return depuisLaPage(std::string_view(m_liste->titres).substr(enregistrement(ligne) * kLargeurTitre - kLargeurTitre, kLargeurTitre));
}

int ModeleTitres::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_liste ? 0 : int(m_liste->ordre->size());
}

QVariant ModeleTitres::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    return titre(index.row());
}

// The flags the lines always had (those of a list widget's items), so that
// a screen reader tells them as before.
Qt::ItemFlags ModeleTitres::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;
}

}  // namespace tess::notes
