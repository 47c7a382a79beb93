#include "desk/notes/ordrealphabetique.h"

#include "desk/notes/enregistrementnote.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace tess::notes {
namespace {

// The key of `octets` as ecritCle writes it, eight bytes at a time where
// they are all ASCII (most titles): there the key is the byte itself, a-z
// put in capitals.
char* ecritCleParHuit(char* sortie, std::string_view octets)
{
    constexpr std::uint64_t kUns = 0x0101010101010101;
    constexpr std::uint64_t kHauts = 0x80 * kUns;
    std::size_t i = 0;
    for (; i + 8 <= octets.size(); i += 8) {
        std::uint64_t huit;
        std::memcpy(&huit, octets.data() + i, 8);
        if (huit & kHauts) {
            sortie = ecritCle(sortie, octets.substr(i, 8));
            continue;
        }
        // Each byte below 0x80, so no sum carries into the next byte: the
        // high bit of (b + 0x80 - 'a') says b >= 'a', that of
        // (b + 0x80 - 'z' - 1) says b > 'z'.
        const std::uint64_t minuscules = (huit + (0x80 - 'a') * kUns) & ~(huit + (0x80 - 'z' - 1) * kUns) & kHauts;
        huit -= minuscules >> 2;  // 0x20 off each small letter
        std::memcpy(sortie, &huit, 8);
        sortie += 8;
    }
    return ecritCle(sortie, octets.substr(i));
}

std::uint64_t grandBoutiste(const char* octets)
{
    std::uint64_t n;
    std::memcpy(&n, octets, sizeof n);
    if constexpr (std::endian::native == std::endian::little) n = __builtin_bswap64(n);
    return n;
}

}  // namespace

OrdreAlphabetique::OrdreAlphabetique(std::vector<std::string_view> titres, std::size_t enPlace)
    : m_titres(std::move(titres))
{
    // Every key end to end in one buffer: one allocation, not one per title.
    std::size_t place = 0;
    for (const std::string_view titre : m_titres) place += 2 * titre.size();
    m_cles.reset(new char[place]);
    m_debuts.reserve(m_titres.size() + 1);
    char* fin = m_cles.get();
    for (const std::string_view titre : m_titres) {
        m_debuts.push_back(std::size_t(fin - m_cles.get()));
        fin = ecritCleParHuit(fin, titre);
    }
    m_debuts.push_back(std::size_t(fin - m_cles.get()));
    // Each line holds the first bytes of its key beside its index: no
    // indirection at most comparisons.
    m_lignes.reserve(m_titres.size());
    for (std::size_t i = 0; i < m_titres.size(); ++i) {
        char debut[16] = {};
        const std::string_view c = cle(i);
        std::memcpy(debut, c.data(), std::min(c.size(), sizeof debut));
        m_lignes.push_back({grandBoutiste(debut), grandBoutiste(debut + 8), i});
    }
    const auto avant = [this](const Ligne& a, const Ligne& b) { return this->avant(a, b); };
    if (enPlace + 1 >= m_lignes.size()) {
        std::sort(m_lignes.begin(), m_lignes.end(), avant);
        m_enPlace = m_lignes.size();
        return;
    }
    // The last line, then the first ones; the others wait.
    std::iter_swap(std::max_element(m_lignes.begin(), m_lignes.end(), avant), m_lignes.end() - 1);
    std::partial_sort(m_lignes.begin(), m_lignes.begin() + std::ptrdiff_t(enPlace), m_lignes.end() - 1, avant);
    m_enPlace = enPlace;
}

std::size_t OrdreAlphabetique::indice(std::size_t ligne) const
{
    if (ligne >= m_enPlace && ligne + 1 < m_lignes.size()) {
        std::sort(m_lignes.begin() + std::ptrdiff_t(m_enPlace), m_lignes.end() - 1,
                  [this](const Ligne& a, const Ligne& b) { return avant(a, b); });
        m_enPlace = m_lignes.size();
    }
    return m_lignes[ligne].indice;
}

std::string_view OrdreAlphabetique::cle(std::size_t indice) const
{
    return std::string_view(m_cles.get() + m_debuts[indice], m_debuts[indice + 1] - m_debuts[indice]);
}

// The whole key, then the title, then the index break the ties of the first
// bytes, so that equal titles keep their file order as a stable sort would.
bool OrdreAlphabetique::avant(const Ligne& a, const Ligne& b) const
{
    if (a.haut != b.haut) return a.haut < b.haut;
    if (a.bas != b.bas) return a.bas < b.bas;
    if (const int c = cle(a.indice).compare(cle(b.indice)); c != 0) return c < 0;
    if (const int c = m_titres[a.indice].compare(m_titres[b.indice]); c != 0) return c < 0;
    return a.indice < b.indice;
}

std::vector<std::size_t> ordreAlphabetique(const std::vector<std::string_view>& titres)
{
    const OrdreAlphabetique ordre(titres, titres.size());
    std::vector<std::size_t> indices;
    indices.reserve(ordre.size());
    for (std::size_t ligne = 0; ligne < ordre.size(); ++ligne) indices.push_back(ordre.indice(ligne));
    return indices;
}

std::vector<std::size_t> ordreAlphabetique(const std::vector<std::string>& titres)
{
    return ordreAlphabetique(std::vector<std::string_view>(titres.begin(), titres.end()));
}

}  // namespace tess::notes
