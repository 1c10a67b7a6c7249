#include "platform/core/FreedMemory.h"
#include "platform/pictures/PictureStore.h"

#include <QCoreApplication>
#include <QMetaObject>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {

void handBackFreedMemory()
{
    static bool asked = false;
    QCoreApplication* app = QCoreApplication::instance();
    if (asked || app == nullptr)
        return;
    asked = true;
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
