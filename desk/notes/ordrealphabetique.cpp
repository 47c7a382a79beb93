#include "desk/notes/ordrealphabetique.h"

#include "desk/notes/enregistrementnote.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace tess::notes {
namespace {

// The key of `octets` as ecritCle writes it, eight bytes at a time where
// they are all ASCII (most titles): there the key is the byte itself, a-z
// put in capitals.
constexpr std::uint64_t kUns = 0x0101010101010101;
constexpr std::uint64_t kHauts = 0x80 * kUns;

// Eight ASCII bytes (none above 0x7F) with a-z put in capitals.
std::uint64_t capitalesAscii(std::uint64_t huit)
{
    // Each byte below 0x80, so no sum carries into the next byte: the high
    // bit of (b + 0x80 - 'a') says b >= 'a', that of (b + 0x80 - 'z' - 1)
    // says b > 'z'.
    const std::uint64_t minuscules = (huit + (0x80 - 'a') * kUns) & ~(huit + (0x80 - 'z' - 1) * kUns) & kHauts;
    return huit - (minuscules >> 2);  // 0x20 off each small letter
}

char* ecritCleParHuit(char* sortie, std::string_view octets)
{
    std::size_t i = 0;
    for (; i + 8 <= octets.size(); i += 8) {
        std::uint64_t huit;
        std::memcpy(&huit, octets.data() + i, 8);
        if (huit & kHauts) {
            sortie = ecritCle(sortie, octets.substr(i, 8));
            continue;
        }
        huit = capitalesAscii(huit);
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

// The first 16 bytes of the key of `titre` as two numbers that compare as
// the bytes do, zeros past its end. They come from the first 16 bytes of
// the title, as a byte gives one or two of the key: at once when these are
// ASCII (most titles), else through the written key.
std::pair<std::uint64_t, std::uint64_t> debutDeCle(std::string_view titre)
{
    if (titre.size() >= 16) {
        std::uint64_t haut, bas;
        std::memcpy(&haut, titre.data(), 8);
        std::memcpy(&bas, titre.data() + 8, 8);
        if (!((haut | bas) & kHauts)) {
            char debut[16];
            const std::uint64_t h = capitalesAscii(haut), b = capitalesAscii(bas);
            std::memcpy(debut, &h, 8);
            std::memcpy(debut + 8, &b, 8);
            return {grandBoutiste(debut), grandBoutiste(debut + 8)};
        }
    }
    char debut[32] = {};
    ecritCleParHuit(debut, titre.substr(0, 16));
    return {grandBoutiste(debut), grandBoutiste(debut + 8)};
}

}  // namespace

OrdreAlphabetique::OrdreAlphabetique(std::vector<std::string_view> titres, std::size_t enPlace)
    : m_titres(std::move(titres))
{
    // Room for each whole key, written only when two keys begin alike.
    std::size_t plusLong = 0;
    for (const std::string_view titre : m_titres) plusLong = std::max(plusLong, titre.size());
    m_largeurCle = 2 * plusLong;
    m_cles.reset(new char[m_titres.size() * m_largeurCle]);
    m_longueursCles.assign(m_titres.size(), kPasEcrite);
    // Each line holds the first bytes of its key beside its index: no
    // indirection at most comparisons.
    m_lignes.reserve(m_titres.size());
    for (std::size_t i = 0; i < m_titres.size(); ++i) {
        const auto [haut, bas] = debutDeCle(m_titres[i]);
        m_lignes.push_back({haut, bas, i});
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
    char* const debut = m_cles.get() + indice * m_largeurCle;
    if (m_longueursCles[indice] == kPasEcrite)
        m_longueursCles[indice] = std::uint32_t(ecritCleParHuit(debut, m_titres[indice]) - debut);
    return std::string_view(debut, m_longueursCles[indice]);
}

// The whole key, then the title, then the index break the ties of the first
// bytes, so that equal titles keep their file order as a stable sort would.
bool OrdreAlphabetique::avantALaSuite(const Ligne& a, const Ligne& b) const
{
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
