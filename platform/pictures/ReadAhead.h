#pragma once
// Pictures read from their files ahead of time, on a thread of their own,
// for a window that loads them a little later: while the start-up window
// shows, the menu's pictures are read into the picture store, so that the
// menu opens on time.
#include <QString>
#include <QStringList>

namespace platform {

// Starts reading the files into the store (storedPicture); a reader of an
// earlier call stops at its next file.
void readPicturesAhead(const QStringList& paths);

// Waits a little for the reader to have read the file, never longer: a
// reader that is stuck leaves the files to whoever asks the store for them.
void awaitPictureAhead(const QString& path);

} // namespace platform
