#include "shell/Muziek.h"
#include "shell/FrmMenu.h"
#include "shell/SharedValues.h"

#include "platform/core/Folders.h"
#include "platform/numbers/Numbers.h"

#include <array>

using namespace platform;

namespace shell::Muziek {
namespace {

// Tune 1 to 7, as the music frame numbers them.
const std::array<const char*, 7> deuntjes{
    "wilucome.mid", "ballet.mid", "highreel.mid", "furelise2.mid",
    "duits.mid", "singingrain.mid", "pipeswed.mid",
};

// The tunes lie under the working directory, not the program's folder.
QString pad(const char* bestand) { return workingFile("Geluid", bestand); }

MediaPlayer* speler()
{
    const FrmMenu* menu = Windows::find<FrmMenu>();
    return menu ? menu->mediaPlayer() : nullptr;
}

} // namespace

void StartMuziek()
{
    if (MediaPlayer* p = speler()) {
        p->setFileName(pad("pipeswed.mid"));
        p->play();
    }
}

void MuziekAanUit()
{
    MediaPlayer* p = speler();
    if (p == nullptr)
        return;
    switch (p->playState()) {
    case MediaPlayer::Playing: p->stop(); break;
    case MediaPlayer::Stopped: p->play(); break;
    default: break; // neither: the player is busy, leave it
    }
}

void KiesMuziek()
{
    MediaPlayer* p = speler();
    if (p == nullptr)
        return;
    p->stop();
    // Only the frame's options write txtMuziek, always "1" to "7".
    const int nummer = int(leesGetal(SharedValues::tekst("txtMuziek")));
    if (nummer >= 1 && nummer <= int(deuntjes.size()))
        p->setFileName(pad(deuntjes[nummer - 1]));
    p->play();
}

} // namespace shell::Muziek
