// The WMF player on any bytes: it must return, quickly, a picture within its
// size cap or a null one.
#include "fuzz/FuzzMain.h"
#include "platform/pictures/WmfPlayer.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    platform::looksLikeWmf(bytes);
    const QImage image = platform::renderWmf(bytes);
    if (!image.isNull() && (image.width() > platform::kMaxWmfPixels || image.height() > platform::kMaxWmfPixels
                            || image.format() != QImage::Format_ARGB32))
        std::abort();
    return 0;
}
