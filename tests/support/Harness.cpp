/*
 * Runs the program inside the test process with every platform service replaced. The constructor
 * installs a manual clock, scripted message boxes and random numbers, a recording media player,
 * sound and help, and a scripted cursor, then registers the windows and starts the program. Tests
 * feed mouse and key input through Qt's window-system entry points, so events reach the
 * application and then the window as real input would. After each step settle() runs what was
 * posted and deletes what was closed. The pointer position and input time stamp are kept for the
 * whole run, and the recorders share their logs with Program through shared_ptr.
 */
#include "tests/support/Harness.h"

#include "app/Program.h"
#include "platform/audio/MediaPlayer.h"
#include "platform/audio/Sound.h"
#include "platform/core/Clock.h"
#include "platform/core/Dialogs.h"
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
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>
#include <gtest/gtest.h>

// What QTest calls to play the window system: an event as the platform
// plugin hands it over, through the application to the window.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);
QT_END_NAMESPACE

namespace harness {
namespace {

// dynamic_cast to a reference throws std::bad_cast unless the clock service is a ManualClock;
// Program's constructor installs one.
platform::ManualClock& manualClock()
{
    return dynamic_cast<platform::ManualClock&>(platform::services().clock());
}

// Every player the program creates writes to one shared MusicLog. livePlayers therefore counts
// players alive at the same time, and calls keeps their order across all of them.
class RecordingPlayer final : public platform::MediaPlayer {
public:
    explicit RecordingPlayer(std::shared_ptr<MusicLog> log) : log_(std::move(log)) { ++log_->livePlayers; }
    ~RecordingPlayer() override
    {
        --log_->livePlayers;
        // Destroying a player counts as the music stopping.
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
        // Play with no file name leaves playing false, so a test sees silence when nothing was
        // loaded.
        log_->playing = !file_.isEmpty();
    }
    void stop() override
    {
        log_->calls << QStringLiteral("Stop");
        log_->playing = false;
    }
    // The state comes from the shared log, so a Stop on any player also makes this one report
    // Stopped.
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
    // Returns the point that Program::setCursor writes; nothing else moves it.
    QPoint position() const override { return *at_; }
    // It moves only when a test moves it.
    bool tracked() const override { return true; }

private:
    std::shared_ptr<QPoint> at_;
};

// Converts each axis separately from twips to pixels.
QPoint toPixels(QPoint twips) { return QPoint(platform::toPixels(twips.x()), platform::toPixels(twips.y())); }

// Where the mouse is on the screen, and the window system's time stamp of
// the last mouse or key event: for the whole run of tests, as the
// application keeps them, so that no test's first click is taken for the
// second press of the last test's.
QPointF mousePointer;
quint64 inputStamp = 1'000'000;

// Gives the text a key types. For example, Key_A (0x41) gives "a", while a key outside 0x20 to
// 0x7e, such as a function key, gives an empty string.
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

// The native window that keys go to: the active one. Where that one has
// left the screen, the window manager activates the topmost of ours: a
// box, else the stage, else the start-up window.
QWindow* activeNativeWindow()
{
    // Windows mapped meanwhile have been activated.
    QCoreApplication::processEvents();
    // The focus window counts only while it is visible; a hidden one falls through to the search
    // below.
    if (QWindow* active = QGuiApplication::focusWindow(); active != nullptr && active->isVisible())
        return active;
    QWidget* next = QApplication::activeModalWidget();
    if (next == nullptr || !next->isVisible()) {
        next = nullptr;
        // Takes the first visible top-level window that has a native handle, and lets one named
        // stage override it.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowHandle() != nullptr && (next == nullptr || w->objectName() == u"stage"))
                next = w;
    }
    if (next == nullptr)
        return nullptr;
    // Processing events after activating lets focusWindow follow before the key is delivered.
    next->activateWindow();
    QCoreApplication::processEvents();
    return next->windowHandle();
}

} // namespace

// --- boxes and chance ----------------------------------------------------

Answer ScriptedBoxes::show(const MessageRequest& request)
{
    // Every request is recorded, whether a real box or the script answers it.
    shown_.push_back(request);
    // In real mode the queued call only runs once the box's own event loop spins, so whileOpen
    // acts while the box is on screen.
    if (real_) {
        // Once the box is up, inside its own loop.
        if (whileOpen)
            QMetaObject::invokeMethod(qApp, [this, request] { whileOpen(request); }, Qt::QueuedConnection);
        return platform::askMessageBox(request);
    }
    if (whileOpen)
        whileOpen(request);
    // Boxes with only an OK button take no scripted answer from the queue.
    if (request.buttons == platform::Buttons::OK)
        return Answer::OK;
    // Running out of scripted answers fails the test but still returns No, so the program can go
    // on.
    if (answers_.empty()) {
        ADD_FAILURE() << "no answer scripted for the message box: " << request.text.toStdString();
        return Answer::No;
    }
    const Answer a = answers_.front();
    answers_.pop_front();
    return a;
}

QWidget* ScriptedBoxes::onScreen()
{
    QWidget* box = QApplication::activeModalWidget();
    return box != nullptr && box->isVisible() ? box : nullptr;
}

void ScriptedChance::script(std::initializer_list<double> fractions)
{
    script_.insert(script_.end(), fractions.begin(), fractions.end());
    // Once a script is given, drawing past its end fails the test instead of falling back to the
    // generator.
    strict_ = true;
}

// Zero becomes 1 because an xorshift state of zero stays zero forever.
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
    // The top 53 bits of the product, times 2^-53, give a double in [0, 1).
    return double((state_ * 0x2545F4914F6CDD1Dull) >> 11) * 0x1.0p-53;
}

// --- the program -----------------------------------------------------------

QString Program::builtProgramFolder() { return QStringLiteral(TALLIMORE_PROGRAM_DIR); }

// The services are installed before registerWindows and startProgram, so the program's first use
// of the clock, boxes or player reaches the scripted ones. The services own boxes and chance,
// while Program keeps raw pointers to them.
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
    // An empty argument means the folder the program was built into.
    s.setProgramFolder(programFolder.isEmpty() ? builtProgramFolder() : programFolder);
    // Quitting only records ended_, which endsAfter and the input loops read; the application
    // keeps running.
    s.setQuit([this] { ended_ = true; });
    app::registerWindows();
    app::startProgram();
    // Settling here lets the start-up's posted work run before the test looks at anything.
    settle();
}

Program::~Program()
{
    // Windows are reset and their deferred deletes flushed, so none outlives this Program. The
    // quit handler is cleared because it captures this.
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
    // Deferred deletes are sent separately, so windows closed with deleteLater are gone before the
    // next step.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Program::advance(qint64 ms)
{
    manualClock().advance(ms);
    settle();
}

// True only if the end comes at exactly ms. For example, endsAfter(3500) must not have ended after
// 3499 ms and must have ended after one more.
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

// Throws rather than failing softly because it returns a reference, so a missing window or control
// ends the test there.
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
    // A control without text fails the test and yields an empty string.
    if (!platform::hasText(c)) {
        ADD_FAILURE() << name.toStdString() << " has no text";
        return {};
    }
    return platform::textOf(c);
}

bool Program::visible(const QString& window, const QString& name, int index) const
{
    // isHidden reads the control's own flag, so this can be true while its window is not shown.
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
    // Edit boxes colour their text with the Text role; every other control uses WindowText.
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
    // A timer counts as running only when it is enabled and has a positive interval.
    return t->isEnabled() && t->interval() > 0;
}

// --- the mouse -----------------------------------------------------------

// A spot of the screen: the native window under it and the point in it.
struct Program::Spot {
    QPointer<QWindow> native;
    QPointF at;
    // The QPointer turns null when the native window is destroyed, so a spot on a closed window
    // counts as off screen.
    bool onScreen() const { return native && native->isVisible(); }
};

Program::Spot Program::spotOf(platform::Window& w, QPoint inWindow) const
{
    QWidget* top = w.window();
    return Spot{top->windowHandle(), QPointF(w.mapTo(top, inWindow))};
}

void Program::mouse(const Spot& spot, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // Events to a spot that is not on screen are dropped without a failure.
    if (!spot.onScreen())
        return;
    mousePointer = spot.native->mapToGlobal(spot.at);
    // Going through qt_handleMouseEvent with the shared time stamp lets Qt do its own double-click
    // detection, as with a real mouse.
    qt_handleMouseEvent(spot.native, spot.at, mousePointer, buttons, button, type, Qt::NoModifier, int(inputStamp));
}

std::optional<QPoint> Program::centreOf(const QString& windowName, const QString& name, int index, bool mayBeCovered) const
{
    QWidget& c = control(windowName, name, index);
    platform::Window* w = window(windowName);
    if (!w->isVisible()) {
        ADD_FAILURE() << windowName.toStdString() << " is not on screen";
        return std::nullopt;
    }
    if (!c.isVisibleTo(w)) {
        ADD_FAILURE() << name.toStdString() << " cannot be seen";
        return std::nullopt;
    }
    // The control's centre, in the coordinates of its window.
    const QPoint inWindow = c.mapTo(w, c.rect().center());
    // A test that names a control means that control: one covered by
    // another at its centre is a fault of the test (or of the window).
    QWidget* top = w->window()->childAt(w->mapTo(w->window(), inWindow));
    // A child of the control at the centre still counts as the control.
    if (!mayBeCovered && top != &c && !c.isAncestorOf(top)) {
        ADD_FAILURE() << name.toStdString() << " on " << windowName.toStdString() << " is covered by "
                      << (top ? top->objectName().toStdString() : std::string("nothing of ours"));
        return std::nullopt;
    }
    return inWindow;
}

void Program::clicks(const QString& windowName, QPoint inWindow, int presses)
{
    platform::Window* w = shownWindow(windowName);
    if (w == nullptr)
        return;
    // The hand comes to the spot and stays there; what lies there may
    // change between the presses. A new gesture comes well after the last one.
    const Spot spot = spotOf(*w, inWindow);
    // Jumping 10000 keeps this press far from any earlier one, so it is not taken as a double
    // click. Moving first lets hover and enter handling run before the press.
    inputStamp += 10'000;
    moveTo(windowName, inWindow);
    // Presses stop early if the window leaves the screen or the program ends between them.
    for (int i = 0; i < presses && spot.onScreen() && !ended_; ++i) {
        if (i > 0)
            inputStamp += 120; // a quick hand: well within a double click
        mouse(spot, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
        mouse(spot, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
        settle();
    }
}

void Program::click(const QString& window, const QString& name, int index) { multiClick(window, name, 1, index); }

void Program::doubleClick(const QString& window, const QString& name, int index) { multiClick(window, name, 2, index); }

// When centreOf fails (window hidden, control unseen or covered), the test has already failed and
// nothing is clicked.
void Program::multiClick(const QString& window, const QString& name, int presses, int index)
{
    if (const auto at = centreOf(window, name, index))
        clicks(window, *at, presses);
}

// Covering is allowed here, so whatever lies on top at the control's centre gets the click.
void Program::clickSpotOf(const QString& window, const QString& name, int index)
{
    if (const auto at = centreOf(window, name, index, true))
        clicks(window, *at, 1);
}

void Program::clickWindow(const QString& windowName, QPoint twips) { clicks(windowName, toPixels(twips), 1); }

void Program::doubleClickWindow(const QString& windowName, QPoint twips) { clicks(windowName, toPixels(twips), 2); }

void Program::multiClickWindow(const QString& windowName, QPoint twips, int presses)
{
    clicks(windowName, toPixels(twips), presses);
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

void Program::moveTo(const QString& windowName, QPoint inWindow)
{
    if (platform::Window* w = shownWindow(windowName)) {
        Spot spot = spotOf(*w, inWindow);
        // A pointer that is there already moves nothing: the hand comes
        // from beside the spot.
        if (spot.native && spot.native->mapToGlobal(spot.at) == mousePointer) {
            inputStamp += 1;
            mouse(Spot{spot.native, spot.at + QPointF(1, 0)}, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
        }
        inputStamp += 1;
        mouse(spot, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    }
    settle();
}

void Program::hover(const QString& window, const QString& name, int index)
{
    if (const auto at = centreOf(window, name, index))
        moveTo(window, *at);
}

void Program::hoverWindow(const QString& windowName, QPoint twips) { moveTo(windowName, toPixels(twips)); }

// --- the keyboard --------------------------------------------------------

void Program::nativeKey(QEvent::Type type, int qtKey, const QString& text, bool repeat)
{
    // Keys go to the active native window, whichever window the test named.
    QWindow* to = activeNativeWindow();
    if (to == nullptr) {
        ADD_FAILURE() << "no window of the program is active to take the key";
        return;
    }
    // Synchronous delivery handles the key before returning; settle then runs what it posted.
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
        to, ulong(inputStamp), type, qtKey, Qt::NoModifier, text, repeat);
    settle();
}

void Program::stroke(int qtKey, const QString& text)
{
    // The release follows its press 60 ms later, and each stroke starts 150 ms after the last
    // stamp.
    inputStamp += 150; // a child's pace
    nativeKey(QEvent::KeyPress, qtKey, text, false);
    inputStamp += 60;
    nativeKey(QEvent::KeyRelease, qtKey, text, false);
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
    // A control in an array is named with its index, for example txtX(3); a negative index means
    // the bare name.
    return index < 0 ? f->objectName() : QStringLiteral("%1(%2)").arg(f->objectName()).arg(index);
}

void Program::clickInto(const QString& window, const QString& name, int index)
{
    QWidget& box = control(window, name, index);
    if (!qobject_cast<QLineEdit*>(&box) && !qobject_cast<QPlainTextEdit*>(&box)) {
        ADD_FAILURE() << name.toStdString() << " is no text box: a click would press it";
        return;
    }
    // A box that already has the focus gets no click at all.
    if (liveWindow(window).focused() != &box)
        click(window, name, index);
}

void Program::pressKey(const QString& window, int qtKey)
{
    if (shownWindow(window) != nullptr)
        stroke(qtKey, keyText(qtKey));
}

void Program::pressKey(int qtKey) { stroke(qtKey, keyText(qtKey)); }

void Program::typeFocused(const QString& window, const QString& text)
{
    for (QChar ch : text) {
        // Typing stops as soon as the window leaves the screen, for example when a key closed it.
        if (!shown(window))
            break;
        stroke(keyOf(ch), QString(ch));
    }
}

void Program::tab(const QString& window) { pressKey(window, Qt::Key_Tab); }

void Program::keyDown(int qtKey)
{
    inputStamp += 150;
    nativeKey(QEvent::KeyPress, qtKey, keyText(qtKey), false);
}

// Each repeat is a release followed by a press on one stamp, marked as auto-repeat only in the
// Flagged form. Ten repeats span 500 + 9 × 33 = 797 ms of stamps.
void Program::keyRepeat(int qtKey, int repeats, Repeats form)
{
    const bool flagged = form == Repeats::Flagged;
    for (int i = 0; i < repeats && !ended_; ++i) {
        // The first after the keyboard's delay, then at its rate; each
        // release and its press carry one time stamp.
        inputStamp += i == 0 ? 500 : 33;
        nativeKey(QEvent::KeyRelease, qtKey, keyText(qtKey), flagged);
        nativeKey(QEvent::KeyPress, qtKey, keyText(qtKey), flagged);
    }
}

void Program::keyUp(int qtKey)
{
    inputStamp += 33;
    nativeKey(QEvent::KeyRelease, qtKey, keyText(qtKey), false);
}

void Program::keyDown(const QString& window, int qtKey)
{
    if (shownWindow(window) != nullptr)
        keyDown(qtKey);
}

void Program::keyRepeat(const QString& window, int qtKey, int repeats, Repeats form)
{
    if (shownWindow(window) != nullptr)
        keyRepeat(qtKey, repeats, form);
}

// The hand lets go wherever the key went meanwhile.
void Program::keyUp(const QString&, int qtKey) { keyUp(qtKey); }

// Only the press checks the window; the repeats and the release go to whichever window is active
// then.
void Program::holdKey(const QString& window, int qtKey, int repeats, Repeats form)
{
    keyDown(window, qtKey);
    keyRepeat(qtKey, repeats, form);
    keyUp(qtKey);
}

void Program::drop(const QString& window, const QString& source, int sourceIndex, const QString& target,
                   int targetIndex)
{
    // The source must be a platform::Button that drags itself, and the target a platform::Label
    // that takes drops.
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
    const auto pressAt = centreOf(window, source, sourceIndex);
    // The target's centre is only checked once the source passed, so a single failure is reported.
    const auto overAt = pressAt ? centreOf(window, target, targetIndex) : std::nullopt;
    if (!overAt)
        return;
    platform::Window& w = *this->window(window);
    const Spot onSource = spotOf(w, *pressAt), over = spotOf(w, *overAt);
    inputStamp += 10'000;
    // Press, move with the button held, then release, 50 ms apart, all on one native window.
    mouse(onSource, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    inputStamp += 50;
    mouse(over, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
    inputStamp += 50;
    mouse(over, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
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
