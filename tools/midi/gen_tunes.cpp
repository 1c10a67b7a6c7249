// Writes the music menu's tunes into the given folder.
#include "tools/midi/Tunes.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv)
{
    // Takes exactly one argument, the output folder. Exit code 2 marks a usage error and 1 a
    // failure while rendering or writing.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <outdir>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    try {
        // Missing parent folders are created too. The first tune that fails stops the run, and
        // files already written stay in place.
        std::filesystem::create_directories(dir);
        for (const midi::TuneSpec& tune : midi::allTunes()) {
            const std::vector<uint8_t> bytes = midi::renderTune(tune);
            const std::filesystem::path file = dir / tune.fileName;
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
            // Checked after the write, so both a failed open and a failed write end here.
            if (!out)
                throw std::runtime_error("cannot write " + file.string());
            // The printed duration is computed from the spec, not from the written bytes.
            std::printf("%-16s %5.1f s  %s\n", tune.fileName.c_str(), midi::durationSeconds(tune),
                        tune.caption.c_str());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gen_tunes: %s\n", e.what());
        return 1;
    }
    return 0;
}
