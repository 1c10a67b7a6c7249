#include "platform/pictures/PictureStore.h"

#include "platform/pictures/FileStamp.h"
#include "platform/pictures/Pictures.h"
#include "platform/pictures/WmfPlayer.h"

#include <QColorSpace>

#include <algorithm>
#include <atomic>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <tuple>
#include <vector>

namespace platform {
namespace {

// Every picture the windows show, at the sizes they show them, takes some
// 10 MB unpacked, under 2 MB packed; beyond this the least recently shown go
// first.
constexpr qsizetype kMaxKeptBytes = 16ll * 1024 * 1024;

struct Read {
    FileStamp stamp;
    std::shared_ptr<const StoredPicture> picture;
};

// A drawn picture kept in runs of equal pixels. The windows' drawings are
// flat colours with soft edges: kept so, they take a seventh of their size,
// and are unpacked in a fraction of a millisecond when a window shows them.
// A picture that packs badly (a photograph, a scaled raster) is kept as it is.
class Kept {
public:
    explicit Kept(const QImage& image)
    {
        if (image.depth() != 32 || image.bytesPerLine() != qsizetype(image.width()) * 4
            || image.sizeInBytes() < kWorthPacking) {
            image_ = image;
            return;
        }
        auto words = std::make_shared<std::vector<quint32>>(pack(image));
        if (qsizetype(words->size() * sizeof(quint32)) > image.sizeInBytes() / 2) {
            image_ = image;
            return;
        }
        words_ = std::move(words);
        size_ = image.size();
        format_ = image.format();
        ratio_ = image.devicePixelRatio();
        colorSpace_ = image.colorSpace();
        dotsPerMeter_ = QSize(image.dotsPerMeterX(), image.dotsPerMeterY());
    }

    bool isPacked() const { return words_ != nullptr; }

    qsizetype bytes() const
    {
        return words_ ? qsizetype(words_->size() * sizeof(quint32)) : image_.sizeInBytes();
    }

    // The picture itself; safe outside the store's lock, as it only reads
    // what no one changes.
    QImage image() const
    {
        if (!words_)
            return image_;
        QImage image(size_, format_);
        if (image.isNull())
            return image;
        unpack(*words_, reinterpret_cast<quint32*>(image.bits()));
        image.setDevicePixelRatio(ratio_);
        image.setColorSpace(colorSpace_);
        image.setDotsPerMeterX(dotsPerMeter_.width());
        image.setDotsPerMeterY(dotsPerMeter_.height());
        return image;
    }

private:
    // Smaller pictures are not worth the unpacking.
    static constexpr qsizetype kWorthPacking = 16 * 1024;
    // A word with this bit counts the copies of the pixel that follows it;
    // without it, it counts the different pixels that follow it.
    static constexpr quint32 kRun = 0x80000000u;
    static constexpr qsizetype kMaxCount = kRun - 1;

    static std::vector<quint32> pack(const QImage& image)
    {
        const auto* pixels = reinterpret_cast<const quint32*>(image.constBits());
        const qsizetype count = qsizetype(image.width()) * image.height();
        std::vector<quint32> words;
        words.reserve(size_t(count / 8));
        qsizetype different = -1; // the word counting the different pixels being added to
        for (qsizetype i = 0; i < count;) {
            qsizetype end = i + 1;
            while (end < count && pixels[end] == pixels[i] && end - i < kMaxCount)
                ++end;
            if (end - i >= 3) {
                words.push_back(kRun | quint32(end - i));
                words.push_back(pixels[i]);
                different = -1;
            } else {
                for (qsizetype k = i; k < end; ++k) {
                    if (different < 0 || words[size_t(different)] == kMaxCount) {
                        different = qsizetype(words.size());
                        words.push_back(0);
                    }
                    ++words[size_t(different)];
                    words.push_back(pixels[k]);
                }
            }
            i = end;
        }
        words.shrink_to_fit();
        return words;
    }

    static void unpack(const std::vector<quint32>& words, quint32* out)
    {
        for (size_t i = 0; i < words.size();) {
            const quint32 word = words[i++];
            const quint32 n = word & ~kRun;
            if (word & kRun) {
                std::fill_n(out, n, words[i++]);
            } else {
                std::copy_n(words.data() + i, n, out);
                i += n;
            }
            out += n;
        }
    }

    QImage image_; // when not packed
    std::shared_ptr<const std::vector<quint32>> words_;
    QSize size_;
    QImage::Format format_ = QImage::Format_Invalid;
    qreal ratio_ = 1;
    QColorSpace colorSpace_;
    QSize dotsPerMeter_;
};

// Pictures drawn at a size, the most recently shown first.
class Drawn {
public:
    // Which picture was drawn, and at which size.
    using Key = std::tuple<qint64, int, int, qreal>;

    std::optional<Kept> find(const Key& key)
    {
        const auto it = index_.find(key);
        if (it == index_.end())
            return std::nullopt;
        order_.splice(order_.begin(), order_, it->second);
        return it->second->second;
    }

    // The unpacked picture that a control still shows, shared with the next
    // one that shows it; null when none does.
    QImage shown(const Key& key) const
    {
        const auto it = shown_.find(key);
        return it == shown_.end() || it->second.isDetached() ? QImage() : it->second;
    }
    void showing(const Key& key, const QImage& image) { shown_[key] = image; }
    // Lets go of the unpacked pictures no control shows any more.
    void forgetUnshown()
    {
        std::erase_if(shown_, [](const auto& entry) { return entry.second.isDetached(); });
    }

    void keep(const Key& key, const Kept& kept)
    {
        if (index_.count(key))
            return;
        order_.emplace_front(key, kept);
        index_[key] = order_.begin();
        bytes_ += kept.bytes();
        while (bytes_ > kMaxKeptBytes && order_.size() > 1) {
            bytes_ -= order_.back().second.bytes();
            index_.erase(order_.back().first);
            order_.pop_back();
        }
    }

    int count() const { return int(order_.size()); }
    qsizetype bytes() const { return bytes_; }

private:
    std::list<std::pair<Key, Kept>> order_;
    std::map<Key, std::list<std::pair<Key, Kept>>::iterator> index_;
    std::map<Key, QImage> shown_;
    qsizetype bytes_ = 0;
};

struct Store {
    std::mutex mutex;
    std::map<QString, Read> files;
    Drawn drawn;
    qint64 drawings = 0;
};

// A picture of at most 256 colours (every GIF) as an 8-bit picture with
// exactly those colours: a quarter of the memory, the same pixels wherever it
// is drawn or scaled.
QImage withFewestBytes(const QImage& image)
{
    const bool opaque = image.format() == QImage::Format_RGB32;
    if (!opaque && image.format() != QImage::Format_ARGB32)
        return image;
    QList<QRgb> colours;
    std::map<QRgb, uchar> index;
    QImage indexed(image.size(), QImage::Format_Indexed8);
    if (indexed.isNull())
        return image;
    for (int y = 0; y < image.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            auto [it, added] = index.try_emplace(opaque ? in[x] | 0xff000000u : in[x], uchar(colours.size()));
            if (added) {
                if (colours.size() == 256)
                    return image;
                colours.push_back(it->first);
            }
            out[x] = it->second;
        }
    }
    indexed.setColorTable(colours);
    indexed.setDevicePixelRatio(image.devicePixelRatio());
    indexed.setColorSpace(image.colorSpace());
    indexed.setDotsPerMeterX(image.dotsPerMeterX());
    indexed.setDotsPerMeterY(image.dotsPerMeterY());
    for (const QString& key : image.textKeys())
        indexed.setText(key, image.text(key));
    return indexed;
}

Store& store()
{
    static Store* s = new Store; // the read-ahead may still use it at exit
    return *s;
}

std::atomic<qint64> picturesRead{0};

} // namespace

StoredPicture::StoredPicture(QImage raster, QByteArray metafile)
    : raster_(withFewestBytes(raster)), decodedFormat_(raster.format()), metafile_(std::move(metafile)),
      ownSize_(metafile_.isEmpty() ? raster_.size() : wmfSize(metafile_)), number_(++picturesRead)
{
}

QImage StoredPicture::decoded() const
{
    return raster_.format() == decodedFormat_ ? raster_ : raster_.convertToFormat(decodedFormat_);
}

QImage StoredPicture::at(QSize pixels, qreal ratio) const
{
    if (isNull() || pixels.isEmpty())
        return {};
    if (!isMetafile() && raster_.size() == pixels && ratio == 1)
        return raster_;
    Store& s = store();
    const Drawn::Key key{number_, pixels.width(), pixels.height(), ratio};
    std::optional<Kept> kept;
    {
        std::lock_guard lock(s.mutex);
        kept = s.drawn.find(key);
        if (kept && kept->isPacked()) {
            if (QImage image = s.drawn.shown(key); !image.isNull())
                return image;
        }
    }
    if (kept) {
        // Unpacked outside the lock.
        QImage image = kept->image();
        if (kept->isPacked()) {
            std::lock_guard lock(s.mutex);
            s.drawn.showing(key, image);
        }
        return image;
    }
    QImage drawn = isMetafile() ? renderWmf(metafile_, pixels)
                                : decoded().scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (drawn.isNull())
        return {};
    drawn.setDevicePixelRatio(ratio);
    const Kept packed(drawn);
    std::lock_guard lock(s.mutex);
    ++s.drawings;
    s.drawn.keep(key, packed);
    if (packed.isPacked())
        s.drawn.showing(key, drawn);
    return drawn;
}

void forgetUnshownPictures()
{
    Store& s = store();
    std::lock_guard lock(s.mutex);
    s.drawn.forgetUnshown();
}

PictureStoreUse pictureStoreUse()
{
    Store& s = store();
    std::lock_guard lock(s.mutex);
    return {s.drawings, s.drawn.count(), s.drawn.bytes()};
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
