/*
 * Holds the process's default services and the desktop's message boxes. services() builds one
 * Services on first use, with a real clock, Qt message boxes, silent sound and music, the browser
 * help viewer and a cursor that follows the program's mouse events; each setter swaps one part.
 * msgBox fills in the title and passes the request to whichever MessageBoxes is installed. By
 * default that is askMessageBox, which builds the box with makeMessageBox and runs it modally.
 */
#include "platform/core/Services.h"
#include "platform/core/BrowserHelpViewer.h"
#include "platform/core/Clock.h"
#include "platform/core/Dialogs.h"
#include "platform/core/Window.h"
#include "platform/audio/MediaPlayer.h"
#include "platform/audio/Sound.h"

#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QMouseEvent>
#include <QWidget>
#include <QMessageBox>
#include <QTranslator>

namespace platform {
namespace {

const QString applicationTitle = QStringLiteral("Tallimore");

// A Yes/No question is left only through its two buttons: no Esc, no close box.
class OnlyItsButtons final : public QObject {
public:
    // A Close request is ignored and consumed, so the box stays open. Among keys only Escape is
    // swallowed, both as shortcut check and as press; Enter and every other key go on to the box.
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
    Answer show(const MessageRequest& r) override { return askMessageBox(r); }
};

class SilentSound final : public SoundPlayer {
public:
    void playWave(const QByteArray&) override {}
};

// Plays nothing and always reports Stopped, but remembers its file name, so a caller that reads it
// back sees what it set.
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

// The pointer's place as the program last saw it: every mouse event that
// reaches one of its windows carries it, so the eyes need not ask the window
// system ten times a second. It asks until an event shows the pointer over
// one of the program's windows, and again once it has left them.
class SystemCursor final : public QObject, public CursorSource {
public:
    SystemCursor() { watch(); }

    // While the pointer is outside the program's windows, this asks the window system on each call
    // and keeps the answer. Over them it returns the point of the last mouse event without a
    // query.
    QPoint position() const override
    {
        watch();
        if (outside_)
            at_ = QCursor::pos();
        return at_;
    }

    bool tracked() const override { return watching_ && !outside_; }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            at_ = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
            break;
        case QEvent::Enter:
            at_ = static_cast<QEnterEvent*>(e)->globalPosition().toPoint();
            outside_ = false;
            break;
        case QEvent::Leave:
            // Leaving a window for no other of ours: ask from now on.
            if (o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
                outside_ = true;
            break;
        default:
            break;
        }
        return false;
    }

private:
    // The services may be built before the application exists; then the constructor installs
    // nothing, and each later position() tries again once qApp is there. The mutable members let
    // the const position() do this.
    void watch() const
    {
        if (!watching_ && qApp) {
            qApp->installEventFilter(const_cast<SystemCursor*>(this));
            watching_ = true;
        }
    }

    mutable QPoint at_;
    mutable bool watching_ = false;
    bool outside_ = true; // until an event shows it over a window of ours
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
// Chance is held by platform/chance, not by these services, so the source is handed straight on.
void Services::setRandom(std::unique_ptr<RandomSource> random) { setChanceSource(std::move(random)); }
void Services::setSound(std::unique_ptr<SoundPlayer> sound) { sound_ = std::move(sound); }
void Services::setHelp(std::unique_ptr<HelpViewer> help) { help_ = std::move(help); }
void Services::setCursor(std::unique_ptr<CursorSource> cursor) { cursor_ = std::move(cursor); }
void Services::setMediaPlayerFactory(std::function<std::unique_ptr<MediaPlayer>()> factory)
{
    mediaPlayerFactory_ = std::move(factory);
}

// A loaded translator stays installed for the rest of the process, and later calls return true at
// once. A failed load keeps nothing, so the next call tries again.
bool installDutchTexts()
{
    static QTranslator* dutch = nullptr;
    if (dutch != nullptr)
        return true;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_nl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    dutch = translator.release();
    QCoreApplication::installTranslator(dutch);
    return true;
}

std::unique_ptr<QMessageBox> makeMessageBox(const MessageRequest& r)
{
    auto box = std::make_unique<QMessageBox>();
    box->setWindowTitle(r.title);
    box->setWindowIcon(QGuiApplication::windowIcon());
    // Only raises the type size: a 10-point font becomes 12, while a 14-point font stays 14.
    QFont type = box->font();
    if (type.pointSizeF() < kMessagePoints)
        type.setPointSizeF(kMessagePoints);
    box->setFont(type);
    QString shown = r.text;
    // Lines arrive joined by CR LF and become LF. The plain text format shows markup-like text
    // just as typed.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box->setTextFormat(Qt::PlainText);
    box->setText(shown);
    switch (r.icon) {
    case Icon::None: box->setIcon(QMessageBox::NoIcon); break;
    case Icon::Information: box->setIcon(QMessageBox::Information); break;
    case Icon::Exclamation: box->setIcon(QMessageBox::Warning); break;
    case Icon::Critical: box->setIcon(QMessageBox::Critical); break;
    }
    if (r.buttons == Buttons::YesNo) {
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Enter answers Yes. The flags give a title bar without a close button, and OnlyItsButtons
        // stops Escape and closing too.
        box->setDefaultButton(QMessageBox::Yes);
        box->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    } else {
        box->setStandardButtons(QMessageBox::Ok);
    }
    return box;
}

Answer askMessageBox(const MessageRequest& r)
{
    const auto box = makeMessageBox(r);
    if (r.buttons == Buttons::YesNo) {
        OnlyItsButtons filter;
        box->installEventFilter(&filter);
        // The filter lives on the stack for the length of exec. Any result but Yes, a rejection
        // included, counts as No.
        return box->exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
    }
    box->exec();
    return Answer::OK;
}

Services& services()
{
    // Built on the first call and kept until the process ends; tests replace its parts through the
    // setters.
    static Services instance;
    return instance;
}

Answer msgBox(const QString& text, Buttons buttons, Icon icon, const QString& title)
{
    // An empty title becomes the application's title. The modal scope stays open for as long as
    // the installed MessageBoxes shows the request.
    MessageRequest request{text, title.isEmpty() ? applicationTitle : title, buttons, icon};
    Windows::ModalScope modal;
    return services().messageBoxes().show(request);
}

} // namespace platform
