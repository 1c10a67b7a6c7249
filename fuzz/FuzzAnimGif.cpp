// Fuzz target: bytes of an animated GIF through the splitter and the frame
// decoding, as LaadAnimGif reads them, without a window.
#include "animgif/FrameReader.h"

#include <QCoreApplication>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The image readers are plugins: they want an application.
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The program's limits but for the pixels: large screens only slow the
    // search down, through the same checks.
    animgif::Limits limits;
    limits.canvasPixels = 256 * 256;
    limits.totalPixels = 4 * limits.canvasPixels;
    // No copy: a read past the input's end is a read past the fuzzer's buffer.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    animgif::FrameReader reader(bytes, limits);
    animgif::Frame frame;
    int frames = 0;
    while (reader.next(frame)) {
        ++frames;
        const qint64 pixels = qint64(frame.picture.width()) * frame.picture.height();
        if (frame.picture.isNull() || pixels > limits.canvasPixels || frames > limits.frames
            || frame.delayMs < 0 || frame.delayMs > 655350)
            std::abort();
    }
    if (reader.error() < 0 || reader.error() > animgif::kNoElement)
        std::abort();
    return 0;
}
