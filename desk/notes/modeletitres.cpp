#include "desk/notes/modeletitres.h"

#include "desk/notes/fichiernotes.h"
#include "desk/notes/texte1252.h"

namespace tess::notes {

void ModeleTitres::remplir(const FichierNotes& fichier, std::size_t nombre)
{
    std::vector<std::string_view> titres;
    titres.reserve(nombre);
    for (std::size_t n = 1; n <= nombre; ++n) titres.emplace_back(fichier.titre(n));
    const std::vector<std::size_t> ordre = ordreAlphabetique(titres);
    beginResetModel();
    m_ordre.clear();
    m_ordre.reserve(ordre.size());
    m_titres.clear();
    m_titres.reserve(ordre.size() * kLargeurTitre);
    for (const std::size_t i : ordre) {
        m_ordre.push_back(i + 1);
        m_titres.append(titres[i]);
    }
    endResetModel();
}

int ModeleTitres::ligneDe(std::size_t enregistrement) const
{
    for (std::size_t ligne = 0; ligne < m_ordre.size(); ++ligne)
        if (m_ordre[ligne] == enregistrement) return int(ligne);
    return -1;
}

QString ModeleTitres::titre(int ligne) const
{
    return depuisLaPage(std::string_view(m_titres).substr(std::size_t(ligne) * kLargeurTitre, kLargeurTitre));
}

int ModeleTitres::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_ordre.size()); }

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
