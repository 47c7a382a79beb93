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
    std::size_t enregistrement(int ligne) const { return m_ordre->indice(std::size_t(ligne)) + 1; }
    int ligneDe(std::size_t enregistrement) const;
    QString titre(int ligne) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::string m_titres;  // the titles' bytes, record after record
    std::optional<OrdreAlphabetique> m_ordre;
};

}  // namespace tess::notes
