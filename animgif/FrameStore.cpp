#include "animgif/FrameStore.h"

#include "platform/pictures/FileStamp.h"

#include <QFile>
#include <QMutex>
#include <algorithm>

namespace animgif {
namespace {

// The file's bytes, or an error number.
int readWhole(const QString& path, const Limits& limits, QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return kFileUnreadable;
    if (file.size() > limits.fileBytes)
        return kFileTooLarge;
    bytes = file.read(limits.fileBytes + 1);
    if (bytes.size() > limits.fileBytes)
        return kFileTooLarge;
    if (file.error() != QFileDevice::NoError)
        return kFileUnreadable;
    return 0;
}

std::shared_ptr<const ReadFrames> readFrames(const QString& path, int& failed)
{
    const Limits limits;
    QByteArray bytes;
    if ((failed = readWhole(path, limits, bytes)) != 0)
        return nullptr;
    FrameReader reader(std::move(bytes), limits);
    auto read = std::make_shared<ReadFrames>();
    read->isGif = reader.isGif();
    for (Frame frame; reader.next(frame);)
        read->frames.push_back(frame);
    read->error = reader.error();
    return read;
}

struct Stored {
    QString path;
    platform::FileStamp stamp;
    std::shared_ptr<const ReadFrames> frames;
};

// The program shows one animation; a few files are kept, the least recently
// loaded dropped first.
constexpr size_t kFilesKept = 4;

} // namespace

std::shared_ptr<const ReadFrames> storedFrames(const QString& path, int& failed)
{
    static QMutex mutex;
    static std::vector<Stored> kept; // the most recently loaded last
    failed = 0;
    // Stamped before the reading: a file changed meanwhile is read again next time.
    const platform::FileStamp stamp = platform::stampOf(path);
    const QMutexLocker lock(&mutex);
    const auto same = std::find_if(kept.begin(), kept.end(), [&](const Stored& s) { return s.path == path; });
    if (same != kept.end()) {
        Stored found = *same;
        kept.erase(same);
        if (found.stamp == stamp) {
            kept.push_back(found);
            return found.frames;
        }
    }
    std::shared_ptr<const ReadFrames> frames = readFrames(path, failed);
    if (!frames)
        return nullptr;
    if (kept.size() == kFilesKept)
        kept.erase(kept.begin());
    kept.push_back({path, stamp, frames});
    return frames;
}

} // namespace animgif
