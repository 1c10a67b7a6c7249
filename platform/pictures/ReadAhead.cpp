#include "platform/pictures/ReadAhead.h"

#include "platform/pictures/FileStamp.h"
#include "platform/pictures/PictureStore.h"
#include "platform/pictures/Pictures.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace platform {

namespace {

// How long a window waits for a picture still being read before it reads
// the file itself; once one wait runs out the reader is left behind.
constexpr std::chrono::milliseconds kLongestWait{2000};

struct Read {
    FileStamp stamp;
    QImage image;
};

struct Store {
    std::mutex mutex;
    std::condition_variable done;
    std::map<QString, Read> pictures;
    std::set<QString> waiting; // still to be read by the reader of this round
    int round = 0;
};

// Never destroyed: a reader may still be busy when the process ends.
Store& store()
{
    static Store* s = new Store;
    return *s;
}

} // namespace

void readPicturesAhead(const QStringList& paths)
{
    Store& s = store();
    int round = 0;
    {
        std::lock_guard lock(s.mutex);
        round = ++s.round;
        s.pictures.clear();
        s.waiting = std::set<QString>(paths.begin(), paths.end());
    }
    // Detached: nobody ever waits for the reader itself, only, for a while,
    // for a picture it reads. A reader of an earlier round stops at its next
    // file and keeps nothing.
    std::thread([paths, round, &s] {
        for (const QString& path : paths) {
            {
                std::lock_guard lock(s.mutex);
                if (s.round != round)
                    return;
            }
            // The stamp first: a file changed while it is read reads again.
            Read read{stampOf(path), {}};
            // Into the store, and as decoded for the window; a metafile is
            // played later, at the size it is shown at.
            read.image = storedPicture(path)->decoded();
            std::lock_guard lock(s.mutex);
            if (s.round != round)
                return;
            if (s.waiting.erase(path) > 0)
                s.pictures[path] = std::move(read);
            s.done.notify_all();
        }
    }).detach();
}

QImage takePicture(const QString& path)
{
    Store& s = store();
    Read read;
    {
        std::unique_lock lock(s.mutex);
        const bool ready = s.done.wait_for(lock, kLongestWait, [&] { return s.waiting.count(path) == 0; });
        if (!ready) {
            // The reader is stuck on something: read everything from here on.
            ++s.round;
            s.waiting.clear();
            s.pictures.clear();
        }
        const auto it = s.pictures.find(path);
        if (it == s.pictures.end()) {
            lock.unlock();
            return loadPicture(path);
        }
        read = std::move(it->second);
        s.pictures.erase(it);
    }
    return read.stamp == stampOf(path) && !read.image.isNull() ? read.image : loadPicture(path);
}

} // namespace platform
