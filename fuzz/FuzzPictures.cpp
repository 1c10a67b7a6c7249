// The picture loader on any file: written into a folder of our own and asked
// for by a name in other letters, as the program asks for its pictures.
#include "fuzz/FuzzMain.h"
#include "platform/pictures/Pictures.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace {

QTemporaryDir* folder = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startQt();
    folder = new QTemporaryDir;
    if (!folder->isValid())
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QFile file(folder->filePath("Plaatje.gif"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        std::abort();
    file.close();
    platform::loadPicture(folder->filePath("PLAATJE.GIF"));
    return 0;
}
