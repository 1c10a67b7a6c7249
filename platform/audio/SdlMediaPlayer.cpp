#include "platform/audio/SdlMediaPlayer.h"

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioWorker.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_mixer.h>

#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <mutex>

namespace platform {

namespace {

// SDL_mixer plays one piece of music at a time, whichever player asked for
// it. This is what the interface asked for last. Nobody calls SDL while
// holding the mutex: the mixer calls tuneEnded() holding its own lock.
struct Request {
    quint64 number = 0;
    const SdlMediaPlayer* owner = nullptr; // nullptr: silence
    QByteArray path;
};
std::mutex g_mutex;
Request g_request;
quint64 g_over = 0;     // the last request whose tune ended or could not play
quint64 g_sounding = 0; // the request whose tune SDL_mixer has

// The worker's own: the tune it loaded and its hold on the device.
Mix_Music* g_music = nullptr;
bool g_holdsDevice = false;
bool g_freedTune = false; // since whenTuneFreed's callback last ran
std::atomic<bool> g_halting{false};
std::atomic<void (*)()> g_whenTuneFreed{nullptr};

void freeMusic(Mix_Music* music)
{
    Mix_FreeMusic(music);
    g_freedTune = true;
}

bool needsSoundFont(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("mid") || suffix == QLatin1String("midi")
           || suffix == QLatin1String("rmi");
}

void settle();

// SDL_mixer's word that the music stopped: at its end on the audio thread,
// or inside our own halt on the worker.
void tuneEnded()
{
    if (g_halting)
        return;
    {
        std::lock_guard lock(g_mutex);
        g_over = g_sounding;
    }
    AudioWorker::post(settle);
}

void dropTune()
{
    if (!g_music)
        return;
    g_halting = true;
    Mix_HaltMusic();
    g_halting = false;
    freeMusic(g_music);
    g_music = nullptr;
    std::lock_guard lock(g_mutex);
    g_sounding = 0;
}

// Loads and plays the wanted tune; false when it cannot play. A request
// that came in meanwhile wins: its own settle() follows.
bool startTune(const Request& wanted)
{
    if (needsSoundFont(QFile::decodeName(wanted.path)) && findSoundFont().isEmpty())
        return false;
    if (!g_holdsDevice)
        g_holdsDevice = AudioDevice::acquire();
    if (!g_holdsDevice)
        return false;
    Mix_HookMusicFinished(&tuneEnded);
    Mix_Music* music = Mix_LoadMUS(wanted.path.constData());
    if (!music)
        return false;
    bool superseded = false;
    {
        std::lock_guard lock(g_mutex);
        superseded = g_request.number != wanted.number;
        if (!superseded)
            g_sounding = wanted.number;
    }
    if (superseded) {
        freeMusic(music);
        return true;
    }
    // Once through, from the start (no loops): the menu watches playState()
    // for the end and decides what follows.
    if (Mix_PlayMusic(music, 0) != 0) {
        freeMusic(music);
        std::lock_guard lock(g_mutex);
        g_sounding = 0;
        return false;
    }
    g_music = music;
    return true;
}

// Brings what sounds in line with the last request.
void settle()
{
    Request wanted;
    bool over = false;
    bool current = false;
    {
        std::lock_guard lock(g_mutex);
        wanted = g_request;
        over = g_over == wanted.number;
        current = g_music && g_sounding == wanted.number;
    }
    const bool wantsTune = wanted.owner && !over;
    if (wantsTune && current)
        return;
    dropTune();
    if (wantsTune && !startTune(wanted)) {
        std::lock_guard lock(g_mutex);
        g_over = wanted.number;
    }
    if (g_music) {
        // The new tune took the old one's memory.
        g_freedTune = false;
        return;
    }
    {
        // A newer request follows with its own settle(), which may want
        // the device again at once.
        std::lock_guard lock(g_mutex);
        if (g_request.number != wanted.number)
            return;
    }
    if (g_holdsDevice) {
        AudioDevice::release();
        g_holdsDevice = false;
    }
    if (g_freedTune) {
        g_freedTune = false;
        if (auto freed = g_whenTuneFreed.load())
            freed();
    }
}

void ask(const SdlMediaPlayer* owner, const QByteArray& path)
{
    {
        std::lock_guard lock(g_mutex);
        g_request = Request{g_request.number + 1, owner, path};
    }
    AudioWorker::post(settle);
}

} // namespace

SdlMediaPlayer::~SdlMediaPlayer()
{
    stop();
}

void SdlMediaPlayer::setFileName(const QString& path)
{
    m_fileName = path;
}

QString SdlMediaPlayer::fileName() const
{
    return m_fileName;
}

void SdlMediaPlayer::play()
{
    // Whatever played stops first, also when this file cannot play.
    if (m_fileName.isEmpty() || !QFileInfo(m_fileName).isFile()) {
        stop();
        return;
    }
    ask(this, QFile::encodeName(m_fileName));
}

void SdlMediaPlayer::stop()
{
    {
        // Another player's tune is not ours to stop.
        std::lock_guard lock(g_mutex);
        if (g_request.owner != this)
            return;
    }
    ask(nullptr, {});
}

int SdlMediaPlayer::playState() const
{
    std::lock_guard lock(g_mutex);
    return g_request.owner == this && g_over != g_request.number ? Playing : Stopped;
}

void SdlMediaPlayer::prepare()
{
    AudioWorker::post([] {
        QFile font(findSoundFont());
        if (!font.open(QIODevice::ReadOnly))
            return;
        QByteArray block(1 << 20, Qt::Uninitialized);
        while (font.read(block.data(), block.size()) > 0) {
        }
    });
}

void SdlMediaPlayer::whenTuneFreed(void (*freed)())
{
    g_whenTuneFreed = freed;
}

} // namespace platform
