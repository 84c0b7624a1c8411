// Builds the sound package: soundgen OUT_DIR DESCRIPTION.txt...
#include <cstdio>
#include <fstream>
#include <sstream>

#include "rt/audio/SoundGen.h"

// Parses every description into one list before writing, so a file that cannot be read or parsed
// ends the run with 1 and nothing written. Too few arguments give 2.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUT_DIR DESCRIPTION.txt...\n", argv[0]);
        return 2;
    }
    std::vector<rt::soundgen::SoundDef> sounds;
    std::string error;
    for (int i = 2; i < argc; ++i) {
        std::ifstream f(argv[i], std::ios::binary);
        if (!f) {
            std::fprintf(stderr, "soundgen: cannot read %s\n", argv[i]);
            return 1;
        }
        std::stringstream text;
        text << f.rdbuf();
        // The same list is passed for each file, and the file's name goes along with its text. On
        // failure the message comes back in error.
        if (!rt::soundgen::parse(text.str(), argv[i], sounds, error)) {
            std::fprintf(stderr, "soundgen: %s\n", error.c_str());
            return 1;
        }
    }
    if (!rt::soundgen::writePackage(sounds, argv[1], error)) {
        std::fprintf(stderr, "soundgen: %s\n", error.c_str());
        return 1;
    }
    std::printf("soundgen: %zu sounds written to %s\n", sounds.size(), argv[1]);
    return 0;
}
