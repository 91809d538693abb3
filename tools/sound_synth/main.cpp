// Writes every game sound as a WAV file into the folder named on the command line.
#include <iostream>

#include "synth/catalogue.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: sound_synth <output folder>\n";
        return 2;
    }
    return sound_synth::WriteAllClips(argv[1], std::cerr) ? 0 : 1;
}
