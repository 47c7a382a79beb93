// Replays a corpus through a fuzz target without libFuzzer: every file of
// the folders (or the files) named on the command line goes once through
// LLVMFuzzerTestOneInput, in name order. A broken property traps, which
// fails the test; so does an input slower than the bound given by
// --limite-ms, and an empty or missing corpus.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv)
{
    long limiteMs = 0;
    std::vector<std::filesystem::path> fichiers;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.rfind("--limite-ms=", 0) == 0) {
            limiteMs = std::strtol(argument.c_str() + 12, nullptr, 10);
            continue;
        }
        const std::filesystem::path chemin(argument);
        if (std::filesystem::is_directory(chemin)) {
            for (const auto& entree : std::filesystem::directory_iterator(chemin))
                if (entree.is_regular_file()) fichiers.push_back(entree.path());
        } else if (std::filesystem::is_regular_file(chemin)) {
            fichiers.push_back(chemin);
        } else {
            std::fprintf(stderr, "introuvable : %s\n", argument.c_str());
            return 1;
        }
    }
    if (fichiers.empty()) {
        std::fprintf(stderr, "aucune entrée à rejouer\n");
        return 1;
    }
    std::sort(fichiers.begin(), fichiers.end());
    for (const auto& fichier : fichiers) {
        std::ifstream flux(fichier, std::ios::binary);
        const std::vector<char> octets{std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()};
        std::fprintf(stderr, "%s\n", fichier.filename().c_str());
        const auto debut = std::chrono::steady_clock::now();
        // A copy of exactly the input's size, so that AddressSanitizer sees
        // a read past its end as libFuzzer's own buffer would show it.
        auto* copie = new std::uint8_t[octets.size() + (octets.empty() ? 1 : 0)];
        std::copy(octets.begin(), octets.end(), copie);
        LLVMFuzzerTestOneInput(copie, octets.size());
        delete[] copie;
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - debut).count();
        if (limiteMs > 0 && ms > limiteMs) {
            std::fprintf(stderr, "%s : %lld ms, au-delà de %ld ms\n", fichier.c_str(),
                         static_cast<long long>(ms), limiteMs);
            return 1;
        }
    }
    std::printf("%zu entrées rejouées\n", fichiers.size());
    return 0;
}
