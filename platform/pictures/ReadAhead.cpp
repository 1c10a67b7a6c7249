#include "platform/pictures/ReadAhead.h"

#include "platform/pictures/FileStamp.h"
#include "platform/pictures/Pictures.h"


#include <map>
#include <mutex>
#include <thread>

namespace platform {

namespace {

struct Read {
    FileStamp stamp;
    QImage image;
};

struct Store {
    std::mutex mutex;
    std::map<QString, Read> pictures;
    std::thread reader;
};

// Never destroyed: the reader may still be busy when the process ends.
Store& store()
{
    static Store* s = new Store;
    return *s;
}

void finishReading(Store& s)
{
    if (s.reader.joinable())
        s.reader.join();
}

} // namespace

void readPicturesAhead(const QStringList& paths)
{
    Store& s = store();
    finishReading(s);
    {
        std::lock_guard lock(s.mutex);
        s.pictures.clear();
    }
    s.reader = std::thread([paths, &s] {
        for (const QString& path : paths) {
            // The stamp first: a file changed while it is read reads again.
            Read read{stampOf(path), {}};
            read.image = loadPicture(path);
            std::lock_guard lock(s.mutex);
            s.pictures[path] = std::move(read);
        }
    });
}

QImage takePicture(const QString& path)
{
    Store& s = store();
    finishReading(s);
    Read read;
    {
        std::lock_guard lock(s.mutex);
        const auto it = s.pictures.find(path);
        if (it == s.pictures.end())
            return loadPicture(path);
        read = std::move(it->second);
        s.pictures.erase(it);
    }
    return read.stamp == stampOf(path) ? read.image : loadPicture(path);
}

} // namespace platform
