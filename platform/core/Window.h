#pragma once
// A window of the program and the registry that keeps each window at most once.
//
// A window is built with its design values in its constructor; its load
// (load()) runs after construction, when the registry creates it, because a
// load may open a message box or reach other windows. Closing destroys it; its
// next opening starts afresh.
#include "platform/core/Controls.h"
#include "platform/core/Timer.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <map>
#include <span>

namespace platform {

class Button;

class Window : public QWidget {
public:
    enum class Kind {
        Maximised, // fills the screen, caption, no close box: a page of the stage
        StartUp,   // no title bar, centred, not in the task bar
    };

    Window(const QString& name, Kind kind = Kind::Maximised);
    ~Window() override;

    QString name() const { return objectName(); }

    // Design values.
    // A hidden window's caption reaches the window system when it shows.
    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    void setBackColor(QColor colour);
    void setDesignSize(int widthTwips, int heightTwips);
    QSize designSizePixels() const { return designSize_; }

    // The button that Enter clicks while it is enabled.
    void setDefaultButton(Button* button) { defaultButton_ = button; }
    Button* defaultButton() const { return defaultButton_; }

    // Creates a control of this window (or of `parent`, a frame of it).
    template <class C>
    C& add(const QString& name, int index = -1)
    {
        return addTo<C>(*this, name, index);
    }
    template <class C>
    C& addTo(QWidget& parent, const QString& name, int index = -1)
    {
        auto* control = new C(&parent, name, index);
        placeInLayer(*control);
        return *control;
    }
    Timer& addTimer(const QString& name, int intervalMs, bool enabled);

    // Finds a control by name (and index); nullptr when there is none.
    QWidget* control(const QString& name, int index = -1) const;
    Timer* timer(const QString& name) const;

    // Control arrays at run time. An element added takes element 0's place,
    // size and display settings and starts hidden; removing one leaves the
    // indices of the others as they are. Adding an index that exists, or to
    // an array without element 0, is a fault of the program itself.
    int elementCount(const QString& name) const;
    template <class C>
    C& addElement(const QString& name, int index)
    {
        C& first = control<C>(name, 0);
        if (control(name, index) != nullptr)
            qFatal("%s already has %s(%d)", qPrintable(objectName()), qPrintable(name), index);
        C& element = addTo<C>(*first.parentWidget(), name, index);
        copyDisplaySettings(first, element);
        element.setVisible(false);
        return element;
    }
    void removeElement(const QString& name, int index);
    // The control of that name as its own kind; the window must have it.
    template <class C>
    C& control(const QString& name, int index = -1) const
    {
        auto* c = dynamic_cast<C*>(control(name, index));
        if (c == nullptr)
            qFatal("%s has no such control: %s", qPrintable(objectName()), qPrintable(name));
        return *c;
    }

    // Background moves: over the window itself, not over one of its controls.
    MoveHandler onMouseMove;

    // The load-time set-up; runs once, after construction.
    virtual void load() {}
    // The pictures its load shows, which a window prepared ahead of its
    // opening loads too: nothing here may show a box or draw chance.
    virtual void loadPictures() {}
    // Runs when the window closes, before it is destroyed.
    virtual void unload() {}

    // Shows the window in its kind's manner, windowed controls on top.
    void showWindow();
    // Stops its timers, hides it and destroys it once the current event is done.
    void closeWindow();
    // closeWindow(), and its name opened afresh at once: the closed window
    // leaves the screen only once the new one is painted, so the screen
    // never shows no window of ours between the two. Returns the new one.
    Window& reopenWindow();
    bool isClosing() const { return closing_; }

    // Lets Enter reach the focused button or else the default button, either
    // only while it is enabled and on screen; true when one was clicked.
    bool handleEnter(QWidget& focus);

    // The control that has this window's keyboard focus, or nullptr.
    QWidget* focused() const;
    // platform::setFocus, also by that name inside a window's own code.
    using QWidget::setFocus;
    void setFocus(QWidget& control) { platform::setFocus(control); }
    // Tab and Shift+Tab move through these controls in this order.
    void setTabOrder(std::initializer_list<QWidget*> controls)
    {
        setTabOrder(std::span<QWidget* const>(controls.begin(), controls.size()));
    }
    // The same for a list built at run time.
    void setTabOrder(std::span<QWidget* const> controls);

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool focusNextPrevChild(bool next) override;

private:
    friend void setFocus(QWidget& control);

    // Controls with a window of their own lie over labels and pictures;
    // within a layer, a later control lies over an earlier one.
    static void placeInLayer(QWidget& control);
    bool clickDefaultButton();
    // A page of the stage shown: its focus, as activation gives a native window's.
    void takeFocus();
    // What closing does before the window leaves the screen.
    void leave();

    Kind kind_;
    QString caption_;
    QSize designSize_;
    QPointer<Button> defaultButton_;
    // Focus given while the window was off screen, for when it shows.
    QPointer<QWidget> pendingFocus_;
    bool closing_ = false;
    bool lingering_ = false; // closed, on the screen until its successor is
};

// The screen's room for windows (without task bars).
QRect availableScreen();

// The window a control belongs to (itself for a window), or nullptr.
Window* windowOf(const QWidget& control);

// Each window class exists at most once.
class Windows {
public:
    using Factory = std::function<Window*()>;

    static void registerWindow(const QString& name, Factory factory);
    template <class W>
    static void registerWindow()
    {
        registerWindow(QString::fromLatin1(W::naam), [] { return new W; });
    }

    // The live window of that name, or nullptr.
    static Window* find(const QString& name);
    // The live window, created hidden (its load first) when missing.
    static Window& get(const QString& name);
    // get() and show.
    static Window& open(const QString& name);
    static void close(const QString& name);

    template <class W>
    static W& get() { return static_cast<W&>(get(QString::fromLatin1(W::naam))); }
    template <class W>
    static W& open() { return static_cast<W&>(open(QString::fromLatin1(W::naam))); }
    template <class W>
    static W* find() { return static_cast<W*>(find(QString::fromLatin1(W::naam))); }

    // Every live window, in order of creation.
    static std::vector<Window*> all();

    // Builds a window of that name apart from the live ones, draws it off
    // the screen with its pictures and drops it, without the rest of its
    // load: the fonts, glyphs, control faces and pictures it shows are ready
    // when it first opens.
    static void prepare(const QString& name);

    // While a message box or a yield (DoEvents) runs a loop under a handler,
    // closed windows wait to be destroyed, whoever delivers their deferred
    // delete: the handler that opened the box may belong to one of them.
    class ModalScope {
    public:
        ModalScope();
        ~ModalScope();
        ModalScope(const ModalScope&) = delete;
        ModalScope& operator=(const ModalScope&) = delete;
        static bool isOpen();
    };
    // Closes every window and ends the program.
    static void endProgram();
    // Forgets live windows and factories (tests start each program afresh).
    static void reset();

private:
    friend class Window;
    static void forget(Window* window);
    static void destroyWhenSafe(Window* window);
};

// Lets pending timer ticks and other events that are not the child's input
// run, as a handler that yields does; clicks and keys wait until it is done.
void DoEvents();

} // namespace platform
