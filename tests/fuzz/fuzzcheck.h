#pragma once
// What every fuzz target of this folder shares: the check that stops the
// run on a broken property, the cutting of one input into several values,
// and a scratch folder for the readers that work on files.
//
// A target is built twice: with clang and libFuzzer (scripts/fuzz.sh) to
// search for faults, and with the usual compiler against replay_main.cpp,
// which feeds it every file of its corpus as an ordinary test.

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

// A property that does not hold stops the run with a trap, which libFuzzer
// and the replay test both report, the input kept.
#define FUZZ_CHECK(condition)                                                              \
    do {                                                                                   \
        if (!(condition)) {                                                                \
            std::fprintf(stderr, "%s:%d: propriété non tenue : %s\n", __FILE__, __LINE__, \
                         #condition);                                                      \
            std::fflush(stderr);                                                           \
            __builtin_trap();                                                              \
        }                                                                                  \
    } while (0)

namespace tess::fuzz {

// Takes values off the front of an input: lengths and small choices as
// single bytes, pieces of text cut at a separator byte.
class Octets {
public:
    Octets(const std::uint8_t* data, std::size_t size)
        : m_reste(reinterpret_cast<const char*>(data), size) {}

    bool vide() const { return m_reste.empty(); }
    std::string_view reste() const { return m_reste; }

    std::uint8_t octet()
    {
        if (m_reste.empty()) return 0;
        const auto b = static_cast<std::uint8_t>(m_reste.front());
        m_reste.remove_prefix(1);
        return b;
    }

    // The bytes up to the next `separateur` (dropped), or all that is left.
    std::string_view jusqua(char separateur)
    {
        const std::size_t fin = m_reste.find(separateur);
        const std::string_view morceau = m_reste.substr(0, fin);
        m_reste.remove_prefix(fin == std::string_view::npos ? m_reste.size() : fin + 1);
        return morceau;
    }

    std::string_view tout()
    {
        const std::string_view morceau = m_reste;
        m_reste = {};
        return morceau;
    }

private:
    std::string_view m_reste;
};

// One folder per process, emptied before each input and removed at exit.
class DossierTemporaire {
public:
    DossierTemporaire()
    {
        std::error_code e;
        const auto base = std::filesystem::temp_directory_path(e);
        const auto dossierBase = e ? std::filesystem::path("/tmp") : base;
        retireAbandonnes(dossierBase);
        m_chemin = dossierBase / ("tess-fuzz-" + std::to_string(::getpid()) + "-" + std::to_string(s_suivant++));
        std::filesystem::create_directories(m_chemin, e);
        FUZZ_CHECK(!e);
    }
    ~DossierTemporaire()
    {
        std::error_code e;
        std::filesystem::remove_all(m_chemin, e);
    }
    DossierTemporaire(const DossierTemporaire&) = delete;
    DossierTemporaire& operator=(const DossierTemporaire&) = delete;

    const std::filesystem::path& chemin() const { return m_chemin; }

    void vider() const
    {
        std::error_code e;
        for (const auto& entree : std::filesystem::directory_iterator(m_chemin, e))
            std::filesystem::remove_all(entree.path(), e);
    }

    // The names present in `sousDossier` (relative), for the check that no
    // temporary file is left behind.
    std::set<std::string> noms(const std::filesystem::path& sousDossier = {}) const
    {
        std::set<std::string> noms;
        std::error_code e;
        for (const auto& entree : std::filesystem::directory_iterator(m_chemin / sousDossier, e))
            noms.insert(entree.path().filename().string());
        return noms;
    }

    // Writes `octets` to `nom` directly (the input as another program left it).
    void depose(const std::filesystem::path& nom, std::string_view octets) const
    {
        const auto chemin = m_chemin / nom;
        std::error_code e;
        std::filesystem::create_directories(chemin.parent_path(), e);
        std::FILE* f = std::fopen(chemin.c_str(), "wb");
        FUZZ_CHECK(f != nullptr);
        FUZZ_CHECK(octets.empty() || std::fwrite(octets.data(), 1, octets.size(), f) == octets.size());
        FUZZ_CHECK(std::fclose(f) == 0);
    }

private:
    // The folders of runs that stopped on a fault (no destructor ran):
    // those whose process is gone.
    static void retireAbandonnes(const std::filesystem::path& base)
    {
        std::error_code e;
        for (const auto& entree : std::filesystem::directory_iterator(base, e)) {
            const std::string nom = entree.path().filename().string();
            if (nom.rfind("tess-fuzz-", 0) != 0) continue;
            const long pid = std::strtol(nom.c_str() + 10, nullptr, 10);
            if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
                std::filesystem::remove_all(entree.path(), e);
        }
    }

    std::filesystem::path m_chemin;
    static inline int s_suivant = 0;
};

// The scratch folder of the process, made at its first use, removed at exit.
inline const DossierTemporaire& dossierDuProcessus()
{
    static const DossierTemporaire d;
    return d;
}

// True when `texte` is well-formed UTF-8.
inline bool utf8Valide(std::string_view texte)
{
    std::size_t i = 0;
    while (i < texte.size()) {
        const auto b = static_cast<unsigned char>(texte[i]);
        std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > texte.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(texte[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

}  // namespace tess::fuzz
