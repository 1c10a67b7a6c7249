#pragma once
// For a test whose fault would be a hang: unless the deadline object is gone
// by then, `expire` runs on a thread of its own once the time is up (to fail
// the test, or to set free what hangs). Nothing waits in a test that passes.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace harness {

class Deadline {
public:
    Deadline(std::chrono::seconds after, std::function<void()> expire)
        : thread_([this, after, expire = std::move(expire)] {
              std::unique_lock lock(mutex_);
              if (!done_.wait_for(lock, after, [this] { return over_; }))
                  expire();
          })
    {
    }
    ~Deadline()
    {
        {
            std::lock_guard lock(mutex_);
            over_ = true;
        }
        done_.notify_all();
        thread_.join();
    }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool over_ = false;
    std::thread thread_; // last: it starts when the rest is ready
};

} // namespace harness
