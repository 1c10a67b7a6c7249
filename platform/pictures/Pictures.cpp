#include "platform/pictures/Pictures.h"

#include "platform/pictures/WmfPlayer.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace platform {

namespace {

// No picture of ours comes near this; it keeps a stray huge file out of memory.
constexpr qint64 kMaxPictureBytes = 64ll * 1024 * 1024;
// A decoded image may take no more than the largest metafile picture.
constexpr int kMaxImageMegabytes = kMaxWmfPixels * kMaxWmfPixels * 4 / (1024 * 1024);

QImage readImage(const QByteArray& bytes, const char* format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer, format);
    reader.setAutoTransform(false);
    reader.setAllocationLimit(kMaxImageMegabytes);
    return reader.read(); // the first frame only
}

QImage readGif(QByteArray bytes)
{
    QImage image = readImage(bytes, "gif");
    if (!image.isNull() || bytes.endsWith(';'))
        return image;
    // Some of our older pictures stop after their image with 00 21: the
    // start of an extension and no Trailer. Close the file properly.
    if (bytes.endsWith('!'))
        bytes.chop(1);
    bytes.append(';');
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
        QFile file(real);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        // As much as the file holds, and one byte more to see that it did
        // not grow meanwhile.
        const qint64 size = file.size();
        if (size > kMaxPictureBytes)
            return std::nullopt;
        QByteArray bytes = file.read(size + 1);
        if (bytes.size() > size)
            return std::nullopt;
        return bytes;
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
