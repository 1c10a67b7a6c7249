#pragma once
// Picture files read once per run, and pictures drawn once at each size they
// are shown at: windows that open again show the same pixels without reading,
// decoding, playing or scaling anything. A raster picture is decoded once and
// scaled once per shown size; a metafile keeps its records and is played at
// each size it is shown at, never at the size its header claims. A file whose
// size or time changed is read again.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <memory>

namespace platform {

class StoredPicture {
public:
    StoredPicture(QImage raster, QByteArray metafile);

    bool isNull() const { return raster_.isNull() && metafile_.isEmpty(); }
    bool isMetafile() const { return !metafile_.isEmpty(); }
    // A raster picture's own image, in its fewest bytes (a GIF in its own
    // colours); null for a metafile. It draws as it was decoded.
    const QImage& raster() const { return raster_; }
    // The size the file gives itself, in pixels (a metafile: within the
    // player's cap).
    QSize ownSize() const { return ownSize_; }
    // The picture at `pixels` device pixels for a screen of `ratio` device
    // pixels per pixel: a raster scaled smoothly, a metafile played at that
    // size; null when the metafile does not play.
    QImage at(QSize pixels, qreal ratio) const;

private:
    // The raster in the form it was decoded in, for scaling.
    QImage decoded() const;

    QImage raster_;
    QImage::Format decodedFormat_;
    QByteArray metafile_;
    QSize ownSize_;
    qint64 number_; // tells the pictures drawn from it apart
};

// The picture in that file (found without regard to letter case), read now
// or earlier in this run; a missing or broken file gives a null picture.
// The pictures drawn at a size are kept, packed where that saves memory,
// within a bound in bytes, the least recently shown dropped first. Safe from
// any thread.
std::shared_ptr<const StoredPicture> storedPicture(const QString& path);

// A packed picture is unpacked once for all the controls that show it at the
// same time; this lets go of the unpacked ones that no control shows any more.
void forgetUnshownPictures();

// What the store holds of the pictures drawn at a size.
struct PictureStoreUse {
    qint64 drawings = 0; // pictures played or scaled in this run
    int kept = 0;        // of those, the ones kept
    qsizetype bytes = 0; // what the kept ones take
};
PictureStoreUse pictureStoreUse();

} // namespace platform
