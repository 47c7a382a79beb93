#pragma once
// The list of the notes window: the titles of Notes.dat in list order, as
// a model. Opening the window puts 10,000 titles in order but builds
// nothing per title: a line is decoded only when it is drawn or read (by a
// screen reader, the keyboard search), the view asking for the lines it
// shows. Each line is its 40-character title as stored, spaces included.

#include <QAbstractListModel>

#include <cstddef>
#include <string>
#include <vector>

namespace tess::notes {

class FichierNotes;

class ModeleTitres : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // The `nombre` first records of `fichier` in list order (a copy of their
    // titles: the list outlives the file, closed with the window).
    void remplir(const FichierNotes& fichier, std::size_t nombre);

    // Record (from 1) shown on `ligne`; the line of a record, -1 if none.
    std::size_t enregistrement(int ligne) const { return m_ordre[std::size_t(ligne)]; }
    int ligneDe(std::size_t enregistrement) const;
    QString titre(int ligne) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::vector<std::size_t> m_ordre;  // record of each line
    std::string m_titres;              // the titles' bytes, line after line
};

}  // namespace tess::notes
