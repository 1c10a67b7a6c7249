#pragma once
// Files from outside, read only when they are plain files: a named pipe or a
// device in place of a picture or a sound would wait for a writer for ever,
// a folder has no content, and a huge file would fill the memory.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>

namespace platform {

// Opens `path` for reading when it is a regular file (links followed),
// without waiting on a pipe or a device on the way. False otherwise.
bool openRegularFile(QFile& file, const QString& path);

// The whole content of the regular file `path`, read in blocks of
// `blockBytes`, when it holds at most `maxBytes`; nothing when it is no
// regular file, is larger (before a byte is read, or because it grew while
// it was read) or cannot be read.
std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes, qint64 blockBytes = 64 * 1024);

} // namespace platform
