#pragma once
// The standard controls, with the behaviour the windows expect of them.
// Every control is found by its window and name (and index, for control
// arrays); places and sizes are set in twips. Setters return the control, so
// a window's design reads as one statement per control.
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <functional>
#include <memory>
#include <utility>

namespace platform {

class StoredPicture;

using Handler = std::function<void()>;
// x, y in twips, relative to the control.
using MoveHandler = std::function<void(int x, int y)>;
// Character code as typed (8 Backspace, 13 Enter, 48..57 digits);
// setting it to 0 cancels the key.
using KeyHandler = std::function<void(int& keyAscii)>;
// Key code of the key itself (37 Left, 38 Up, 39 Right, 40 Down, 65..90
// letters, 48..57 digits), whatever it types.
using KeyCodeHandler = std::function<void(int keyCode)>;
// The control that was dragged onto this one.
using DropHandler = std::function<void(QWidget& source)>;

// Runs a handler from a copy of it: a handler may replace itself or destroy
// its control, and with them the closure that is running.
template <class H, class... Args>
void runHandler(const H& handler, Args&&... args)
{
    if (!handler)
        return;
    const H running = handler;
    running(std::forward<Args>(args)...);
}

// Name and index of a control; index -1 outside control arrays.
void nameControl(QWidget& control, const QString& name, int index);
QString controlName(const QWidget& control);
int controlIndex(const QWidget& control);

// Controls with a window of their own lie over labels and pictures.
bool isWindowedControl(const QWidget& control);

// Buttons, option buttons, check boxes and text boxes take every press of a
// double or triple click (two clicks on a key, a word chosen in a box);
// labels, pictures and picture boxes respond to a click alone.
bool takesEveryPress(const QWidget& control);

// A text that the program keeps on a control for itself; empty until set.
void setTag(QWidget& control, const QString& tag);
QString tag(const QWidget& control);

// What a new element of a control array takes over from element 0: place,
// size, font, colours, enabled state, tip and its kind's display settings.
void copyDisplaySettings(const QWidget& from, QWidget& to);

void setForeColor(QWidget& w, QColor colour);
void setBackColor(QWidget& w, QColor colour);
void setFontOf(QWidget& w, double points, bool bold, bool underline = false);
void setGeometryTwips(QWidget& w, int left, int top, int width, int height);
void moveTwips(QWidget& w, int left, int top);
// Left, top, width and height in twips, relative to the control's parent.
QRect twipsOf(const QWidget& control);

// The text a control shows: the caption of a label, button, option button,
// check box or frame, the text of a text box. Other kinds have none, and
// reading or writing theirs is a fault of the program.
bool hasText(const QWidget& control);
QString textOf(const QWidget& control);
void setTextOf(QWidget& control, const QString& text);

// While a window hands its focus on from a control that was just hidden or
// disabled, as it does for the Tab key: a text box that gets it this way
// selects nothing, since the child did not tab into it.
class FocusHandOver {
public:
    explicit FocusHandOver(bool handingOver);
    ~FocusHandOver();
    FocusHandOver(const FocusHandOver&) = delete;
    FocusHandOver& operator=(const FocusHandOver&) = delete;
    static bool active();

private:
    bool counted_;
};

// Gives the control the keyboard focus of its window. A window that is not
// on screen or not active gets it when it shows or becomes active.
void setFocus(QWidget& control);

// Shared setters of every control.
template <class Self>
class Design {
public:
    Self& place(int left, int top, int width, int height)
    {
        setGeometryTwips(self(), left, top, width, height);
        return self();
    }
    Self& at(int left, int top)
    {
        moveTwips(self(), left, top);
        return self();
    }
    Self& foreColor(QColor c) { setForeColor(self(), c); return self(); }
    Self& backColor(QColor c) { setBackColor(self(), c); return self(); }
    Self& arial(double points, bool bold = false, bool underline = false)
    {
        setFontOf(self(), points, bold, underline);
        self().fontChanged();
        return self();
    }
    Self& tip(const QString& text) { self().setToolTip(text); return self(); }
    Self& hidden() { self().setVisible(false); return self(); }
    Self& disabled() { self().setEnabled(false); return self(); }

protected:
    void fontChanged() {}

private:
    Self& self() { return static_cast<Self&>(*this); }
};


// A text on the window. Always plain text. Transparent or filled; sized to
// its text or wrapping its text in its width.
class Label : public QLabel, public Design<Label> {
public:
    Label(QWidget* parent, const QString& name, int index = -1);

    Label& caption(const QString& text);
    QString caption() const { return text(); }
    Label& transparent();
    Label& centred();
    Label& alignLeft();
    Label& alignRight();
    Label& autoSize();
    // A thin single border in black; can be taken off again.
    Label& border(bool on = true);
    bool hasBorder() const { return border_; }
    // A one-line text wider than the label is drawn in a smaller size until
    // it fits; the label's font stays as set.
    Label& shrinksToFit();
    // The font the text is drawn in: the label's own, or the smaller one.
    QFont drawnFont() const;
    // Takes the buttons dropped on it (see Button::dragsItself).
    Label& acceptsDrops();
    bool takesDrops() const { return takesDrops_; }

    MoveHandler onMouseMove;
    Handler onClick;
    DropHandler onDragDrop;

    void fontChanged();

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void fitToText();
    bool autoSize_ = false;
    bool shrinks_ = false;
    bool border_ = false;
    bool takesDrops_ = false;
    bool pressed_ = false;
};

// A picture control: shows an image stretched to its size, or at the image's
// own size. An empty picture shows nothing. A metafile loaded from a file is
// played at the size the control shows it, and again when that changes.
class Picture : public QWidget, public Design<Picture> {
public:
    Picture(QWidget* parent, const QString& name, int index = -1);

    Picture& stretch(bool on = true);
    // Loads from a file; a missing or broken file leaves the picture empty.
    Picture& load(const QString& path);
    Picture& setImage(const QImage& image);
    Picture& clear() { return setImage(QImage()); }
    // What the control shows: a loaded metafile as played at its size.
    const QImage& image() const { return image_; }
    bool isStretched() const { return stretch_; }
    // A stretched picture is scaled once per image and size, not at every
    // paint: this is that scaled image, empty until it is first painted.
    const QImage& scaledImage() const { return scaled_; }

    Handler onClick;
    MoveHandler onMouseMove;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QSize shownPixels() const;
    QImage image_;
    QImage scaled_;
    std::shared_ptr<const StoredPicture> file_; // what it was loaded from, if it was
    bool stretch_ = false;
    bool pressed_ = false;
};

// A one-line text box. Its colours stay when it is disabled. A key hook sees
// every typed character first and may cancel it; a box with a key hook takes
// no text by paste, drag or input method.
class TextBox : public QLineEdit, public Design<TextBox> {
public:
    TextBox(QWidget* parent, const QString& name, int index = -1);

    TextBox& value(const QString& text) { setText(text); return *this; }
    TextBox& centred();
    TextBox& alignRight();
    TextBox& noBorder();
    TextBox& locked();
    TextBox& keyFilter(KeyHandler handler);
    // At most n characters by typing and by every kind of paste (keys, menu,
    // middle button, drop, input method); text that the program writes is
    // never cut, so the box may hold more. 0 takes the limit off.
    TextBox& maxLength(int n);
    int typedLimit() const { return limit_; }
    using QLineEdit::maxLength; // the system's own limit, which cuts everything

    Handler onChange;
    KeyHandler onKeyPress;
    // Key-down runs at the press and again at every repeat of a held key;
    // key-up only when the key is really released. Both run before the box
    // handles the key, for every key.
    KeyCodeHandler onKeyDown;
    KeyCodeHandler onKeyUp;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    // Characters that may still come in, the selection being replaced.
    int room() const;
    void insertWithinLimit(const QString& text);
    int limit_ = 0;
};

// A text box of several lines with a vertical scroll bar.
class MultiLineTextBox : public QPlainTextEdit, public Design<MultiLineTextBox> {
public:
    MultiLineTextBox(QWidget* parent, const QString& name, int index = -1);

    MultiLineTextBox& value(const QString& text);
    MultiLineTextBox& locked();
    QString text() const { return toPlainText(); }
};

// A button; "&" in its caption marks the access key.
class Button : public QPushButton, public Design<Button> {
public:
    Button(QWidget* parent, const QString& name, int index = -1);

    // A caption too wide for the button is wrapped at its blanks.
    Button& caption(const QString& text);
    QString caption() const { return caption_; }
    // A coloured face (otherwise the system's button colour).
    Button& face(QColor colour);
    // Dragged, not clicked: a press starts a drag at once, an outline of the
    // button follows the mouse, and the release drops the button on the
    // control under the pointer when that is a label that takes drops. The
    // press leaves the focus where it was: Enter is not for this button.
    // The drag lives in the program's own event loop, between the press and
    // the release: no loop of its own runs under a handler.
    Button& dragsItself();
    bool isDraggable() const { return drags_; }

    Handler onClick;

    // Holds the focus only because its window handed it on from a control
    // that was hidden or disabled: the child did not choose it, so Enter
    // goes to the window's default button, not to it.
    bool focusHandedOn() const { return focusHandedOn_; }

    void fontChanged() { wrapCaption(); }
    ~Button() override;

protected:
    void focusInEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void wrapCaption();
    QString caption_;
    bool drags_ = false;
    bool focusHandedOn_ = false;
};

// The outline that follows the mouse while a button is dragged, else nullptr.
QWidget* dragOutline();

// Option buttons exclude each other within their frame (or window). A click
// on the selected one still runs its handler; selecting one in code runs the
// handler only when it was not selected yet.
class OptionButton : public QRadioButton, public Design<OptionButton> {
public:
    OptionButton(QWidget* parent, const QString& name, int index = -1);

    OptionButton& caption(const QString& text) { setText(text); return *this; }
    void select();
    bool value() const { return isChecked(); }

    Handler onClick;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    // The whole control takes the click, not only its circle and caption.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// Side of the circle of an option button and the box of a check box, in
// pixels, for a caption in that font.
int indicatorPixels(const QFont& captionFont);

class CheckBox : public QCheckBox, public Design<CheckBox> {
public:
    CheckBox(QWidget* parent, const QString& name, int index = -1);

    CheckBox& caption(const QString& text) { setText(text); return *this; }
    // Setting the value in code runs the click handler when it changes.
    void setValue(bool on);
    bool value() const { return isChecked(); }

    Handler onClick;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// A frame with a caption; its controls are placed relative to it.
class Frame : public QGroupBox, public Design<Frame> {
public:
    Frame(QWidget* parent, const QString& name, int index = -1);

    Frame& caption(const QString& text) { setTitle(text); return *this; }
    // No border and no caption: only its back colour (if any) shows.
    Frame& borderless();
    bool hasBorder() const { return border_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    bool border_ = true;
};

// A container with a background colour and an optional picture.
class PictureBox : public QWidget, public Design<PictureBox> {
public:
    PictureBox(QWidget* parent, const QString& name, int index = -1);

    PictureBox& setImage(const QImage& image);
    const QImage& image() const { return image_; }
    Handler onClick;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QImage image_;
    bool pressed_ = false;
};

// A filled rectangle; it takes no mouse events.
class Shape : public QWidget, public Design<Shape> {
public:
    Shape(QWidget* parent, const QString& name, int index = -1);

    Shape& fill(QColor colour);
    Shape& border(QColor colour, int widthPixels = 1);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QColor fill_ = Qt::transparent;
    QColor border_ = Qt::transparent;
    int borderWidth_ = 0;
};

// A straight line from (x1, y1) to (x2, y2) in twips; it takes no mouse events.
class Line : public QWidget {
public:
    Line(QWidget* parent, const QString& name, int index = -1);

    Line& from(int x1, int y1, int x2, int y2);
    Line& pen(QColor colour, int widthPixels);
    QLine twips() const { return twips_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void relayout();
    QLine twips_;
    QColor colour_ = Qt::black;
    int width_ = 1;
};

} // namespace platform
