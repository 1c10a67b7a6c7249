#pragma once
// Pictures read from their files ahead of time, on a thread of their own,
// for a window that loads them a little later: while the start-up window
// shows, the menu's pictures are read, so that the menu opens on time.
#include <QImage>
#include <QString>
#include <QStringList>

namespace platform {

// Starts reading the files; what an earlier call read and nobody took is
// dropped.
void readPicturesAhead(const QStringList& paths);

// As loadPicture(path), from what was read ahead when the file is still the
// same. Waits a little for the reading if it is not done yet, never longer:
// a reader that is stuck leaves the files to be read here.
QImage takePicture(const QString& path);

} // namespace platform
