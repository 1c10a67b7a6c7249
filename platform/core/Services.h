#pragma once
// The seams between the program and the machine: time, chance, dialogs,
// sound, help and the mouse. The desktop installs real ones; tests install
// fakes that record and script.
#include "platform/chance/Chance.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace platform {

class Clock;
class MediaPlayer;
class SoundPlayer;

enum class Buttons { OK, YesNo };
enum class Icon { None, Information, Exclamation, Critical };
enum class Answer { OK, Yes, No };

struct MessageRequest {
    QString text;  // lines joined by CR LF
    QString title; // already defaulted to the application's title
    Buttons buttons = Buttons::OK;
    Icon icon = Icon::None;
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual Answer show(const MessageRequest& request) = 0;
};

class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    virtual void showHelp(const QString& helpFile) = 0;
};

class CursorSource {
public:
    virtual ~CursorSource() = default;
    virtual QPoint position() const = 0; // screen pixels
    // True while position() is the place the last mouse event reported, so
    // that it changes only with an event the program receives.
    virtual bool tracked() const { return false; }
};

class Services {
public:
    Services();
    ~Services();

    Clock& clock() const { return *clock_; }
    MessageBoxes& messageBoxes() const { return *messageBoxes_; }
    RandomSource& random() const { return chanceSource(); }
    SoundPlayer& sound() const { return *sound_; }
    HelpViewer& help() const { return *help_; }
    CursorSource& cursor() const { return *cursor_; }
    std::unique_ptr<MediaPlayer> makeMediaPlayer() const;

    // Each setter takes over the object; the old one is dropped.
    void setClock(std::unique_ptr<Clock> clock);
    void setMessageBoxes(std::unique_ptr<MessageBoxes> boxes);
    void setRandom(std::unique_ptr<RandomSource> random);
    void setSound(std::unique_ptr<SoundPlayer> sound);
    void setHelp(std::unique_ptr<HelpViewer> help);
    void setCursor(std::unique_ptr<CursorSource> cursor);
    void setMediaPlayerFactory(std::function<std::unique_ptr<MediaPlayer>()> factory);

    // The program's folder; empty means the folder of the executable.
    void setProgramFolder(const QString& folder) { programFolder_ = folder; }
    QString programFolderOverride() const { return programFolder_; }

    // How the program ends; the desktop quits the event loop.
    void setQuit(std::function<void()> quit) { quit_ = std::move(quit); }
    void quit() const { if (quit_) quit_(); }

private:
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<MessageBoxes> messageBoxes_;
    std::unique_ptr<SoundPlayer> sound_;
    std::unique_ptr<HelpViewer> help_;
    std::unique_ptr<CursorSource> cursor_;
    std::function<std::unique_ptr<MediaPlayer>()> mediaPlayerFactory_;
    QString programFolder_;
    std::function<void()> quit_;
};

// The one set of services of the process. Defaults: real clock and dialogs,
// a seeded generator (platform/chance), silent sound and music, the help viewer of the desktop.
Services& services();

// Convenience calls that the windows use.
Answer msgBox(const QString& text, Buttons buttons = Buttons::OK, Icon icon = Icon::None,
              const QString& title = {});

} // namespace platform
