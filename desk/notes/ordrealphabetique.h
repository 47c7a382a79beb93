#pragma once
// The order of the list of titles: alphabetical without regard to capitals
// or accents ("école" beside "Ecole", before "F"), then by the bytes
// themselves so that the order is total; equal titles keep their file
// order.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tess::notes {

// The record indexes (from 0) of `titres` (Windows-1252 bytes) in list
// order.
std::vector<std::size_t> ordreAlphabetique(const std::vector<std::string>& titres);
std::vector<std::size_t> ordreAlphabetique(const std::vector<std::string_view>& titres);

// The same order, put in place only as far as it is read: the window shows
// its first lines (and its last one, whose size the list measures) at
// once; the lines between are put in order at the first look at one of
// them (a scroll, a key, a screen reader).
class OrdreAlphabetique {
public:
    // `titres` must outlive the order; `enPlace` first lines are in place
    // at once.
    OrdreAlphabetique(std::vector<std::string_view> titres, std::size_t enPlace);

    std::size_t size() const { return m_lignes.size(); }
    // Index (from 0) in `titres` of the title on `ligne`.
    std::size_t indice(std::size_t ligne) const;

private:
    // The first 16 bytes of a key as two numbers that compare as the bytes
    // do, zeros past its end: when two keys' numbers differ, they order the
    // keys; when they are equal, the whole keys must be compared.
    struct Ligne {
        std::uint64_t haut, bas;
        std::size_t indice;
    };
    std::string_view cle(std::size_t indice) const;
    bool avant(const Ligne& a, const Ligne& b) const
    {
        if (a.haut != b.haut) return a.haut < b.haut;
        if (a.bas != b.bas) return a.bas < b.bas;
        return avantALaSuite(a, b);
    }
    // Lines whose keys begin alike.
    bool avantALaSuite(const Ligne& a, const Ligne& b) const;

    static constexpr std::uint32_t kPasEcrite = std::uint32_t(-1);

    std::vector<std::string_view> m_titres;
    // The whole keys, each in its own room of m_largeurCle bytes, written
    // at the first comparison that needs them.
    std::unique_ptr<char[]> m_cles;
    std::size_t m_largeurCle = 0;
    mutable std::vector<std::uint32_t> m_longueursCles;
    mutable std::vector<Ligne> m_lignes;
    mutable std::size_t m_enPlace = 0;  // lines before it are in place
};

}  // namespace tess::notes
