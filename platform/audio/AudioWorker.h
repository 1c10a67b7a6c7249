#pragma once
// The audio work that must not hold up the interface: opening and closing
// the device, loading tunes. Jobs run one after another in the order they
// were posted, on one thread ("audio worker") that exists only while there
// is work.
#include <chrono>
#include <functional>

namespace platform {

class AudioWorker {
public:
    // Any thread may post, the worker's own jobs and SDL's audio thread too.
    static void post(std::function<void()> job);
    // Waits until every job has run and the thread has ended; false when
    // that did not happen within `limit`.
    static bool waitUntilDone(std::chrono::milliseconds limit);
};

} // namespace platform
