#pragma once
// Test harness: runs the whole program in-process on the offscreen platform.
//
//   Program program;               // start-up window shown, clock at 0
//   program.advance(3000);         // the menu opens
//   program.click("frmMenu", "imgOefening2");
//   EXPECT_EQ(program.caption("frmTallimore2"), "   DE TALLIMORE - KIEZEN");
//
// Time moves only through advance(). Message boxes are recorded and answered
// from a script (boxes()); chance comes from a script or a seed (chance());
// music, sound and help go to recorders. Controls are found by window name,
// control name and, for control arrays, index; a missing one fails the test.
// Positions and sizes are in twips. The mouse acts through the native window
// at the spot, as a real mouse would: whatever lies on top there gets it.
#include "platform/core/Services.h"
#include "platform/core/Window.h"

#include <QColor>
#include <QEvent>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <deque>
#include <ostream>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Readable failures for Qt strings.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << l.join(" | ").toStdString(); }

namespace harness {

using platform::Answer;
using platform::MessageRequest;

// The message boxes shown, and the answers given to them.
class ScriptedBoxes : public platform::MessageBoxes {
public:
    // Answers the next Yes/No box. An OK box is always answered OK; a Yes/No
    // box without a scripted answer fails the test and gets No.
    void answer(Answer a) { answers_.push_back(a); }
    // Runs while a box is open, e.g. to advance the clock under it.
    std::function<void(const MessageRequest&)> whileOpen;
    // The program's own boxes on the screen, answered by the child's keys
    // from whileOpen (which runs once the box is up); nothing scripted.
    void showForReal(bool real) { real_ = real; }
    // The box on the screen now, if any.
    static QWidget* onScreen();

    const std::vector<MessageRequest>& shown() const { return shown_; }
    void forget() { shown_.clear(); }

    Answer show(const MessageRequest& request) override;

private:
    std::deque<Answer> answers_;
    std::vector<MessageRequest> shown_;
    bool real_ = false;
};

// Chance: a test either scripts the fractions, and then drawing more than it
// scripted fails the test, or leaves them to a generator it may seed.
class ScriptedChance : public platform::RandomSource {
public:
    void script(std::initializer_list<double> fractions);
    void seed(quint64 seed);
    int reseeds() const { return reseeds_; }

    double next() override;
    void reseedFromClock() override { ++reseeds_; }

private:
    std::deque<double> script_;
    bool strict_ = false;
    quint64 state_ = 0x9E3779B97F4A7C15ull;
    int reseeds_ = 0;
};

// Every call the menu's player received, across players.
struct MusicLog {
    QStringList calls;      // "FileName <path>", "Play", "Stop"
    int livePlayers = 0;    // players that exist now
    bool playing = false;   // the state the live player reports
    QString fileName;       // file last set
};

class Program {
public:
    // Installs the fakes and shows the start-up window, as the program's start
    // does, with its data folders in `programFolder` (the built ones when empty).
    explicit Program(const QString& programFolder = QString());
    // The program's folder as the build made it.
    static QString builtProgramFolder();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // --- time -------------------------------------------------------------
    void advance(qint64 ms);
    qint64 now() const;
    // Advances to just before `ms` and then to it: true when the program
    // ended exactly then.
    bool endsAfter(qint64 ms);

    // --- windows ----------------------------------------------------------
    platform::Window* window(const QString& name) const; // nullptr when not live
    bool exists(const QString& name) const { return window(name) != nullptr; }
    bool shown(const QString& name) const;               // live and on screen
    QString caption(const QString& window) const;
    bool ended() const { return ended_; }

    // --- controls ---------------------------------------------------------
    QWidget& control(const QString& window, const QString& name, int index = -1) const;
    template <class C>
    C& as(const QString& window, const QString& name, int index = -1) const
    {
        return dynamic_cast<C&>(control(window, name, index));
    }
    QString text(const QString& window, const QString& name, int index = -1) const;
    // The control's own visibility flag, whether or not its window is shown.
    bool visible(const QString& window, const QString& name, int index = -1) const;
    bool enabled(const QString& window, const QString& name, int index = -1) const;
    QColor foreColor(const QString& window, const QString& name, int index = -1) const;
    // The back colour; a button's is its face.
    QColor backColor(const QString& window, const QString& name, int index = -1) const;
    QFont font(const QString& window, const QString& name, int index = -1) const;
    QRect twips(const QString& window, const QString& name, int index = -1) const;
    bool timerRunning(const QString& window, const QString& timer) const;

    // --- acting -----------------------------------------------------------
    // The mouse acts as a child's hand on the screen: events go to the
    // native window at the spot, and whatever lies on top there gets them.
    // Clicks the control's centre; a control covered there fails the test.
    void click(const QString& window, const QString& name, int index = -1);
    // A double click there: the second press follows quickly on the same
    // spot of the screen, whatever the first click brought up there.
    void doubleClick(const QString& window, const QString& name, int index = -1);
    // `presses` quick presses there (3: a triple click).
    void multiClick(const QString& window, const QString& name, int presses, int index = -1);
    // A click at the control's centre on whatever covers it there: what a
    // child's click aimed at a control under another one does.
    void clickSpotOf(const QString& window, const QString& name, int index = -1);
    // A click, double click or more at a spot of the window, on whatever lies there.
    void clickWindow(const QString& window, QPoint twips);
    void doubleClickWindow(const QString& window, QPoint twips);
    void multiClickWindow(const QString& window, QPoint twips, int presses);
    // Alt+F4: the window manager asks the window to close.
    void altF4(const QString& window);
    // Moves the mouse over the control's centre, or over a spot of the window.
    void hover(const QString& window, const QString& name, int index = -1);
    void hoverWindow(const QString& window, QPoint twips);
    // The keyboard acts as a child's: every key goes to the native window
    // that is active (a message box while one is up), where Qt hands it to
    // the control that has the focus, or to the window itself when none has.
    // `window` is the window the test means to type into: it must be on
    // screen. A test that types into a named control first gives it the
    // focus as a child does, with a click or Tab.
    QString focusedName(const QString& window) const; // "name", "name(index)", "" when none
    // Gives a text box the focus as a child does: a click into it, unless
    // it has the focus already (a click would move the caret).
    void clickInto(const QString& window, const QString& name, int index = -1);
    void pressKey(const QString& window, int qtKey);
    void typeFocused(const QString& window, const QString& text);
    void tab(const QString& window);
    // The same into whatever native window is active: a message box.
    void pressKey(int qtKey);
    // How the window system reports the repeats of a held key: each a
    // release and a press marked auto-repeat, or (as X does when the two
    // reach the program apart) a plain release and a plain press that
    // carry one time stamp.
    enum class Repeats { Flagged, Unflagged };
    // Holds a key down: the press, `repeats` repeats, then the release.
    void holdKey(const QString& window, int qtKey, int repeats, Repeats form = Repeats::Flagged);
    // The same in its parts, for a hold during which windows change; the
    // window-less ones go to whatever is active (a message box).
    void keyDown(const QString& window, int qtKey);
    void keyRepeat(const QString& window, int qtKey, int repeats, Repeats form = Repeats::Flagged);
    void keyUp(const QString& window, int qtKey);
    void keyDown(int qtKey);
    void keyRepeat(int qtKey, int repeats, Repeats form = Repeats::Flagged);
    void keyUp(int qtKey);
    // Drags a button that drags itself onto a label that takes drops, with
    // the mouse; a hidden, disabled or undraggable source, or a target that
    // takes no drops, fails the test.
    void drop(const QString& window, const QString& source, int sourceIndex, const QString& target,
              int targetIndex = -1);

    // --- the machine ------------------------------------------------------
    ScriptedBoxes& boxes() { return *boxes_; }
    ScriptedChance& chance() { return *chance_; }
    const MusicLog& music() const { return *music_; }
    const std::vector<QByteArray>& sounds() const { return *sounds_; }
    const QStringList& helpFiles() const { return *help_; }
    void setCursor(QPoint screenPixels);

    // Saves a picture of the window (at its design size) into the build's
    // screenshots folder; returns the path.
    QString screenshot(const QString& window, const QString& fileName) const;

private:
    struct Spot;
    void settle() const;
    Spot spotOf(platform::Window& w, QPoint inWindow) const;
    void mouse(const Spot& spot, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons);
    std::optional<QPoint> centreOf(const QString& window, const QString& name, int index, bool mayBeCovered = false) const;
    void clicks(const QString& window, QPoint inWindow, int presses);
    void moveTo(const QString& window, QPoint inWindow);
    void nativeKey(QEvent::Type type, int qtKey, const QString& text, bool repeat);
    void stroke(int qtKey, const QString& text);
    platform::Window* shownWindow(const QString& name) const;
    platform::Window& liveWindow(const QString& name) const;

    ScriptedBoxes* boxes_;
    ScriptedChance* chance_;
    std::shared_ptr<MusicLog> music_;
    std::shared_ptr<std::vector<QByteArray>> sounds_;
    std::shared_ptr<QStringList> help_;
    std::shared_ptr<QPoint> cursor_;
    bool ended_ = false;
};

} // namespace harness
