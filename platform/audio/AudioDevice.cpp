#include "platform/audio/AudioDevice.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_mixer.h>

#include <alsa/asoundlib.h>

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace platform {

namespace {

Q_LOGGING_CATEGORY(alsaLog, "tallimore.audio.alsa", QtWarningMsg)

// Held while the device opens or closes, so that one thread's player never
// sees it half open under another's.
std::mutex g_mutex;
int g_references = 0;
bool g_open = false;

// ALSA writes every failed probe to the terminal, eight lines on a machine
// without a sound card. The program goes on without sound there; the lines
// go to a logging category that is silent unless switched on.
void alsaError(const char* file, int line, const char* function, int error, const char* format, ...)
{
    if (!alsaLog().isDebugEnabled())
        return;
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    qCDebug(alsaLog, "%s:%d (%s) %s%s%s", file, line, function, text, error ? ": " : "",
            error ? snd_strerror(error) : "");
}

void closeDevice()
{
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
}

bool openDevice()
{
    // We are a guest in a Qt program: SDL must leave signals alone.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetMainReady();
    // SDL loads the same libasound, so its probes report here too.
    snd_lib_error_set_handler(&alsaError);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    Mix_Init(MIX_INIT_MID);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // The FluidSynth backend only reads the soundfont path set here.
    const QString font = findSoundFont();
    if (!font.isEmpty())
        Mix_SetSoundFonts(QFile::encodeName(font).constData());
    g_open = true;
    return true;
}

} // namespace

bool AudioDevice::acquire()
{
    std::lock_guard lock(g_mutex);
    if (!g_open && !openDevice())
        return false;
    ++g_references;
    return true;
}

void AudioDevice::release()
{
    std::lock_guard lock(g_mutex);
    if (g_references > 0 && --g_references == 0 && g_open)
        closeDevice();
}

bool AudioDevice::isOpen()
{
    std::lock_guard lock(g_mutex);
    return g_open;
}

QStringList standardSoundFontFolders()
{
    return {QStringLiteral("/usr/share/sounds/sf2"), QStringLiteral("/usr/share/soundfonts"),
            QStringLiteral("/usr/local/share/soundfonts"), QStringLiteral("/usr/share/sounds/sf3")};
}

QString findSoundFont(const QStringList& folders)
{
    // QFileInfo::isFile follows links, so a dangling default-GM.sf2 is passed by.
    for (const char* name : {"default-GM.sf2", "TimGM6mb.sf2", "FluidR3_GM.sf2"}) {
        for (const QString& folder : folders) {
            const QFileInfo candidate(QDir(folder), QString::fromLatin1(name));
            if (candidate.isFile() && candidate.isReadable())
                return candidate.absoluteFilePath();
        }
    }
    for (const char* pattern : {"*.sf2", "*.sf3"}) {
        for (const QString& folder : folders) {
            const QFileInfoList found = QDir(folder).entryInfoList(
                {QString::fromLatin1(pattern)}, QDir::Files | QDir::Readable, QDir::Name);
            if (!found.isEmpty())
                return found.first().absoluteFilePath();
        }
    }
    return {};
}

QString findSoundFont()
{
    const QString fromEnvironment = qEnvironmentVariable("SDL_SOUNDFONTS").section(QLatin1Char(':'), 0, 0);
    if (!fromEnvironment.isEmpty() && QFileInfo(fromEnvironment).isFile())
        return fromEnvironment;
    return findSoundFont(standardSoundFontFolders());
}

} // namespace platform
