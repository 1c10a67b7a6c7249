#pragma once
// The background-music player that the menu holds as MediaPlayer1.
#include <QString>

namespace platform {

class MediaPlayer {
public:
    enum State { Stopped = 0, Playing = 2 };

    virtual ~MediaPlayer() = default;
    virtual void setFileName(const QString& path) = 0;
    virtual QString fileName() const = 0;
    // Plays the file last set, from its start. A missing or unplayable file
    // leaves the player stopped; nothing is reported.
    virtual void play() = 0;
    virtual void stop() = 0;
    // 2 playing, 0 stopped; other values are neither.
    virtual int playState() const = 0;
};

} // namespace platform
