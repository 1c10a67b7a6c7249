#include "platform/pictures/PictureStore.h"

#include "platform/pictures/FileStamp.h"
#include "platform/pictures/Pictures.h"
#include "platform/pictures/WmfPlayer.h"

#include <atomic>
#include <list>
#include <map>
#include <mutex>
#include <tuple>

namespace platform {
namespace {

// Every picture the windows show, at the sizes they show them, takes some
// 10 MB; beyond this the least recently shown go first.
constexpr qsizetype kMaxKeptBytes = 16ll * 1024 * 1024;

struct Read {
    FileStamp stamp;
    std::shared_ptr<const StoredPicture> picture;
};

// Pictures drawn at a size, the most recently shown first.
class Drawn {
public:
    // Which picture was drawn, and at which size.
    using Key = std::tuple<qint64, int, int, qreal>;

    QImage find(const Key& key)
    {
        const auto it = index_.find(key);
        if (it == index_.end())
            return {};
        order_.splice(order_.begin(), order_, it->second);
        return it->second->second;
    }

    void keep(const Key& key, const QImage& image)
    {
        if (index_.count(key))
            return;
        order_.emplace_front(key, image);
        index_[key] = order_.begin();
        bytes_ += image.sizeInBytes();
        while (bytes_ > kMaxKeptBytes && order_.size() > 1) {
            bytes_ -= order_.back().second.sizeInBytes();
            index_.erase(order_.back().first);
            order_.pop_back();
        }
    }

private:
    std::list<std::pair<Key, QImage>> order_;
    std::map<Key, std::list<std::pair<Key, QImage>>::iterator> index_;
    qsizetype bytes_ = 0;
};

struct Store {
    std::mutex mutex;
    std::map<QString, Read> files;
    Drawn drawn;
};

Store& store()
{
    static Store* s = new Store; // the read-ahead may still use it at exit
    return *s;
}

std::atomic<qint64> picturesRead{0};

} // namespace

StoredPicture::StoredPicture(QImage raster, QByteArray metafile)
    : raster_(std::move(raster)), metafile_(std::move(metafile)),
      ownSize_(metafile_.isEmpty() ? raster_.size() : wmfSize(metafile_)), number_(++picturesRead)
{
}

QImage StoredPicture::at(QSize pixels, qreal ratio) const
{
    if (isNull() || pixels.isEmpty())
        return {};
    if (!isMetafile() && raster_.size() == pixels && ratio == 1)
        return raster_;
    Store& s = store();
    const Drawn::Key key{number_, pixels.width(), pixels.height(), ratio};
    {
        std::lock_guard lock(s.mutex);
        if (QImage kept = s.drawn.find(key); !kept.isNull())
            return kept;
    }
    QImage drawn = isMetafile() ? renderWmf(metafile_, pixels)
                                : raster_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (drawn.isNull())
        return {};
    drawn.setDevicePixelRatio(ratio);
    std::lock_guard lock(s.mutex);
    s.drawn.keep(key, drawn);
    return drawn;
}

std::shared_ptr<const StoredPicture> storedPicture(const QString& path)
{
    Store& s = store();
    const QString real = findFileIgnoringCase(path);
    const FileStamp stamp = stampOf(real);
    {
        std::lock_guard lock(s.mutex);
        const auto it = s.files.find(real);
        if (it != s.files.end() && it->second.stamp == stamp)
            return it->second.picture;
    }
    // Read outside the lock; two threads reading one file at once both keep
    // the same pictures.
    const std::optional<QByteArray> bytes = real.isEmpty() ? std::nullopt : readPictureFile(real);
    std::shared_ptr<const StoredPicture> picture;
    if (bytes && looksLikeWmf(*bytes) && !wmfSize(*bytes).isEmpty())
        picture = std::make_shared<StoredPicture>(QImage(), *bytes);
    else
        picture = std::make_shared<StoredPicture>(bytes ? loadPictureData(*bytes) : QImage(), QByteArray());
    if (real.isEmpty())
        return picture;
    std::lock_guard lock(s.mutex);
    s.files[real] = Read{stamp, picture};
    return picture;
}

} // namespace platform
