#include "platform/core/Services.h"
#include "platform/core/BrowserHelpViewer.h"
#include "platform/core/Clock.h"
#include "platform/core/Window.h"
#include "platform/audio/MediaPlayer.h"
#include "platform/audio/Sound.h"

#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMessageBox>

namespace platform {
namespace {

const QString applicationTitle = QStringLiteral("Tallimore");

// A Yes/No question is left only through its two buttons: no Esc, no close box.
class OnlyItsButtons final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Close) {
            e->ignore();
            return true;
        }
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride)
            return static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape;
        return false;
    }
};

class DialogMessageBoxes final : public MessageBoxes {
public:
    Answer show(const MessageRequest& r) override
    {
        QMessageBox box;
        box.setWindowTitle(r.title);
        QString shown = r.text;
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        box.setTextFormat(Qt::PlainText);
        box.setText(shown);
        switch (r.icon) {
        case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
        case Icon::Information: box.setIcon(QMessageBox::Information); break;
        case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
        }
        if (r.buttons == Buttons::YesNo) {
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::Yes);
            box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
            OnlyItsButtons filter;
            box.installEventFilter(&filter);
            return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
        }
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return Answer::OK;
    }
};

class SilentSound final : public SoundPlayer {
public:
    void playWave(const QByteArray&) override {}
};

class SilentPlayer final : public MediaPlayer {
public:
    void setFileName(const QString& path) override { file_ = path; }
    QString fileName() const override { return file_; }
    void play() override {}
    void stop() override {}
    int playState() const override { return Stopped; }

private:
    QString file_;
};

class SystemCursor final : public CursorSource {
public:
    QPoint position() const override { return QCursor::pos(); }
};

} // namespace

Services::Services()
    : clock_(std::make_unique<RealClock>()),
      messageBoxes_(std::make_unique<DialogMessageBoxes>()),
      sound_(std::make_unique<SilentSound>()),
      help_(std::make_unique<BrowserHelpViewer>()),
      cursor_(std::make_unique<SystemCursor>()),
      mediaPlayerFactory_([] { return std::make_unique<SilentPlayer>(); })
{
}

Services::~Services() = default;

std::unique_ptr<MediaPlayer> Services::makeMediaPlayer() const { return mediaPlayerFactory_(); }

void Services::setClock(std::unique_ptr<Clock> clock) { clock_ = std::move(clock); }
void Services::setMessageBoxes(std::unique_ptr<MessageBoxes> boxes) { messageBoxes_ = std::move(boxes); }
void Services::setRandom(std::unique_ptr<RandomSource> random) { setChanceSource(std::move(random)); }
void Services::setSound(std::unique_ptr<SoundPlayer> sound) { sound_ = std::move(sound); }
void Services::setHelp(std::unique_ptr<HelpViewer> help) { help_ = std::move(help); }
void Services::setCursor(std::unique_ptr<CursorSource> cursor) { cursor_ = std::move(cursor); }
void Services::setMediaPlayerFactory(std::function<std::unique_ptr<MediaPlayer>()> factory)
{
    mediaPlayerFactory_ = std::move(factory);
}

Services& services()
{
    static Services instance;
    return instance;
}

Answer msgBox(const QString& text, Buttons buttons, Icon icon, const QString& title)
{
    MessageRequest request{text, title.isEmpty() ? applicationTitle : title, buttons, icon};
    Windows::ModalScope modal;
    return services().messageBoxes().show(request);
}



} // namespace platform
