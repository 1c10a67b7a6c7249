#pragma once
// The one SDL mixer device shared by the music and the sound players. It
// opens on the first use and closes when the last player lets go of it, so
// that nothing runs while nothing sounds. Safe to use from any thread.
#include <QString>
#include <QStringList>

namespace platform {

class AudioDevice {
public:
    // Opens the device when it is not open yet; true when it is open and
    // the caller now holds a reference that it must release().
    static bool acquire();
    static void release();
    static bool isOpen();
};

// The General MIDI soundfont to synthesise MIDI with, or an empty string.
// SDL_SOUNDFONTS wins when it names a file; else the standard folders.
QString findSoundFont();
// The search itself: default-GM.sf2 (Debian's alternatives link), then
// TimGM6mb.sf2 and FluidR3_GM.sf2 in any folder, then the first *.sf2 (and
// last *.sf3) in folder order.
QString findSoundFont(const QStringList& folders);
QStringList standardSoundFontFolders();

} // namespace platform
