#include "platform/core/FreedMemory.h"
#include "platform/pictures/PictureStore.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <atomic>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {

void allocateInOneHeap()
{
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
#endif
}

void handBackFreedMemory()
{
    static std::atomic<bool> asked{false};
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || asked.exchange(true))
        return;
    QMetaObject::invokeMethod(
        app,
        [] {
            asked = false;
            forgetUnshownPictures();
#ifdef __GLIBC__
            // What one window freed is left for the next, which then needs
            // no fresh pages (faulting them in costs an opening milliseconds);
            // more than that lying free goes back.
            constexpr size_t kKeptFree = 3 << 20;
            if (mallinfo2().fordblks > kKeptFree)
                malloc_trim(0);
#endif
        },
        Qt::QueuedConnection);
}

} // namespace platform
