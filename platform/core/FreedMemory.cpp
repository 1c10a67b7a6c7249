#include "platform/core/FreedMemory.h"

#include <QCoreApplication>
#include <QMetaObject>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {

void handBackFreedMemory()
{
#ifdef __GLIBC__
    static bool asked = false;
    QCoreApplication* app = QCoreApplication::instance();
    if (asked || app == nullptr)
        return;
    asked = true;
    QMetaObject::invokeMethod(
        app,
        [] {
            asked = false;
            malloc_trim(0);
        },
        Qt::QueuedConnection);
#endif
}

} // namespace platform
