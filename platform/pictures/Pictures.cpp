#include "platform/pictures/Pictures.h"

#include "platform/pictures/WmfPlayer.h"
#include "platform/files/RegularFile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace platform {

namespace {

// No picture of ours comes near this; it keeps a stray huge file out of memory.
constexpr qint64 kMaxPictureBytes = 64ll * 1024 * 1024;
// A decoded image may take no more than the largest metafile picture.
constexpr int kMaxImageMegabytes = kMaxWmfPixels * kMaxWmfPixels * 4 / (1024 * 1024);

bool tooLarge(QSize claimed) { return claimed.width() > kMaxWmfPixels || claimed.height() > kMaxWmfPixels; }

QImage readImage(const QByteArray& bytes, const char* format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer, format);
    reader.setAutoTransform(false);
    reader.setAllocationLimit(kMaxImageMegabytes);
    // A few bytes may claim a picture tens of thousands of pixels high: no
    // side may be longer than the largest metafile picture's.
    if (tooLarge(reader.size()))
        return {};
    return reader.read(); // the first frame only
}

// The logical screen that a GIF claims, which its first frame is painted on.
QSize gifScreen(const QByteArray& bytes)
{
    if (bytes.size() < 10)
        return {};
    auto word = [&](int at) { return int(uchar(bytes[at])) | int(uchar(bytes[at + 1])) << 8; };
    return QSize(word(6), word(8));
}

QImage readGif(QByteArray bytes)
{
    if (tooLarge(gifScreen(bytes)))
        return {};
    // Some of our older pictures stop after their image with 00 21: the
    // start of an extension and no Trailer. Such an ending is closed properly
    // before the one reading: a broken file is not decoded twice.
    if (!bytes.endsWith(';')) {
        if (bytes.endsWith('!'))
            bytes.chop(1);
        bytes.append(';');
    }
    return readImage(bytes, "gif");
}

} // namespace

QString findFileIgnoringCase(const QString& path)
{
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    if (info.exists())
        return path;
    const QString name = info.fileName();
    if (name.isEmpty())
        return {};
    const QDir folder = info.dir();
    const QStringList entries =
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDir::Name);
    for (const QString& entry : entries) {
        if (QString::compare(entry, name, Qt::CaseInsensitive) == 0)
            return folder.filePath(entry);
    }
    return {};
}

std::optional<QByteArray> readPictureFile(const QString& path)
{
    try {
        const QString real = findFileIgnoringCase(path);
        if (real.isEmpty())
            return std::nullopt;
        return readRegularFile(real, kMaxPictureBytes);
    } catch (...) {
        return std::nullopt;
    }
}

QImage loadPicture(const QString& path)
{
    const std::optional<QByteArray> bytes = readPictureFile(path);
    return bytes ? loadPictureData(*bytes) : QImage();
}

QImage loadPictureData(const QByteArray& bytes)
{
    try {
        if (bytes.size() > kMaxPictureBytes)
            return {};
        if (bytes.startsWith("GIF8"))
            return readGif(bytes);
        if (looksLikeWmf(bytes))
            return renderWmf(bytes);
        return readImage(bytes, nullptr);
    } catch (...) {
        return {};
    }
}

} // namespace platform
