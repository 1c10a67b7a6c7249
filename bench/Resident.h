#pragma once
// The process's resident memory, as the kernel counts it.
#include <QByteArray>
#include <QFile>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace bench {

// In KiB; -1 when it cannot be read.
inline long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

// What the allocator hands out and still holds, in KiB; -1 where unknown.
inline long heapInUseKiB()
{
#ifdef __GLIBC__
    return long(mallinfo2().uordblks / 1024);
#else
    return -1;
#endif
}

} // namespace bench
