#include "platform/audio/SdlMediaPlayer.h"

#include "platform/audio/AudioDevice.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_mixer.h>

#include <QFile>
#include <QFileInfo>

namespace platform {

namespace {

// SDL_mixer plays one piece of music at a time; this is whose it is.
Mix_Music* g_current = nullptr;

bool needsSoundFont(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("mid") || suffix == QLatin1String("midi")
           || suffix == QLatin1String("rmi");
}

} // namespace

SdlMediaPlayer::~SdlMediaPlayer()
{
    stop();
    if (m_holdsDevice)
        AudioDevice::release();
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
    stop();
    if (m_fileName.isEmpty() || !QFileInfo(m_fileName).isFile())
        return;
    if (needsSoundFont(m_fileName) && findSoundFont().isEmpty())
        return;
    if (!m_holdsDevice) {
        m_holdsDevice = AudioDevice::acquire();
        if (!m_holdsDevice)
            return;
    }
    m_music = Mix_LoadMUS(QFile::encodeName(m_fileName).constData());
    if (!m_music)
        return;
    // Once through, from the start (no loops): the menu watches playState()
    // for the end and decides what follows.
    if (Mix_PlayMusic(m_music, 0) != 0) {
        Mix_FreeMusic(m_music);
        m_music = nullptr;
        return;
    }
    g_current = m_music;
}

void SdlMediaPlayer::stop()
{
    if (!m_music)
        return;
    if (g_current == m_music) {
        Mix_HaltMusic();
        g_current = nullptr;
    }
    Mix_FreeMusic(m_music);
    m_music = nullptr;
}

int SdlMediaPlayer::playState() const
{
    if (m_music && g_current == m_music && Mix_PlayingMusic())
        return Playing;
    return Stopped;
}

} // namespace platform
