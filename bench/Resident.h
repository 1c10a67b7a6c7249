#pragma once
// The process's resident memory, as the kernel counts it.
#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <cstdio>
#include <cstdlib>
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

// Every arena of the allocator, not only the main one that mallinfo2() sees.
struct Heap {
    int arenas = -1;
    long inUseKiB = -1;  // handed out, the large blocks mapped on their own included
};

inline Heap heap()
{
    Heap h;
#ifdef __GLIBC__
    char* text = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&text, &size);
    if (!out)
        return h;
    malloc_info(0, out);
    std::fclose(out);
    const QByteArray xml(text, qsizetype(size));
    std::free(text);
    h.arenas = int(xml.count("<heap nr="));
    // The totals over all arenas follow the last arena.
    const QString totals = QString::fromLatin1(xml.mid(xml.lastIndexOf("</heap>")));
    auto total = [&](const char* tag, const char* type) {
        const QRegularExpression re(QStringLiteral("<%1 type=\"%2\"[^>]* size=\"(\\d+)\"")
                                        .arg(QLatin1String(tag), QLatin1String(type)));
        return re.match(totals).captured(1).toLongLong();
    };
    const long long system = total("system", "current");
    h.inUseKiB = long((system - total("total", "fast") - total("total", "rest") + total("total", "mmap")) / 1024);
#endif
    return h;
}

} // namespace bench
