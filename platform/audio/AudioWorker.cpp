#include "platform/audio/AudioWorker.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <dlfcn.h>
#include <pthread.h>

namespace platform {

namespace {

struct Queue {
    std::mutex mutex;
    std::condition_variable done;
    std::deque<std::function<void()>> jobs;
    bool running = false;
    std::thread thread; // the last one started; joined before the next one starts
};

// Never destroyed: a worker may still be finishing when the process ends.
Queue& queue()
{
    static Queue* q = new Queue;
    return *q;
}

// FluidSynth spreads every soundfont load over an OpenMP team as wide as the
// machine. One thread loads it sooner than a team that must first start,
// and leaves no idle pool behind. The runtime is looked up, not linked: a
// FluidSynth built without OpenMP needs nothing here.
void oneOpenMpThread()
{
    using SetThreads = void (*)(int);
    if (auto set = reinterpret_cast<SetThreads>(dlsym(RTLD_DEFAULT, "omp_set_num_threads")))
        set(1);
}

void run()
{
    pthread_setname_np(pthread_self(), "audio worker");
    oneOpenMpThread();
    Queue& q = queue();
    std::unique_lock lock(q.mutex);
    while (!q.jobs.empty()) {
        std::function<void()> job = std::move(q.jobs.front());
        q.jobs.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
    q.running = false;
    q.done.notify_all();
}

} // namespace

void AudioWorker::post(std::function<void()> job)
{
    Queue& q = queue();
    std::thread finished;
    {
        std::lock_guard lock(q.mutex);
        q.jobs.push_back(std::move(job));
        if (q.running)
            return;
        q.running = true;
        finished = std::move(q.thread);
        q.thread = std::thread(run);
    }
    // The earlier thread has left its loop; only its return remains.
    if (finished.joinable())
        finished.join();
}

bool AudioWorker::waitUntilDone(std::chrono::milliseconds limit)
{
    Queue& q = queue();
    std::thread finished;
    {
        std::unique_lock lock(q.mutex);
        if (!q.done.wait_for(lock, limit, [&] { return !q.running; }))
            return false;
        finished = std::move(q.thread);
    }
    if (finished.joinable())
        finished.join();
    return true;
}

} // namespace platform
