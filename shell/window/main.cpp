// Orvane: the main program of Tessaline.

#include "shell/window/orvane.h"

int main(int argc, char* argv[])
{
    return tess::runOrvane(argc, argv);
}
