// The calculator's sounds on any file: written as a sound in the program's
// folder, loaded as the calculator loads it, and read by the sound player as
// it reads the bytes before it plays them (on SDL's silent device).
#include "fuzz/FuzzMain.h"

#include "calculator/Geluid.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/SdlSoundPlayer.h"
#include "platform/core/Services.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace {

QTemporaryDir* folder = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    fuzz::startQt();
    folder = new QTemporaryDir;
    if (!folder->isValid() || !QDir(folder->path()).mkdir("Geluid"))
        std::abort();
    platform::services().setProgramFolder(folder->path());
    // Held open throughout: opening the device for every input would be
    // most of the work.
    if (!platform::AudioDevice::acquire())
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    QFile file(folder->filePath("Geluid/cashregister.wav"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(input) != input.size())
        std::abort();
    file.close();
    const QByteArray sound = calculator::LaadGeluid("cashregister.wav");
    // Read whole and unchanged: nothing trimmed, nothing lost at a block's end.
    if (sound != input)
        std::abort();
    platform::SdlSoundPlayer::waitFor(sound);
    return 0;
}
