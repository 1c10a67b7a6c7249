#include "calculator/Geluid.h"

#include "platform/audio/Sound.h"
#include "platform/core/Folders.h"
#include "platform/core/Services.h"
#include "platform/files/RegularFile.h"

#include <QFile>
#include <algorithm>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <time.h>

namespace calculator {
namespace {

bool isGewoneNaam(const QString& naam)
{
    return !naam.isEmpty() && naam != u"." && naam != u".." && !naam.contains(u'/') && !naam.contains(u'\\');
}

std::int64_t nanoseconds(const timespec& t) { return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }

// What tells a sound file apart from the one read before: the file itself,
// its size, its last write and its last change of any kind (which nothing
// can set back).
struct Stamp {
    dev_t device;
    ino_t inode;
    off_t size;
    std::int64_t written, changed;
    bool operator==(const Stamp&) const = default;
};

// Only a regular file (links followed) has a stamp.
std::optional<Stamp> stampOf(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return Stamp{info.st_dev, info.st_ino, info.st_size, nanoseconds(info.st_mtim), nanoseconds(info.st_ctim)};
}

// A file's times move in steps of a clock tick (on some file systems of
// seconds): one changed this shortly before it was looked at may change again
// with the same stamp, and is read again at its next load.
constexpr std::int64_t kSettledNs = 2'000'000'000;

struct Kept {
    Stamp stamp;
    QByteArray bytes;
};

struct Sounds {
    std::mutex mutex;
    std::map<QString, Kept> kept; // by path
};

Sounds& sounds()
{
    static Sounds s;
    return s;
}

} // namespace

QByteArray LaadGeluid(const QString& naam)
{
    if (!isGewoneNaam(naam))
        return {};
    // Only a regular file: a folder or a pipe of that name is no sound. A
    // sound of a few seconds takes well under the cap; a larger file would
    // freeze every opening of the calculator and is taken for missing.
    const QString pad = platform::programFile(QStringLiteral("Geluid"), naam);
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const std::optional<Stamp> stamp = stampOf(pad);
    Sounds& s = sounds();
    std::lock_guard lock(s.mutex);
    const auto it = s.kept.find(pad);
    if (it != s.kept.end() && stamp && it->second.stamp == *stamp)
        return it->second.bytes;
    if (it != s.kept.end())
        s.kept.erase(it);
    if (!stamp)
        return {};
    std::optional<QByteArray> bytes = platform::readRegularFile(pad, kGrootsteGeluid, 1024);
    if (!bytes)
        return {};
    // The stamp was taken before the reading: a change meanwhile shows at the
    // next load.
    if (std::max(stamp->written, stamp->changed) < nanoseconds(now) - kSettledNs)
        s.kept[pad] = {*stamp, *bytes};
    return *std::move(bytes);
}

void speelGeluid(const QByteArray& geluid) { platform::services().sound().playWave(geluid); }

} // namespace calculator
