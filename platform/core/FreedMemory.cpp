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
            malloc_trim(0);
#endif
        },
        Qt::QueuedConnection);
}

} // namespace platform
