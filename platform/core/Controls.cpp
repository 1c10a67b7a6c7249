/*
 * Builds the program's controls on Qt widgets and the helpers that treat any of them alike: name
 * and index kept as properties, text, colours, fonts and geometry in twips. Handlers run through
 * runHandler. Windowless controls report their own mouse moves and clicks in twips, and Enter goes
 * to the window's default button before the focused control. One drag at a time is kept in a
 * file-wide record, from a dragging button's press to its release, and it ends whenever that
 * button is hidden, disabled or destroyed. A text box with a length limit or a key filter checks
 * each route text can enter by: typing, paste, drop, input method and the middle button.
 */
#include "platform/core/Controls.h"
#include "platform/core/Twips.h"
#include "platform/core/Window.h"
#include "platform/pictures/PictureStore.h"

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QGuiApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QFontMetrics>
#include <QAbstractButton>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleFactory>
#include <algorithm>

namespace platform {
namespace {

// Names of the dynamic properties that hold each control's index and tag; controlIndex gives -1
// where the index property was never set.
const char* const indexProperty = "controlIndex";
const char* const tagProperty = "controlTag";

// The outline of a dragged button: a grey frame that takes no mouse events.
class DragOutline final : public QWidget {
public:
    // Parented to the window, not the button, so the outline can pass over other controls; mouse
    // events fall through to what lies beneath, and no background is drawn, so only the frame
    // shows.
    explicit DragOutline(QWidget* window) : QWidget(window)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QPen(Qt::darkGray, 2, Qt::DotLine));
        // Inset by a pixel so the two-pixel pen stays inside the widget.
        p.drawRect(rect().adjusted(1, 1, -1, -1));
    }
};

// The one drag under way: from a button's press to its release.
struct Drag {
    QPointer<Button> source;
    QPointer<DragOutline> outline;
    QPoint hotSpot; // where the button was pressed, in its own pixels
};
// The single drag record of the process; a null source means no drag is under way, and a press
// only begins one while it is null.
Drag drag;

void moveOutline(QPoint global)
{
    QWidget* window = drag.outline->parentWidget();
    // The hot spot is subtracted so the outline keeps the offset at which the button was grabbed:
    // pressed at (10, 5) with the pointer at window point (200, 100) puts the outline at (190,
    // 95). Needs a live outline.
    drag.outline->move(window->mapFromGlobal(global) - drag.hotSpot);
}

void beginDrag(Button& source, QPoint at, QPoint global)
{
    QWidget* window = windowOf(source);
    // The outline takes the button's size, starts under the pointer and is raised above the
    // window's other children.
    drag.source = &source;
    drag.hotSpot = at;
    drag.outline = new DragOutline(window);
    drag.outline->resize(source.size());
    moveOutline(global);
    drag.outline->raise();
    drag.outline->show();
}

void endDrag()
{
    // Deleting a null QPointer does nothing, so this also works after the window has destroyed the
    // outline; resetting the record clears the source, which lets a new drag begin.
    delete drag.outline;
    drag = Drag{};
}

// The drop goes to the control on top under the pointer, if it takes drops.
void dropAt(Button& source, QPoint global)
{
    QWidget* window = windowOf(source);
    // childAt gives the topmost child under the point; the cast yields null for anything but a
    // Label, so drops on other controls do nothing. The outline is already gone, since endDrag
    // runs before dropAt.
    auto* target = dynamic_cast<Label*>(window->childAt(window->mapFromGlobal(global)));
    if (target != nullptr && target->takesDrops())
        runHandler(target->onDragDrop, source);
}

QPoint twipsOf(QPointF pixels)
{
    // Each pixel coordinate is rounded before conversion: (10.6, 3.2) pixels is taken as (11, 3).
    return QPoint(toTwips(qRound(pixels.x())), toTwips(qRound(pixels.y())));
}

// The character code a key produces, 0 for keys that type nothing.
int keyAscii(const QKeyEvent* e)
{
    // Backspace, Enter and Escape have fixed codes; any other key gives the first UTF-16 unit of
    // its text, so a key typing 'a' gives 97 and a bare Shift gives 0.
    switch (e->key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Delete: return 0; // edits, types nothing
    default: break;
    }
    const QString text = e->text();
    return text.isEmpty() ? 0 : text.at(0).unicode();
}

// The key's own code, as the window system numbers it; 0 for keys without one.
int keyCode(const QKeyEvent* e)
{
    const int key = e->key();
    // Qt's values for letters and digits equal the codes of the upper-case letter and the digit
    // (Key_A is 0x41); other keys are looked up below, and a key missing from the table gives 0.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key; // the same numbers
    // Twenty entries searched in order; Tab and Backtab share a code, as do Return and Enter.
    static const struct { int qt, code; } codes[] = {
        {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},     {Qt::Key_Backtab, 9},  {Qt::Key_Return, 13},
        {Qt::Key_Enter, 13},    {Qt::Key_Shift, 16},  {Qt::Key_Control, 17}, {Qt::Key_Alt, 18},
        {Qt::Key_Escape, 27},   {Qt::Key_Space, 32},  {Qt::Key_PageUp, 33},  {Qt::Key_PageDown, 34},
        {Qt::Key_End, 35},      {Qt::Key_Home, 36},   {Qt::Key_Left, 37},    {Qt::Key_Up, 38},
        {Qt::Key_Right, 39},    {Qt::Key_Down, 40},   {Qt::Key_Insert, 45},  {Qt::Key_Delete, 46},
    };
    for (const auto& c : codes)
        if (c.qt == key)
            return c.code;
    return 0;
}

// Labels and pictures have no window of their own: they report moves and
// clicks themselves, so that moves over them never reach the window.
void reportMove(const MoveHandler& handler, QMouseEvent* e)
{
    e->accept();
    if (handler) {
        // The position is relative to the control and goes to the handler as x and y in twips.
        const QPoint p = twipsOf(e->position());
        runHandler(handler, p.x(), p.y());
    }
}

void notePress(bool& pressed, QMouseEvent* e)
{
    // Only a left press arms the click; any other button disarms it, so a right press followed by
    // a left release is no click.
    pressed = e->button() == Qt::LeftButton;
    e->accept();
}

// A click is a left press and release on the same control.
void reportRelease(bool& pressed, const QWidget& control, QMouseEvent* e, const Handler& handler)
{
    // The release must fall inside the control's own rect, so pressing, moving out and releasing
    // gives no click; the flag is cleared either way, so a later release alone cannot click.
    const bool click = pressed && e->button() == Qt::LeftButton && control.rect().contains(e->position().toPoint());
    pressed = false;
    if (click)
        runHandler(handler);
}

bool isEnter(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }

// Enter goes to the window's default button before the focused control.
bool routeEnter(QWidget& control, QKeyEvent* e)
{
    if (!isEnter(e))
        return false;
    Window* window = windowOf(control);
    // True only when the window took the key; false lets the control's own key handling go on, and
    // a control outside any Window routes nothing.
    return window != nullptr && window->handleEnter(control);
}

void setPaletteColour(QWidget& w, std::initializer_list<QPalette::ColorRole> roles, QColor colour)
{
    QPalette p = w.palette();
    // The same colour goes into the active, inactive and disabled groups, so it does not change
    // when the window loses focus or the control is disabled.
    for (auto role : roles)
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            p.setColor(group, role, colour);
    w.setPalette(p);
}

// Option buttons and check boxes carry captions of about 16 points: their
// circles and boxes grow with the caption, to about 20 pixels.
class CaptionSizedIndicators final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            // Indicators follow the widget's own font; with no widget the base style's metric
            // stands.
            if (widget != nullptr)
                return indicatorPixels(widget->font());
            break;
        case PM_RadioButtonLabelSpacing:
        case PM_CheckBoxLabelSpacing:
            // A fixed four-pixel gap between indicator and caption.
            return 4;
        default:
            break;
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

QStyle& indicatorStyle()
{
    // Built once on first use from a fresh instance of the application's style, since the proxy
    // takes ownership of its base; it lives for the rest of the process and is shared by all
    // option buttons and check boxes.
    static QStyle* style = [] {
        QStyle* base = QStyleFactory::create(QApplication::style()->name());
        return static_cast<QStyle*>(new CaptionSizedIndicators(base));
    }();
    return *style;
}

// The standard face of a button that the design gives no colour: the
// style's grey, not the window's back colour.
QColor standardButtonFace() { return QApplication::style()->standardPalette().color(QPalette::Button); }

// Focus hand-overs under way (FocusHandOver).
int handOvers = 0;

} // namespace

// The count moves by 0 or 1, so a guard made with false leaves it alone; nested guards stack, and
// active() stays true until the last counted one is destroyed.
FocusHandOver::FocusHandOver(bool handingOver) : counted_(handingOver) { handOvers += counted_; }

FocusHandOver::~FocusHandOver() { handOvers -= counted_; }

bool FocusHandOver::active() { return handOvers > 0; }

int indicatorPixels(const QFont& captionFont)
{
    // Ninety-five percent of the caption's pixel size, held within 13 to 28: a 21-pixel font gives
    // qRound(19.95) = 20, an 8-pixel font gives 8, raised to 13.
    return qBound(13, qRound(QFontInfo(captionFont).pixelSize() * 0.95), 28);
}

void nameControl(QWidget& control, const QString& name, int index)
{
    control.setObjectName(name);
    control.setProperty(indexProperty, index);
}

QString controlName(const QWidget& control) { return control.objectName(); }

int controlIndex(const QWidget& control)
{
    const QVariant v = control.property(indexProperty);
    return v.isValid() ? v.toInt() : -1;
}

bool isWindowedControl(const QWidget& control)
{
    // Any QLabel (Label included), Picture, Shape or Line counts as windowless; every other widget
    // counts as windowed.
    return !(qobject_cast<const QLabel*>(&control) || dynamic_cast<const Picture*>(&control)
             || dynamic_cast<const Shape*>(&control) || dynamic_cast<const Line*>(&control));
}

bool takesEveryPress(const QWidget& control)
{
    // A PictureBox counts as windowed but is left out here.
    return isWindowedControl(control) && dynamic_cast<const PictureBox*>(&control) == nullptr;
}

void setTag(QWidget& control, const QString& tag) { control.setProperty(tagProperty, tag); }

QString tag(const QWidget& control) { return control.property(tagProperty).toString(); }

void copyDisplaySettings(const QWidget& from, QWidget& to)
{
    // Geometry, font, palette, fill, enabled state and tooltip are copied; stretch, alignment and
    // wrapping only when both widgets are of the kind that has them. Text, handlers, name and
    // index are not copied.
    to.setGeometry(from.geometry());
    to.setFont(from.font());
    to.setPalette(from.palette());
    to.setAutoFillBackground(from.autoFillBackground());
    to.setEnabled(from.isEnabled());
    to.setToolTip(from.toolTip());
    auto* fromPicture = dynamic_cast<const Picture*>(&from);
    if (auto* picture = dynamic_cast<Picture*>(&to); picture && fromPicture)
        picture->stretch(fromPicture->isStretched());
    auto* fromLabel = qobject_cast<const QLabel*>(&from);
    if (auto* label = qobject_cast<QLabel*>(&to); label && fromLabel) {
        label->setAlignment(fromLabel->alignment());
        label->setWordWrap(fromLabel->wordWrap());
    }
}

void setForeColor(QWidget& w, QColor colour)
{
    // Every role a control may draw text in: labels use WindowText, edits Text, buttons
    // ButtonText.
    setPaletteColour(w, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}, colour);
}

void setBackColor(QWidget& w, QColor colour)
{
    setPaletteColour(w, {QPalette::Window, QPalette::Base, QPalette::Button}, colour);
    // Fill is turned on because a palette colour alone does not paint a widget's background.
    w.setAutoFillBackground(true);
}

void setFontOf(QWidget& w, double points, bool bold, bool underline)
{
    // A new font each time: only size, bold and underline come from the caller, so italic and
    // other attributes of the old font are dropped.
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setUnderline(underline);
    w.setFont(f);
}

void setGeometryTwips(QWidget& w, int left, int top, int width, int height)
{
    w.setGeometry(toPixels(left, top, width, height));
}

void moveTwips(QWidget& w, int left, int top) { w.move(toPixels(left), toPixels(top)); }

QRect twipsOf(const QWidget& control)
{
    const QRect px = control.geometry();
    // Converted from the current pixel geometry, not kept from the twips given to
    // setGeometryTwips.
    return QRect(toTwips(px.x()), toTwips(px.y()), toTwips(px.width()), toTwips(px.height()));
}

bool hasText(const QWidget& control)
{
    // Must list the kinds textOf and setTextOf handle, since both end the program with qFatal on
    // any other widget.
    return qobject_cast<const QLabel*>(&control) || qobject_cast<const QLineEdit*>(&control)
           || qobject_cast<const QPlainTextEdit*>(&control) || qobject_cast<const QAbstractButton*>(&control)
           || qobject_cast<const QGroupBox*>(&control);
}

QString textOf(const QWidget& control)
{
    if (auto* l = qobject_cast<const QLabel*>(&control))
        return l->text();
    if (auto* e = qobject_cast<const QLineEdit*>(&control))
        return e->text();
    if (auto* m = qobject_cast<const QPlainTextEdit*>(&control))
        return m->toPlainText();
    // Tested before QAbstractButton, which Button is; its shown text holds the wrapped caption
    // with line breaks.
    if (auto* b = dynamic_cast<const Button*>(&control))
        return b->caption(); // as given, not as wrapped
    if (auto* b = qobject_cast<const QAbstractButton*>(&control))
        return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(&control))
        return g->title();
    qFatal("%s shows no text", qPrintable(control.objectName()));
}

void setTextOf(QWidget& control, const QString& text)
{
    // Label, MultiLineTextBox and Button are matched before their Qt bases so their own setters
    // run: a label refits when auto-sized, value turns CRLF into newlines, a button rewraps.
    if (auto* l = dynamic_cast<Label*>(&control))
        l->caption(text);
    else if (auto* l = qobject_cast<QLabel*>(&control))
        l->setText(text);
    else if (auto* e = qobject_cast<QLineEdit*>(&control))
        e->setText(text);
    else if (auto* m = dynamic_cast<MultiLineTextBox*>(&control))
        m->value(text);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(&control))
        m->setPlainText(text);
    else if (auto* b = dynamic_cast<Button*>(&control))
        b->caption(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(&control))
        b->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(&control))
        g->setTitle(text);
    else
        qFatal("%s shows no text", qPrintable(control.objectName()));
}

// --- Label -------------------------------------------------------------

Label::Label(QWidget* parent, const QString& name, int index) : QLabel(parent)
{
    nameControl(*this, name, index);
    // Plain text, so markup in a caption shows as typed; mouse tracking lets moves be reported
    // with no button held.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
    setMouseTracking(true);
    setAutoFillBackground(true);
    // Shown at once, since a child created after its parent is shown would otherwise stay hidden.
    show();
}

Label& Label::caption(const QString& text)
{
    setText(text);
    fitToText();
    return *this;
}

Label& Label::transparent()
{
    setAutoFillBackground(false);
    return *this;
}

Label& Label::centred()
{
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return *this;
}

Label& Label::alignLeft()
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return *this;
}

Label& Label::alignRight()
{
    setAlignment(Qt::AlignRight | Qt::AlignTop);
    return *this;
}

Label& Label::border(bool on)
{
    border_ = on;
    // The one-pixel margins keep the text off the black border drawn in paintEvent; fitToText then
    // grows an auto-sized label by them.
    setContentsMargins(on ? QMargins(1, 1, 1, 1) : QMargins());
    fitToText();
    update();
    return *this;
}

Label& Label::shrinksToFit()
{
    shrinks_ = true;
    // Shrinking works on a single line, so wrapping is turned off.
    setWordWrap(false);
    update();
    return *this;
}

QFont Label::drawnFont() const
{
    QFont f = font();
    if (!shrinks_)
        return f;
    // Content width less the margin on both sides and one more pixel on each, the same rect
    // drawText uses in paintEvent.
    const int room = contentsRect().width() - 2 * margin() - 2;
    // Half a point at a time, down to a size that still reads.
    while (f.pointSizeF() > 6 && QFontMetricsF(f).horizontalAdvance(text()) > room)
        f.setPointSizeF(f.pointSizeF() - 0.5);
    return f;
}

void Label::paintEvent(QPaintEvent* e)
{
    // The standard paint is used when no shrinking is needed; otherwise the text is drawn here in
    // the smaller font.
    if (shrinks_ && drawnFont() != font()) {
        QFrame::paintEvent(e); // background and frame, not the text
        QPainter p(this);
        p.setFont(drawnFont());
        // A disabled label takes the disabled group's text colour, as QLabel does.
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        p.drawText(contentsRect().adjusted(margin() + 1, margin(), -margin() - 1, -margin()),
                   int(alignment()) | Qt::TextSingleLine, text());
    } else {
        QLabel::paintEvent(e);
    }
    if (!border_)
        return;
    // Black whatever the text's colour.
    QPainter p(this);
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

Label& Label::autoSize()
{
    autoSize_ = true;
    // Without wrapping, sizeHint gives the width of the whole text on one line.
    setWordWrap(false);
    fitToText();
    return *this;
}

Label& Label::acceptsDrops()
{
    takesDrops_ = true;
    return *this;
}

void Label::fontChanged() { fitToText(); }

void Label::fitToText()
{
    // Only auto-sized labels resize; others keep the geometry given to them.
    if (autoSize_)
        resize(sizeHint());
}

void Label::mouseMoveEvent(QMouseEvent* e) { reportMove(onMouseMove, e); }

void Label::mousePressEvent(QMouseEvent* e) { notePress(pressed_, e); }

void Label::mouseReleaseEvent(QMouseEvent* e) { reportRelease(pressed_, *this, e, onClick); }

// --- Picture -----------------------------------------------------------

Picture::Picture(QWidget* parent, const QString& name, int index) : QWidget(parent)
{
    nameControl(*this, name, index);
    setMouseTracking(true);
    show();
}

Picture& Picture::stretch(bool on)
{
    stretch_ = on;
    // Dropping the cached scaled copy makes the next paint rescale for the new mode.
    scaled_ = QImage();
    update();
    return *this;
}

Picture& Picture::load(const QString& path)
{
    // Read once per run; shown by every window that loads it.
    std::shared_ptr<const StoredPicture> picture = storedPicture(path);
    // setImage clears file_, so the stored picture is kept after it; file_ must be set before
    // shownPixels, which reads its own size.
    setImage(picture->raster());
    file_ = std::move(picture);
    if (file_->isMetafile()) {
        image_ = file_->at(shownPixels(), devicePixelRatioF());
        if (!stretch_ && !image_.isNull())
            resize(image_.deviceIndependentSize().toSize());
    }
    return *this;
}

// The device pixels the picture takes on the screen: its own size when it
// is not stretched, as far as the screen shows it.
QSize Picture::shownPixels() const
{
    const qreal ratio = devicePixelRatioF();
    // Stretched: the widget's size times the ratio.
    if (stretch_)
        return (QSizeF(size()) * ratio).toSize();
    QSize own = file_->ownSize();
    const QScreen* screen = this->screen();
    // A picture larger than the screen either way is scaled down, aspect kept: 3000×1000 on a
    // 1920×1080 screen gives 1920×640.
    if (screen && (own.width() > screen->size().width() || own.height() > screen->size().height()))
        own = own.scaled(screen->size(), Qt::KeepAspectRatio);
    return (QSizeF(own) * ratio).toSize();
}

Picture& Picture::setImage(const QImage& image)
{
    file_.reset();
    // The eyes copy the same frames again and again: keep their scaling.
    if (image.isNull() || image.cacheKey() != image_.cacheKey())
        scaled_ = QImage();
    image_ = image;
    // An unstretched picture takes the image's pixel size; a null image leaves the size as it was.
    if (!stretch_ && !image_.isNull())
        resize(image_.size());
    update();
    return *this;
}

void Picture::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Any size change invalidates the scaled copy; the next paint makes a new one.
    scaled_ = QImage();
}

void Picture::paintEvent(QPaintEvent*)
{
    if (image_.isNull())
        return;
    QPainter p(this);
    if (!stretch_) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(0, 0, image_);
        return;
    }
    // Scaled for the screen's pixels, logical size times the device-pixel
    // ratio, so that a scaled screen gets a sharp picture.
    const qreal ratio = devicePixelRatioF();
    const QSize wanted = (QSizeF(size()) * ratio).toSize();
    if (file_ && file_->isMetafile()) {
        // Played at the size shown, so never scaled.
        if (image_.size() != wanted || image_.devicePixelRatio() != ratio)
            image_ = file_->at(wanted, ratio);
        p.drawImage(0, 0, image_);
        return;
    }
    // Rescales only when the cache is empty or made for another size or ratio, so repeated paints
    // at one size reuse it.
    if (scaled_.isNull() || scaled_.size() != wanted || scaled_.devicePixelRatio() != ratio) {
        // A picture from a file is scaled once per run for every window.
        if (file_) {
            scaled_ = file_->at(wanted, ratio);
        } else {
            // An image set directly is scaled here smoothly, aspect ignored, and tagged with the
            // ratio so drawImage draws it at the widget's logical size.
            scaled_ = image_.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            scaled_.setDevicePixelRatio(ratio);
        }
    }
    p.drawImage(0, 0, scaled_);
}

void Picture::mouseMoveEvent(QMouseEvent* e) { reportMove(onMouseMove, e); }

void Picture::mousePressEvent(QMouseEvent* e) { notePress(pressed_, e); }

void Picture::mouseReleaseEvent(QMouseEvent* e) { reportRelease(pressed_, *this, e, onClick); }

// --- TextBox -----------------------------------------------------------

namespace {

// The paste entry of a text box's own context menu: named in newer Qt,
// known by its caption (with its shortcut after a tab) in older ones.
QAction* pasteAction(const QMenu& menu)
{
    // Qt's own translated caption for the entry, compared with the text before any tab.
    const QString caption = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* action : menu.actions())
        if (action->objectName() == QLatin1String("edit-paste") || action->text().section('\t', 0, 0) == caption)
            return action;
    return nullptr;
}

} // namespace

TextBox::TextBox(QWidget* parent, const QString& name, int index) : QLineEdit(parent)
{
    nameControl(*this, name, index);
    // textChanged fires on every change, including text set from code, not only on typing.
    connect(this, &QLineEdit::textChanged, this, [this] {
        runHandler(onChange);
    });
    show();
}

TextBox& TextBox::centred()
{
    setAlignment(Qt::AlignHCenter);
    return *this;
}

TextBox& TextBox::alignRight()
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return *this;
}

TextBox& TextBox::noBorder()
{
    setFrame(false);
    return *this;
}

TextBox& TextBox::locked()
{
    setReadOnly(true);
    return *this;
}

TextBox& TextBox::keyFilter(KeyHandler handler)
{
    onKeyPress = std::move(handler);
    // What typing may not put in, no other route may either.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAcceptDrops(false);
    setDragEnabled(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    return *this;
}

void TextBox::keyPressEvent(QKeyEvent* e)
{
    // A held key comes again as presses marked auto-repeat: each is a key-down.
    if (onKeyDown) {
        QPointer<TextBox> self(this);
        // Each press, repeats included, reports its key code before any other handling; if the
        // handler destroyed the box, nothing else touches it.
        runHandler(onKeyDown, keyCode(e));
        if (!self)
            return;
    }
    // Enter taken by the window goes no further, neither to the hook nor to the line edit.
    if (routeEnter(*this, e))
        return;
    if (onKeyPress) {
        // Paste by any key counts as the character Ctrl+V types, and never
        // pastes: the hook judges typed characters, not the clipboard.
        const bool paste = e->matches(QKeySequence::Paste);
        int code = paste ? 22 : keyAscii(e);
        if (code != 0) {
            const int typed = code;
            QPointer<TextBox> self(this);
            // The handler may change code: 0 swallows the key, another value is typed in its
            // place, and the same value lets the line edit handle the original event.
            runHandler(onKeyPress, code);
            if (!self || code == 0 || paste)
                return;
            if (code != typed) {
                // The hook typed another key in its place.
                if (code == 8)
                    backspace();
                else if (code >= 32)
                    insertWithinLimit(QString(QChar(code)));
                return;
            }
        }
    }
    // With a limit, paste is handled here so only what fits goes in, and a printable character is
    // refused when the box is full.
    if (limit_ > 0) {
        if (e->matches(QKeySequence::Paste)) {
            if (!isReadOnly())
                insertWithinLimit(QApplication::clipboard()->text());
            return;
        }
        // A full box takes no further character, as the system's own does.
        const QString typed = e->text();
        // Limit 5 with "abcde" in the box and "cd" selected gives room 2, so a typed character
        // replaces the selection.
        if (!typed.isEmpty() && typed.at(0).isPrint() && room() < typed.size())
            return;
    }
    QLineEdit::keyPressEvent(e);
}

void TextBox::focusInEvent(QFocusEvent* e)
{
    const bool tabbed = e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason;
    // On tab focus QLineEdit selects all its text; passed on as another reason during a hand-over,
    // the text stays unselected.
    if (tabbed && FocusHandOver::active()) {
        QFocusEvent handedOn(QEvent::FocusIn, Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&handedOn);
        return;
    }
    QLineEdit::focusInEvent(e);
}

void TextBox::keyReleaseEvent(QKeyEvent* e)
{
    // The releases between the repeats of a held key are marked auto-repeat.
    if (onKeyUp && !e->isAutoRepeat()) {
        QPointer<TextBox> self(this);
        runHandler(onKeyUp, keyCode(e));
        if (!self)
            return;
    }
    QLineEdit::keyReleaseEvent(e);
}

TextBox& TextBox::maxLength(int n)
{
    // Negative limits become 0, which means no limit throughout.
    limit_ = std::max(0, n);
    return *this;
}

int TextBox::room() const
{
    // The selection counts as free, since typing or pasting replaces it; counted in UTF-16 units,
    // so a character outside the basic plane takes two.
    return limit_ - (int(text().size()) - int(selectedText().size()));
}

void TextBox::insertWithinLimit(const QString& text)
{
    if (limit_ <= 0) {
        insert(text);
        return;
    }
    const int free = room();
    if (free <= 0)
        return;
    QString piece = text.left(free);
    // With room 3 and "ab" followed by a two-unit character, left(3) ends on the high half, which
    // is dropped, so only "ab" goes in.
    if (!piece.isEmpty() && piece.back().isHighSurrogate())
        piece.chop(1); // never half a character
    insert(piece);
}

void TextBox::contextMenuEvent(QContextMenuEvent* e)
{
    // A filtered box shows no context menu, matching the NoContextMenu policy set by keyFilter.
    if (onKeyPress)
        return;
    if (limit_ <= 0) {
        QLineEdit::contextMenuEvent(e);
        return;
    }
    QMenu* menu = createStandardContextMenu();
    if (QAction* paste = pasteAction(*menu)) {
        // The menu's own paste is cut off and replaced by an insert within the limit.
        disconnect(paste, &QAction::triggered, nullptr, nullptr);
        connect(paste, &QAction::triggered, this, [this] {
            insertWithinLimit(QApplication::clipboard()->text());
        });
    }
    // popup returns at once, so the menu deletes itself when closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
}

void TextBox::dragEnterEvent(QDragEnterEvent* e)
{
    // A filtered box refuses drags at their entry, so no drop reaches it.
    if (!onKeyPress)
        QLineEdit::dragEnterEvent(e);
}

void TextBox::dropEvent(QDropEvent* e)
{
    if (onKeyPress)
        return;
    // With no limit, a read-only box or data without text, the line edit's own drop runs.
    if (limit_ <= 0 || isReadOnly() || !e->mimeData()->hasText()) {
        QLineEdit::dropEvent(e);
        return;
    }
    deselect();
    // The text goes where it was dropped, not at the old cursor, and replaces no selection.
    setCursorPosition(cursorPositionAt(e->position().toPoint()));
    insertWithinLimit(e->mimeData()->text());
    e->acceptProposedAction();
}

void TextBox::inputMethodEvent(QInputMethodEvent* e)
{
    if (onKeyPress)
        return;
    // Text the input method replaces frees room: limit 10 with 9 used, replacing 2 and committing
    // 4, leaves 3, so 3 units are committed.
    const int free = room() + std::max(0, e->replacementLength());
    if (limit_ > 0 && e->commitString().size() > free) {
        // The preedit and its attributes are kept; only the commit string is shortened.
        QInputMethodEvent cut(e->preeditString(), e->attributes());
        cut.setCommitString(e->commitString().left(std::max(0, free)), e->replacementStart(),
                            e->replacementLength());
        QLineEdit::inputMethodEvent(&cut);
        return;
    }
    QLineEdit::inputMethodEvent(e);
}

void TextBox::mouseReleaseEvent(QMouseEvent* e)
{
    // The middle button pastes the X11 selection: not into a filtered box,
    // and only as much as fits into a limited one.
    if (e->button() == Qt::MiddleButton && (onKeyPress || limit_ > 0)) {
        // Where the system has no primary selection, the middle click does nothing here.
        if (!onKeyPress && !isReadOnly() && QApplication::clipboard()->supportsSelection()) {
            deselect();
            insertWithinLimit(QApplication::clipboard()->text(QClipboard::Selection));
        }
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

// --- MultiLineTextBox --------------------------------------------------

MultiLineTextBox::MultiLineTextBox(QWidget* parent, const QString& name, int index) : QPlainTextEdit(parent)
{
    nameControl(*this, name, index);
    // Lines wrap at the widget's width and the vertical bar always takes its room, so the text
    // width does not shift as lines are added.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    show();
}

MultiLineTextBox& MultiLineTextBox::value(const QString& text)
{
    QString shown = text;
    // Windows line ends become single newlines; a lone CR stays.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(shown);
    return *this;
}

MultiLineTextBox& MultiLineTextBox::locked()
{
    setReadOnly(true);
    return *this;
}

// --- Button ------------------------------------------------------------

Button::Button(QWidget* parent, const QString& name, int index) : QPushButton(parent)
{
    nameControl(*this, name, index);
    // With autoDefault off, focusing the button does not make it the default button of a dialog.
    setAutoDefault(false);
    setPaletteColour(*this, {QPalette::Button}, standardButtonFace());
    connect(this, &QPushButton::clicked, this, [this] {
        runHandler(onClick);
    });
    show();
}

Button& Button::caption(const QString& text)
{
    caption_ = text;
    wrapCaption();
    return *this;
}

void Button::wrapCaption()
{
    const QFontMetrics metrics(font());
    const int room = width() - 8;
    auto shown = [](QString s) { return s.remove(QLatin1Char('&')); };
    // A caption that fits in the width less 8 pixels, or a button not yet sized, keeps its text as
    // is; '&' is left out of the measure since it marks a mnemonic and is not drawn.
    if (room <= 0 || metrics.horizontalAdvance(shown(caption_)) <= room) {
        setText(caption_);
        return;
    }
    QStringList lines;
    QString line;
    // Greedy wrap on spaces: a word joins the current line unless that makes it too wide; a single
    // word wider than the room still gets a line of its own, unbroken.
    for (const QString& word : caption_.split(QLatin1Char(' '))) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(shown(longer)) > room) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    lines << line;
    setText(lines.join(QLatin1Char('\n')));
}

void Button::resizeEvent(QResizeEvent* e)
{
    QPushButton::resizeEvent(e);
    // Rewrapped after each resize, so the lines follow the button's width.
    wrapCaption();
}

Button& Button::face(QColor colour)
{
    setPaletteColour(*this, {QPalette::Button}, colour);
    return *this;
}

Button& Button::dragsItself()
{
    drags_ = true;
    // Focus by Tab only, so pressing the button to drag it does not move focus.
    setFocusPolicy(Qt::TabFocus);
    return *this;
}

void Button::focusInEvent(QFocusEvent* e)
{
    const bool tabbed = e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason;
    // Kept for the button's own use: whether this focus came by Tab during a hand-over.
    focusHandedOn_ = tabbed && FocusHandOver::active();
    QPushButton::focusInEvent(e);
}

void Button::keyPressEvent(QKeyEvent* e)
{
    if (routeEnter(*this, e))
        return;
    QPushButton::keyPressEvent(e);
}

void Button::mousePressEvent(QMouseEvent* e)
{
    if (!drags_) {
        QPushButton::mousePressEvent(e);
        return;
    }
    e->accept();
    // A press only starts a drag, never a click: left button, an enabled and visible button, and
    // no other drag running.
    if (e->button() == Qt::LeftButton && isEnabled() && isVisible() && !drag.source)
        beginDrag(*this, e->position().toPoint(), e->globalPosition().toPoint());
}

void Button::mouseMoveEvent(QMouseEvent* e)
{
    if (!drags_) {
        QPushButton::mouseMoveEvent(e);
        return;
    }
    e->accept();
    // Moves belong to the drag only while this button is its source.
    if (drag.source == this)
        moveOutline(e->globalPosition().toPoint());
}

void Button::mouseReleaseEvent(QMouseEvent* e)
{
    if (!drags_) {
        QPushButton::mouseReleaseEvent(e);
        return;
    }
    e->accept();
    if (drag.source != this || e->button() != Qt::LeftButton)
        return;
    endDrag(); // before the drop: its handler may open a box or close the window
    dropAt(*this, e->globalPosition().toPoint());
}

void Button::hideEvent(QHideEvent* e)
{
    // Hiding, disabling or destroying the source ends the drag, so the outline never outlives its
    // button.
    if (drag.source == this)
        endDrag();
    QPushButton::hideEvent(e);
}

void Button::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::EnabledChange && !isEnabled() && drag.source == this)
        endDrag();
    QPushButton::changeEvent(e);
}

Button::~Button()
{
    if (drag.source == this)
        endDrag();
}

// The outline of the drag under way, nullptr when there is none.
QWidget* dragOutline() { return drag.outline; }

// --- OptionButton ------------------------------------------------------

OptionButton::OptionButton(QWidget* parent, const QString& name, int index) : QRadioButton(parent)
{
    nameControl(*this, name, index);
    // The shared proxy style that sizes the circle to the caption's font.
    setStyle(&indicatorStyle());
    connect(this, &QRadioButton::clicked, this, [this] {
        runHandler(onClick);
    });
    show();
}

void OptionButton::select()
{
    // Selecting the button already selected does nothing and raises no click; otherwise the
    // selection from code raises onClick as a user's click does.
    if (isChecked())
        return;
    setChecked(true);
    runHandler(onClick);
}

void OptionButton::keyPressEvent(QKeyEvent* e)
{
    if (routeEnter(*this, e))
        return;
    QRadioButton::keyPressEvent(e);
}

// --- CheckBox ----------------------------------------------------------

CheckBox::CheckBox(QWidget* parent, const QString& name, int index) : QCheckBox(parent)
{
    nameControl(*this, name, index);
    setStyle(&indicatorStyle());
    connect(this, &QCheckBox::clicked, this, [this] {
        runHandler(onClick);
    });
    show();
}

void CheckBox::setValue(bool on)
{
    // Setting the value it already has raises no click; a change from code raises onClick as a
    // user's click does.
    if (isChecked() == on)
        return;
    setChecked(on);
    runHandler(onClick);
}

void CheckBox::keyPressEvent(QKeyEvent* e)
{
    if (routeEnter(*this, e))
        return;
    QCheckBox::keyPressEvent(e);
}

// --- Frame, PictureBox, Shape, Line -------------------------------------

Frame::Frame(QWidget* parent, const QString& name, int index) : QGroupBox(parent)
{
    nameControl(*this, name, index);
    show();
}

Frame& Frame::borderless()
{
    border_ = false;
    update();
    return *this;
}

// One flat panel in the frame's back colour with an etched line and the
// caption on it: the style's own frame shades its inside, and the controls
// in it would show as lighter patches.
void Frame::paintEvent(QPaintEvent*)
{
    // Without a border the back colour, filled by the widget itself, is all.
    if (!border_)
        return;
    QPainter p(this);
    const QFontMetrics fm(font());
    // The line starts half a text line down, so the caption sits across it.
    const int top = title().isEmpty() ? 0 : fm.height() / 2;
    const QRect line = rect().adjusted(0, top, -2, -2);
    // A grey rect and a white one a pixel lower and to the right give the etched look; both are
    // inset two pixels on the right and bottom to leave room for the offset.
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(line);
    p.setPen(Qt::white);
    p.drawRect(line.translated(1, 1));
    if (title().isEmpty())
        return;
    const QRect caption(6, 0, fm.horizontalAdvance(title()) + 4, fm.height());
    // The caption's back colour breaks the line under it, only when the frame fills its
    // background.
    if (autoFillBackground())
        p.fillRect(caption, palette().color(QPalette::Window));
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(caption.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title());
}

PictureBox::PictureBox(QWidget* parent, const QString& name, int index) : QWidget(parent)
{
    nameControl(*this, name, index);
    setAutoFillBackground(true);
    show();
}

PictureBox& PictureBox::setImage(const QImage& image)
{
    image_ = image;
    update();
    return *this;
}

void PictureBox::paintEvent(QPaintEvent*)
{
    if (image_.isNull())
        return;
    QPainter p(this);
    // On a scaled screen the picture grows smoothly, not in blocks.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(0, 0, image_);
}

void PictureBox::mousePressEvent(QMouseEvent* e) { notePress(pressed_, e); }

void PictureBox::mouseReleaseEvent(QMouseEvent* e) { reportRelease(pressed_, *this, e, onClick); }

Shape::Shape(QWidget* parent, const QString& name, int index) : QWidget(parent)
{
    nameControl(*this, name, index);
    // Clicks and moves go through the shape to whatever lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    show();
}

Shape& Shape::fill(QColor colour)
{
    fill_ = colour;
    update();
    return *this;
}

Shape& Shape::border(QColor colour, int widthPixels)
{
    border_ = colour;
    borderWidth_ = widthPixels;
    update();
    return *this;
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), fill_);
    if (borderWidth_ > 0) {
        p.setPen(QPen(border_, borderWidth_));
        // The pen is centred on the path, so the rect is inset by half its width: width 4 gives an
        // inset of 2 at the top left and 3 at the bottom right.
        const int half = borderWidth_ / 2;
        p.drawRect(rect().adjusted(half, half, -half - 1, -half - 1));
    }
}

Line::Line(QWidget* parent, const QString& name, int index) : QWidget(parent)
{
    nameControl(*this, name, index);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    show();
}

Line& Line::from(int x1, int y1, int x2, int y2)
{
    twips_ = QLine(x1, y1, x2, y2);
    relayout();
    return *this;
}

Line& Line::pen(QColor colour, int widthPixels)
{
    colour_ = colour;
    width_ = widthPixels;
    relayout();
    return *this;
}

void Line::relayout()
{
    // The line's bounding box in pixels, grown on every side by half the pen width rounded up, so
    // the pen and its square caps fit: pixel ends (10, 20) and (50, 20) with width 3 give a widget
    // from (8, 18) to (52, 22).
    const QRect box = QRect(QPoint(toPixels(twips_.x1()), toPixels(twips_.y1())),
                            QPoint(toPixels(twips_.x2()), toPixels(twips_.y2())))
                          .normalized();
    const int grow = (width_ + 1) / 2;
    setGeometry(box.adjusted(-grow, -grow, grow, grow));
    update();
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(colour_, width_, Qt::SolidLine, Qt::SquareCap));
    // The ends are kept in twips and shifted by the widget's position, since the painter works in
    // widget coordinates.
    const QPoint origin = pos();
    p.drawLine(QPoint(toPixels(twips_.x1()), toPixels(twips_.y1())) - origin,
               QPoint(toPixels(twips_.x2()), toPixels(twips_.y2())) - origin);
}

} // namespace platform
