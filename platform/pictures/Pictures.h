#pragma once
// Picture loading: first frame of a GIF, or a WMF drawn by our own player.
#include <QImage>
#include <QString>
#include <optional>

namespace platform {

// Finds a file whose name matches `path`'s last component without regard to
// letter case, in the folder that `path` names. Returns the real path, or an
// empty string when there is none.
QString findFileIgnoringCase(const QString& path);

// Loads the first image of a GIF file (also a GIF that lacks its Trailer and
// ends with 00 21) or a WMF file. Returns a null image when the file is
// missing, unreadable or broken; never throws.
QImage loadPicture(const QString& path);

// The bytes of a picture file, within the size a picture may have; nothing
// when the file is missing, unreadable or too big.
std::optional<QByteArray> readPictureFile(const QString& path);

// The same for a picture already in memory: the bytes that the file holds.
QImage loadPictureData(const QByteArray& bytes);

} // namespace platform
