// Writes the calculators' sound effects into the given folder.
#include "tools/sound/Sounds.h"
#include "tools/sound/WaveWriter.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>

// Makes each sound in the table, encodes it as a WAVE image at the shared sample rate and writes
// it into the folder named by the only argument, then prints the file's name and length. It exits
// with 2 on wrong usage, 1 if the folder cannot be created or a file cannot be written, and 0
// otherwise.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <outdir>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    const struct {
        const char* fileName;
        std::vector<float> (*make)();
    } sounds[] = {{"whoosh.wav", sound::whoosh}, {"cashregister.wav", sound::cashRegister}};
    try {
        // An existing folder is accepted; a real failure throws and lands in the catch below.
        std::filesystem::create_directories(dir);
        for (const auto& s : sounds) {
            const std::vector<float> samples = s.make();
            const std::vector<uint8_t> bytes = sound::waveImage(samples, sound::sampleRate);
            const std::filesystem::path file = dir / s.fileName;
            // trunc replaces an older file of the same name, and binary keeps the bytes unchanged.
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
            // This one check catches both a failed open and a failed write, since either leaves
            // the stream failing.
            if (!out)
                throw std::runtime_error("cannot write " + file.string());
            // The whoosh's 12127 samples at 22050 Hz print as 0.55 s.
            std::printf("%-18s %4.2f s\n", s.fileName, double(samples.size()) / sound::sampleRate);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gen_sounds: %s\n", e.what());
        return 1;
    }
    return 0;
}
