#include "tests/support/Harness.h"

#include "app/Program.h"
#include "platform/audio/MediaPlayer.h"
#include "platform/audio/Sound.h"
#include "platform/core/Clock.h"
#include "platform/core/Twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

namespace harness {
namespace {

platform::ManualClock& manualClock()
{
    return dynamic_cast<platform::ManualClock&>(platform::services().clock());
}

class RecordingPlayer final : public platform::MediaPlayer {
public:
    explicit RecordingPlayer(std::shared_ptr<MusicLog> log) : log_(std::move(log)) { ++log_->livePlayers; }
    ~RecordingPlayer() override
    {
        --log_->livePlayers;
        log_->playing = false;
    }
    void setFileName(const QString& path) override
    {
        file_ = path;
        log_->fileName = path;
        log_->calls << QStringLiteral("FileName ") + path;
    }
    QString fileName() const override { return file_; }
    void play() override
    {
        log_->calls << QStringLiteral("Play");
        log_->playing = !file_.isEmpty();
    }
    void stop() override
    {
        log_->calls << QStringLiteral("Stop");
        log_->playing = false;
    }
    int playState() const override { return log_->playing ? Playing : Stopped; }

private:
    std::shared_ptr<MusicLog> log_;
    QString file_;
};

class RecordingSound final : public platform::SoundPlayer {
public:
    explicit RecordingSound(std::shared_ptr<std::vector<QByteArray>> log) : log_(std::move(log)) {}
    void playWave(const QByteArray& wave) override { log_->push_back(wave); }

private:
    std::shared_ptr<std::vector<QByteArray>> log_;
};

class RecordingHelp final : public platform::HelpViewer {
public:
    explicit RecordingHelp(std::shared_ptr<QStringList> log) : log_(std::move(log)) {}
    void showHelp(const QString& file) override { *log_ << file; }

private:
    std::shared_ptr<QStringList> log_;
};

class ScriptedCursor final : public platform::CursorSource {
public:
    explicit ScriptedCursor(std::shared_ptr<QPoint> at) : at_(std::move(at)) {}
    QPoint position() const override { return *at_; }
    // It moves only when a test moves it.
    bool tracked() const override { return true; }

private:
    std::shared_ptr<QPoint> at_;
};

void sendMouse(QWidget& to, QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(local), QPointF(to.mapToGlobal(local)), button, buttons, Qt::NoModifier);
    // Stamped with the program's time, as the window system stamps its events.
    e.setTimestamp(quint64(manualClock().nowMs()));
    QApplication::sendEvent(&to, &e);
}

QPoint toPixels(QPoint twips) { return QPoint(platform::toPixels(twips.x()), platform::toPixels(twips.y())); }

// The control on top at a spot of the window (the window itself where none is).
QWidget& topAt(platform::Window& w, QPoint inWindow)
{
    QWidget* top = w.childAt(inWindow);
    return top ? *top : static_cast<QWidget&>(w);
}

QString keyText(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return QStringLiteral("\r");
    case Qt::Key_Backspace: return QStringLiteral("\b");
    case Qt::Key_Escape: return QString(QChar(27));
    case Qt::Key_Tab: return QStringLiteral("\t");
    default: break;
    }
    // Printable keys type their character, letters in lower case.
    return key >= 0x20 && key <= 0x7e ? QString(QChar(key)).toLower() : QString();
}

// The Qt key that types the character.
int keyOf(QChar ch) { return ch.isLetter() ? ch.toUpper().unicode() : ch.unicode(); }

void sendKeyEvent(QWidget& to, QEvent::Type type, int key, const QString& text, bool repeat)
{
    QKeyEvent e(type, key, Qt::NoModifier, text, repeat);
    QApplication::sendEvent(&to, &e);
}

void sendKey(QWidget& to, int key, const QString& text)
{
    QPointer<QWidget> alive(&to);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&to, &press);
    if (!alive)
        return; // the key's handler removed the control
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&to, &release);
}

} // namespace

// --- boxes and chance ----------------------------------------------------

Answer ScriptedBoxes::show(const MessageRequest& request)
{
    shown_.push_back(request);
    if (whileOpen)
        whileOpen(request);
    if (request.buttons == platform::Buttons::OK)
        return Answer::OK;
    if (answers_.empty()) {
        ADD_FAILURE() << "no answer scripted for the message box: " << request.text.toStdString();
        return Answer::No;
    }
    const Answer a = answers_.front();
    answers_.pop_front();
    return a;
}

void ScriptedChance::script(std::initializer_list<double> fractions)
{
    script_.insert(script_.end(), fractions.begin(), fractions.end());
    strict_ = true;
}

void ScriptedChance::seed(quint64 seed) { state_ = seed ? seed : 1; }

double ScriptedChance::next()
{
    if (!script_.empty()) {
        const double f = script_.front();
        script_.pop_front();
        return f;
    }
    if (strict_) {
        ADD_FAILURE() << "the program drew more random numbers than the test scripted";
        return 0.0;
    }
    // xorshift64*: reproducible from the seed.
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return double((state_ * 0x2545F4914F6CDD1Dull) >> 11) * 0x1.0p-53;
}

// --- the program -----------------------------------------------------------

QString Program::builtProgramFolder() { return QStringLiteral(TALLIMORE_PROGRAM_DIR); }

Program::Program(const QString& programFolder)
    : music_(std::make_shared<MusicLog>()),
      sounds_(std::make_shared<std::vector<QByteArray>>()),
      help_(std::make_shared<QStringList>()),
      cursor_(std::make_shared<QPoint>(0, 0))
{
    platform::Windows::reset();
    auto& s = platform::services();
    s.setClock(std::make_unique<platform::ManualClock>());
    auto boxes = std::make_unique<ScriptedBoxes>();
    boxes_ = boxes.get();
    s.setMessageBoxes(std::move(boxes));
    auto chance = std::make_unique<ScriptedChance>();
    chance_ = chance.get();
    s.setRandom(std::move(chance));
    s.setMediaPlayerFactory([log = music_] { return std::make_unique<RecordingPlayer>(log); });
    s.setSound(std::make_unique<RecordingSound>(sounds_));
    s.setHelp(std::make_unique<RecordingHelp>(help_));
    s.setCursor(std::make_unique<ScriptedCursor>(cursor_));
    s.setProgramFolder(programFolder.isEmpty() ? builtProgramFolder() : programFolder);
    s.setQuit([this] { ended_ = true; });
    app::registerWindows();
    app::startProgram();
    settle();
}

Program::~Program()
{
    platform::Windows::reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::services().setQuit({});
}

void Program::settle() const
{
    // As the event loop would between two events: everything posted meanwhile,
    // then the windows closed meanwhile (those closed under a message box
    // wait for it, whoever delivers their delete).
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Program::advance(qint64 ms)
{
    manualClock().advance(ms);
    settle();
}

bool Program::endsAfter(qint64 ms)
{
    advance(ms - 1);
    if (ended_)
        return false;
    advance(1);
    return ended_;
}

qint64 Program::now() const { return manualClock().nowMs(); }

platform::Window* Program::window(const QString& name) const { return platform::Windows::find(name); }

bool Program::shown(const QString& name) const
{
    const platform::Window* w = window(name);
    return w != nullptr && w->isVisible();
}

QString Program::caption(const QString& name) const
{
    const platform::Window* w = window(name);
    if (w == nullptr) {
        ADD_FAILURE() << "no window " << name.toStdString();
        return {};
    }
    return w->caption();
}

QWidget& Program::control(const QString& windowName, const QString& name, int index) const
{
    platform::Window* w = window(windowName);
    if (w == nullptr)
        throw std::runtime_error("no window " + windowName.toStdString());
    QWidget* c = w->control(name, index);
    if (c == nullptr)
        throw std::runtime_error("no control " + name.toStdString() + " on " + windowName.toStdString());
    return *c;
}

QString Program::text(const QString& window, const QString& name, int index) const
{
    QWidget& c = control(window, name, index);
    if (!platform::hasText(c)) {
        ADD_FAILURE() << name.toStdString() << " has no text";
        return {};
    }
    return platform::textOf(c);
}

bool Program::visible(const QString& window, const QString& name, int index) const
{
    return !control(window, name, index).isHidden();
}

bool Program::enabled(const QString& window, const QString& name, int index) const
{
    return control(window, name, index).isEnabled();
}

QColor Program::foreColor(const QString& window, const QString& name, int index) const
{
    QWidget& c = control(window, name, index);
    const bool edit = qobject_cast<QLineEdit*>(&c) || qobject_cast<QPlainTextEdit*>(&c);
    return c.palette().color(edit ? QPalette::Text : QPalette::WindowText);
}

QColor Program::backColor(const QString& window, const QString& name, int index) const
{
    QWidget& c = control(window, name, index);
    const bool edit = qobject_cast<QLineEdit*>(&c) || qobject_cast<QPlainTextEdit*>(&c);
    // A push button shows its face, not the window colour behind it.
    const bool face = qobject_cast<QPushButton*>(&c) != nullptr;
    return c.palette().color(edit ? QPalette::Base : face ? QPalette::Button : QPalette::Window);
}

QFont Program::font(const QString& window, const QString& name, int index) const
{
    return control(window, name, index).font();
}

QRect Program::twips(const QString& window, const QString& name, int index) const
{
    return platform::twipsOf(control(window, name, index));
}

bool Program::timerRunning(const QString& windowName, const QString& timer) const
{
    platform::Window* w = window(windowName);
    platform::Timer* t = w ? w->timer(timer) : nullptr;
    if (t == nullptr) {
        ADD_FAILURE() << "no timer " << timer.toStdString();
        return false;
    }
    return t->isEnabled() && t->interval() > 0;
}

QWidget* Program::target(const QString& windowName, const QString& name, int index, QPoint& local) const
{
    QWidget& c = control(windowName, name, index);
    platform::Window* w = window(windowName);
    if (!w->isVisible()) {
        ADD_FAILURE() << windowName.toStdString() << " is not on screen";
        return nullptr;
    }
    if (!c.isVisibleTo(w)) {
        ADD_FAILURE() << name.toStdString() << " cannot be seen";
        return nullptr;
    }
    const QPoint inWindow = c.mapTo(w, c.rect().center());
    QWidget* top = w->childAt(inWindow);
    QWidget* hit = top ? top : w;
    local = hit->mapFrom(w, inWindow);
    return hit;
}

void Program::click(const QString& window, const QString& name, int index)
{
    QPoint local;
    QPointer<QWidget> hit = target(window, name, index, local);
    if (!hit)
        return;
    sendMouse(*hit, QEvent::MouseButtonPress, local, Qt::LeftButton, Qt::LeftButton);
    if (hit)
        sendMouse(*hit, QEvent::MouseButtonRelease, local, Qt::LeftButton, Qt::NoButton);
    settle();
}

void Program::doubleClick(const QString& windowName, const QString& name, int index)
{
    QPoint local;
    QWidget* hit = target(windowName, name, index, local);
    if (hit)
        doubleClickAt(windowName, hit->mapTo(window(windowName), local));
}

void Program::clickWindow(const QString& windowName, QPoint twips)
{
    if (platform::Window* w = shownWindow(windowName))
        pressAndRelease(*w, toPixels(twips), QEvent::MouseButtonPress);
    settle();
}

void Program::doubleClickWindow(const QString& windowName, QPoint twips)
{
    if (shownWindow(windowName))
        doubleClickAt(windowName, toPixels(twips));
}

void Program::doubleClickAt(const QString& windowName, QPoint inWindow)
{
    QPointer<platform::Window> w = window(windowName);
    pressAndRelease(*w, inWindow, QEvent::MouseButtonPress);
    settle();
    // The second press comes as the window system sends it: a double-click
    // event to whatever lies at that spot now, in the window of that name
    // (windows 1 and 4 open afresh at a click).
    w = window(windowName);
    if (w && w->isVisible())
        pressAndRelease(*w, inWindow, QEvent::MouseButtonDblClick);
    settle();
}

void Program::pressAndRelease(platform::Window& w, QPoint inWindow, QEvent::Type press)
{
    QPointer<QWidget> hit = &topAt(w, inWindow);
    const QPoint local = hit->mapFrom(&w, inWindow);
    sendMouse(*hit, press, local, Qt::LeftButton, Qt::LeftButton);
    if (hit)
        sendMouse(*hit, QEvent::MouseButtonRelease, local, Qt::LeftButton, Qt::NoButton);
}

platform::Window* Program::shownWindow(const QString& name) const
{
    platform::Window* w = window(name);
    if (w == nullptr || !w->isVisible()) {
        ADD_FAILURE() << name.toStdString() << " is not on screen";
        return nullptr;
    }
    return w;
}

void Program::altF4(const QString& name)
{
    if (platform::Window* w = shownWindow(name)) {
        // As the window manager asks the native window to close.
        QCloseEvent e;
        QApplication::sendEvent(w->window(), &e);
    }
    settle();
}

void Program::hover(const QString& window, const QString& name, int index)
{
    QPoint local;
    if (QWidget* hit = target(window, name, index, local))
        sendMouse(*hit, QEvent::MouseMove, local, Qt::NoButton, Qt::NoButton);
    settle();
}

void Program::hoverWindow(const QString& windowName, QPoint twips)
{
    platform::Window* w = window(windowName);
    ASSERT_NE(w, nullptr) << windowName.toStdString();
    const QPoint at = toPixels(twips);
    QWidget& hit = topAt(*w, at);
    sendMouse(hit, QEvent::MouseMove, hit.mapFrom(w, at), Qt::NoButton, Qt::NoButton);
    settle();
}

void Program::type(const QString& window, const QString& name, const QString& text, int index)
{
    QWidget& c = control(window, name, index);
    QPointer<QWidget> alive(&c);
    for (QChar ch : text) {
        if (!alive)
            break;
        sendKey(*alive, keyOf(ch), QString(ch));
        settle();
    }
}

void Program::key(const QString& window, const QString& name, int qtKey, int index)
{
    sendKey(control(window, name, index), qtKey, keyText(qtKey));
    settle();
}

platform::Window& Program::liveWindow(const QString& name) const
{
    platform::Window* w = window(name);
    if (w == nullptr)
        throw std::runtime_error("no window " + name.toStdString());
    return *w;
}

QString Program::focusedName(const QString& window) const
{
    const QWidget* f = liveWindow(window).focused();
    if (f == nullptr)
        return {};
    const int index = platform::controlIndex(*f);
    return index < 0 ? f->objectName() : QStringLiteral("%1(%2)").arg(f->objectName()).arg(index);
}

QWidget& Program::keyboardTarget(const QString& window) const
{
    platform::Window& w = liveWindow(window);
    QWidget* f = w.focused();
    return f ? *f : static_cast<QWidget&>(w);
}

void Program::pressKey(const QString& window, int qtKey)
{
    sendKey(keyboardTarget(window), qtKey, keyText(qtKey));
    settle();
}

void Program::typeFocused(const QString& window, const QString& text)
{
    for (QChar ch : text) {
        if (this->window(window) == nullptr)
            break;
        sendKey(keyboardTarget(window), keyOf(ch), QString(ch));
        settle();
    }
}

void Program::holdKey(const QString& window, int qtKey, int repeats)
{
    const QString text = keyText(qtKey);
    auto send = [&](QEvent::Type type, bool repeat) {
        if (this->window(window) == nullptr)
            return false;
        sendKeyEvent(keyboardTarget(window), type, qtKey, text, repeat);
        settle();
        return true;
    };
    if (!send(QEvent::KeyPress, false))
        return;
    for (int i = 0; i < repeats; ++i)
        if (!send(QEvent::KeyRelease, true) || !send(QEvent::KeyPress, true))
            return;
    send(QEvent::KeyRelease, false);
}

void Program::tab(const QString& window)
{
    sendKey(keyboardTarget(window), Qt::Key_Tab, keyText(Qt::Key_Tab));
    settle();
}

void Program::drop(const QString& window, const QString& source, int sourceIndex, const QString& target,
                   int targetIndex)
{
    auto* from = dynamic_cast<platform::Button*>(&control(window, source, sourceIndex));
    auto* to = dynamic_cast<platform::Label*>(&control(window, target, targetIndex));
    if (from == nullptr || !from->isDraggable()) {
        ADD_FAILURE() << source.toStdString() << " is no button that drags itself";
        return;
    }
    if (!from->isEnabled()) {
        ADD_FAILURE() << source.toStdString() << " is disabled";
        return;
    }
    if (to == nullptr || !to->takesDrops()) {
        ADD_FAILURE() << target.toStdString() << " takes no drops";
        return;
    }
    // As a real mouse: press on the button, move, release over the target's
    // centre; whatever lies on top there gets the drop.
    QPoint pressAt, overAt;
    QPointer<QWidget> pressed = this->target(window, source, sourceIndex, pressAt);
    QWidget* over = pressed ? this->target(window, target, targetIndex, overAt) : nullptr;
    if (!pressed || !over)
        return;
    const QPoint global = over->mapToGlobal(overAt);
    sendMouse(*pressed, QEvent::MouseButtonPress, pressAt, Qt::LeftButton, Qt::LeftButton);
    if (pressed)
        sendMouse(*pressed, QEvent::MouseMove, pressed->mapFromGlobal(global), Qt::NoButton, Qt::LeftButton);
    if (pressed)
        sendMouse(*pressed, QEvent::MouseButtonRelease, pressed->mapFromGlobal(global), Qt::LeftButton,
                  Qt::NoButton);
    settle();
}

void Program::setCursor(QPoint screenPixels) { *cursor_ = screenPixels; }

QString Program::screenshot(const QString& windowName, const QString& fileName) const
{
    platform::Window* w = window(windowName);
    if (w == nullptr)
        return {};
    // Offscreen screens are small: show the whole design.
    if (w->designSizePixels().isValid())
        w->resize(w->designSizePixels());
    const QString folder = QStringLiteral(TALLIMORE_SCREENSHOT_DIR);
    QDir().mkpath(folder);
    const QString path = folder + u'/' + fileName;
    w->grab().save(path);
    return path;
}

} // namespace harness
