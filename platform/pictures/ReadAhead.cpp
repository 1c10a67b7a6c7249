#include "platform/pictures/ReadAhead.h"

#include "platform/pictures/PictureStore.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

namespace platform {

namespace {

// How long a window waits for a picture still being read before it reads
// the file itself; once one wait runs out the reader is left behind.
constexpr std::chrono::milliseconds kLongestWait{2000};

struct Reading {
    std::mutex mutex;
    std::condition_variable done;
    std::set<QString> waiting; // still to be read by the reader of this round
    int round = 0;
};

// Never destroyed: a reader may still be busy when the process ends.
Reading& reading()
{
    static Reading* r = new Reading;
    return *r;
}

} // namespace

void readPicturesAhead(const QStringList& paths)
{
    Reading& r = reading();
    int round = 0;
    {
        std::lock_guard lock(r.mutex);
        round = ++r.round;
        r.waiting = std::set<QString>(paths.begin(), paths.end());
    }
    // Detached: nobody ever waits for the reader itself, only, for a while,
    // for a picture it reads.
    std::thread([paths, round, &r] {
        for (const QString& path : paths) {
            {
                std::lock_guard lock(r.mutex);
                if (r.round != round)
                    return;
            }
            // The store reads a file changed since again, and plays a
            // metafile later, at the size it is shown at.
            storedPicture(path);
            std::lock_guard lock(r.mutex);
            if (r.round != round)
                return;
            r.waiting.erase(path);
            r.done.notify_all();
        }
    }).detach();
}

void awaitPictureAhead(const QString& path)
{
    Reading& r = reading();
    std::unique_lock lock(r.mutex);
    if (!r.done.wait_for(lock, kLongestWait, [&] { return r.waiting.count(path) == 0; })) {
        // The reader is stuck on something: read everything from here on.
        ++r.round;
        r.waiting.clear();
    }
}

} // namespace platform
