#pragma once
// The list of the notes window: the titles of Notes.dat in list order, as
// a model. Opening the window builds nothing per title but its key: a line
// is decoded only when it is drawn or read (by a screen reader, the
// keyboard search), the view asking for the lines it shows, and only the
// first lines are put in order before the first look further down. Each
// line is its 40-character title as stored, spaces included.

#include "desk/notes/ordrealphabetique.h"

#include <QAbstractListModel>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace tess::notes {

class FichierNotes;

class ModeleTitres : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // The `nombre` first records of `fichier` in list order (a copy of their
    // titles: the list outlives the file, closed with the window).
    void remplir(const FichierNotes& fichier, std::size_t nombre);

    // Record (from 1) shown on `ligne`; the line of a record, -1 if none.
    std::size_t enregistrement(int ligne) const { return m_liste->ordre->indice(std::size_t(ligne)) + 1; }
    int ligneDe(std::size_t enregistrement) const;
    QString titre(int ligne) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    // The titles' bytes, record after record, and their order. The list of
    // the last window stays kept: the next window opened on the same
    // titles (what the notes do all day) takes it instead of putting the
    // titles in order again.
    struct Liste {
        std::string titres;
        std::optional<OrdreAlphabetique> ordre;  // views into `titres`
    };
    static std::shared_ptr<Liste>& listeGardee();

    std::shared_ptr<Liste> m_liste;
};

}  // namespace tess::notes
