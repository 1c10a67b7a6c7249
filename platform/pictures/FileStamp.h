#pragma once
// What tells a file apart from the one that was read: its size and time.
#include <QDateTime>
#include <QFileInfo>
#include <QString>

namespace platform {

struct FileStamp {
    qint64 size = -1;
    QDateTime modified;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of a regular file; a missing one (or a folder) has the empty stamp.
inline FileStamp stampOf(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() ? FileStamp{info.size(), info.lastModified()} : FileStamp{};
}

} // namespace platform
