#include "desk/notes/modeletitres.h"

#include "desk/notes/fichiernotes.h"
#include "desk/notes/texte1252.h"

#include <algorithm>

namespace tess::notes {

// The lines a list shows at once, and more: they are put in order at the
// opening, the others at the first look further down.
constexpr std::size_t kLignesDAbord = 64;

void ModeleTitres::remplir(const FichierNotes& fichier, std::size_t nombre)
{
    beginResetModel();
    m_ordre.reset();
    m_titres.clear();
    m_titres.reserve(nombre * kLargeurTitre);
    // Straight from the file's bytes; records past its end read blank.
    const std::string_view octets = fichier.octets();
    const std::size_t entiers = std::min(nombre, fichier.nombre());
    for (std::size_t n = 0; n < entiers; ++n) m_titres.append(octets.data() + n * kTailleEnregistrement, kLargeurTitre);
    m_titres.append((nombre - entiers) * kLargeurTitre, ' ');
    std::vector<std::string_view> titres;
    titres.reserve(nombre);
    for (std::size_t n = 0; n < nombre; ++n) titres.push_back(std::string_view(m_titres).substr(n * kLargeurTitre, kLargeurTitre));
    m_ordre.emplace(std::move(titres), kLignesDAbord);
    endResetModel();
}

int ModeleTitres::ligneDe(std::size_t enregistrement) const
{
    if (!m_ordre) return -1;
    for (std::size_t ligne = 0; ligne < m_ordre->size(); ++ligne)
        if (m_ordre->indice(ligne) + 1 == enregistrement) return int(ligne);
    return -1;
}

QString ModeleTitres::titre(int ligne) const
{
    return depuisLaPage(std::string_view(m_titres).substr(enregistrement(ligne) * kLargeurTitre - kLargeurTitre, kLargeurTitre));
}

int ModeleTitres::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_ordre ? 0 : int(m_ordre->size());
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
