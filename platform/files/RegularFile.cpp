#include "platform/files/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace platform {

bool openRegularFile(QFile& file, const QString& path)
{
    if (path.isEmpty())
        return false;
    // Non-blocking, so that opening a pipe returns at once; what it opened is
    // then looked at, not the name, which may have changed meanwhile.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes, qint64 blockBytes)
{
    QFile file;
    if (!openRegularFile(file, path) || file.size() > maxBytes || blockBytes <= 0)
        return std::nullopt;
    QByteArray content;
    content.reserve(file.size());
    std::vector<char> block(static_cast<size_t>(blockBytes));
    for (;;) {
        const qint64 read = file.read(block.data(), blockBytes);
        if (read < 0)
            return std::nullopt;
        if (read == 0)
            return content;
        if (content.size() + read > maxBytes)
            return std::nullopt;
        content.append(block.data(), read);
    }
}

} // namespace platform
