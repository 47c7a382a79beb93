// Test helper: removes record 2 of <folder>/Notes.dat again and again
// until one record is left, as fast as it can. The removal test kills it
// with SIGKILL at random instants.

#include "desk/notes/fichiernotes.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) return 2;
    tess::notes::FichierNotes fichier(argv[1]);
    if (!fichier.modifiable()) return 3;
    while (fichier.nombre() > 1)
        if (!fichier.supprimer(2)) return 4;
    return 0;
}
