// Controls as a child meets them: typing, Enter, option buttons, stacking,
// and as the program reads them: places, tags, texts, label borders, limits.
#include "tests/support/Harness.h"
#include "tools/wmf/WmfWriter.h"

#include <QAction>
#include <QTemporaryDir>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <memory>

using harness::Program;
using namespace platform;

namespace {

// A test window: a digit-only box that logs every key code, a default OK button, two frames that
// each hold options optKeuze 0 and 1, two stacked buttons, an auto-sized label, a box that refuses
// only 'a', a frame whose button lies under a later label, and a button in a hidden frame.
class FrmProef : public Window {
public:
    static constexpr const char* naam = "frmProef";
    FrmProef() : Window(naam)
    {
        auto& antwoord = add<TextBox>("txtAntwoord").place(120, 120, 1500, 400);
        antwoord.keyFilter([this](int& key) {
            // The code is logged before the filter changes it, so seen also holds the keys that
            // were refused.
            seen.push_back(key);
            // Setting the key to 0 cancels it: typing "12a3" logs four codes but leaves "123";
            // Backspace (8) and Enter (13) pass.
            if (!(key >= '0' && key <= '9') && key != 8 && key != 13)
                key = 0;
        });
        add<Button>("cmdOK").place(1800, 120, 900, 400).caption("OK").onClick = [this] { ++okClicks; };
        setDefaultButton(&control<Button>("cmdOK"));

        for (const char* frame : {"fraA", "fraB"}) {
            // Comparing with QString compares the text, not the pointer: fraA sits at x 120 and
            // fraB at x 3000, both at y 800.
            auto& f = add<Frame>(frame).place(frame == QString("fraA") ? 120 : 3000, 800, 2500, 1500);
            // Both frames reuse the name optKeuze with indices 0 and 1, at y 300 and 700 twips
            // inside their frame; the handler logs "frame/index" to tell them apart.
            for (int i = 0; i < 2; ++i)
                addTo<OptionButton>(f, "optKeuze", i).place(120, 300 + 400 * i, 2000, 300).onClick =
                    [this, frame, i] { optionClicks << QString("%1/%2").arg(frame).arg(i); };
        }
        // Two buttons on one spot: the later one lies on top and takes the clicks.
        add<Button>("cmdOnder").place(120, 2500, 1200, 400).onClick = [this] { optionClicks << "onder"; };
        add<Button>("cmdBoven").place(120, 2500, 1200, 400).onClick = [this] { optionClicks << "boven"; };
        // The caption looks like markup so a test can check that labels show it as literal text.
        add<Label>("lblGroot").autoSize().at(120, 3000).arial(18, true).caption("<b>kort</b>");

        // Only 'a' is refused here: paste must still never get in.
        add<TextBox>("txtRuim").place(120, 3600, 1500, 400).keyFilter([](int& key) {
            if (key == 'a')
                key = 0;
        });
        // A label designed after a button of its frame still lies under it.
        auto& kader = add<Frame>("fraKnop").place(3000, 2500, 2000, 1000);
        addTo<Button>(kader, "cmdInKader").place(120, 240, 1500, 500).onClick = [this] { optionClicks << "kader"; };
        addTo<Label>(kader, "lblOverKnop").place(120, 240, 1500, 500).caption("label");
        add<Frame>("fraVerborgen").place(3000, 3600, 2000, 1000).hidden();
        // The button goes into the hidden frame, so its own visibility is not what hides it.
        addTo<Button>(*control("fraVerborgen"), "cmdVerborgen").place(120, 240, 1500, 500);
    }
    // Every key code the digit filter saw, in order, as it was before the filter changed it.
    std::vector<int> seen;
    int okClicks = 0;
    // The log of the option, stacked and framed button handlers, read as the order of clicks.
    QStringList optionClicks;
};

// A handler that replaces itself, then looks whether the closure that runs
// it still lives. It reads only locals once it has replaced itself.
template <class H>
H selfReplacing(H& slot, std::weak_ptr<int>& watch, bool& goneInside)
{
    // The local token dies when this function returns, so from then on only the closure's captured
    // copies keep it alive, and watch expires when the last copy is destroyed.
    auto token = std::make_shared<int>(0);
    watch = token;
    return [token, &slot, &watch, &goneInside](auto&&...) {
        H& mine = slot;
        std::weak_ptr<int>& seen = watch;
        bool& gone = goneInside;
        // Clearing the slot destroys the stored closure; if the caller is running that very object
        // rather than a copy, its captures, token included, are destroyed here.
        mine = nullptr;
        // So expired here means nothing kept the running closure alive; the locals above refer to
        // objects outside the closure and stay valid.
        gone = seen.expired();
    };
}

// The mean column of a control's dark pixels, as a share of its width; -1
// when it shows none.
double inkColumn(QWidget& control)
{
    // Dark means lightness below 128; for dark pixels only at columns 80 to 89 of a 100-pixel grab
    // the mean is 84.5 and the result 0.845.
    const QImage image = control.grab().toImage();
    double sum = 0;
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).lightness() < 128) {
                sum += x;
                ++count;
            }
    return count ? sum / count / image.width() : -1.0;
}

struct ControlsTest : ::testing::Test {
    Program program;
    FrmProef* w = nullptr;
    void SetUp() override
    {
        Windows::registerWindow<FrmProef>();
        w = &Windows::open<FrmProef>();
    }
    // Indexes the frame's OptionButton children, which reaches fraB's options even though they
    // share name and index with fraA's.
    OptionButton& option(const char* frame, int i)
    {
        return *static_cast<OptionButton*>(w->control(frame)->findChildren<OptionButton*>()[i]);
    }
};

} // namespace

// Backspace reaches the filter as code 8 after the typed characters, and the refused 'a' is logged
// too.
TEST_F(ControlsTest, KeyFilterSeesCharacterCodesAndCancelsKeys)
{
    program.clickInto("frmProef", "txtAntwoord");
    program.typeFocused("frmProef", "12a3");
    EXPECT_EQ(program.text("frmProef", "txtAntwoord"), "123");
    program.clickInto("frmProef", "txtAntwoord");
    program.pressKey("frmProef", Qt::Key_Backspace);
    EXPECT_EQ(program.text("frmProef", "txtAntwoord"), "12");
    EXPECT_EQ(w->seen, (std::vector<int>{'1', '2', 'a', '3', 8}));
}

// Ctrl+V and Shift+Insert both reach the filter as code 22, which it refuses, so nothing is
// pasted; drops, input methods and the context menu are switched off as well.
TEST_F(ControlsTest, NoPasteIntoAFilteredBox)
{
    QApplication::clipboard()->setText("abc");
    auto& box = program.as<TextBox>("frmProef", "txtAntwoord");
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
    QApplication::sendEvent(&box, &paste);
    QKeyEvent shiftInsert(QEvent::KeyPress, Qt::Key_Insert, Qt::ShiftModifier);
    QApplication::sendEvent(&box, &shiftInsert);
    EXPECT_EQ(box.text(), "");
    EXPECT_EQ(w->seen, (std::vector<int>{22, 22}));
    EXPECT_FALSE(box.acceptDrops());
    EXPECT_FALSE(box.testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_EQ(box.contextMenuPolicy(), Qt::NoContextMenu);
}

// While cmdOK is enabled Enter clicks it and never reaches the filter; once it is disabled Enter
// reaches the box as 13, which the filter lets through.
TEST_F(ControlsTest, EnterClicksTheDefaultButtonOnlyWhileItIsEnabled)
{
    program.clickInto("frmProef", "txtAntwoord");
    program.pressKey("frmProef", Qt::Key_Return);
    EXPECT_EQ(w->okClicks, 1);
    EXPECT_TRUE(w->seen.empty()) << "the default button takes Enter first";
    w->control("cmdOK")->setEnabled(false);
    program.clickInto("frmProef", "txtAntwoord");
    program.pressKey("frmProef", Qt::Key_Return);
    EXPECT_EQ(w->okClicks, 1);
    EXPECT_EQ(w->seen, std::vector<int>{13});
}

// Selecting an option that is already selected does nothing, but a click on it runs its handler
// again; each frame keeps its own selection.
TEST_F(ControlsTest, OptionButtonsRunTheirHandlerAsTheWindowExpects)
{
    option("fraA", 0).select();
    option("fraA", 0).select(); // already selected: nothing
    EXPECT_EQ(w->optionClicks, QStringList{"fraA/0"});
    // Name plus index finds fraA's option here, as the logged "fraA/0" shows.
    program.click("frmProef", "optKeuze", 0); // a click on the selected one still runs it
    EXPECT_EQ(w->optionClicks, (QStringList{"fraA/0", "fraA/0"})) << w->optionClicks.join(",").toStdString();
    option("fraB", 1).select();
    EXPECT_TRUE(option("fraA", 0).value()) << "each frame groups its own options";
    option("fraA", 1).select();
    EXPECT_FALSE(option("fraA", 0).value());
}

TEST_F(ControlsTest, TheUpperOfTwoStackedButtonsTakesTheClick)
{
    // cmdOnder spans x 120 to 1320 and y 2500 to 2900, so its centre is (720, 2700); cmdBoven
    // covers the same spot and was added later.
    program.clickWindow("frmProef", QPoint(720, 2700)); // cmdOnder's centre
    EXPECT_EQ(w->optionClicks, QStringList{"boven"});
    // Clicking a covered control by name is reported as a non-fatal failure that names the control
    // on top.
    EXPECT_NONFATAL_FAILURE(program.click("frmProef", "cmdOnder"), "covered by cmdBoven");
}

// The caption's tags are shown as literal text, and an auto-sized label widens for a longer
// caption while its top left stays at 120, 3000.
TEST_F(ControlsTest, LabelsShowPlainTextAndFitIt)
{
    auto& label = program.as<Label>("frmProef", "lblGroot");
    EXPECT_EQ(label.text(), "<b>kort</b>");
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
    const int shortWidth = label.width();
    label.caption("een veel langere tekst");
    EXPECT_GT(label.width(), shortWidth);
    EXPECT_EQ(program.twips("frmProef", "lblGroot").topLeft(), QPoint(120, 3000));
}

// The colours set for the enabled state must also be the ones in the disabled palette group.
TEST_F(ControlsTest, ColoursStayWhenDisabled)
{
    auto& box = program.as<TextBox>("frmProef", "txtAntwoord");
    box.backColor(QColor(0xFF, 0xFF, 0x00)).foreColor(QColor(0x00, 0x00, 0xFF));
    box.setEnabled(false);
    EXPECT_EQ(box.palette().color(QPalette::Disabled, QPalette::Base), QColor(0xFF, 0xFF, 0x00));
    EXPECT_EQ(box.palette().color(QPalette::Disabled, QPalette::Text), QColor(0x00, 0x00, 0xFF));
}

// Even a hook that lets nearly every key through keeps pastes out, while typing "bab" loses only
// the 'a'.
TEST_F(ControlsTest, PasteNeverGetsIntoAFilteredBoxWhateverItsHook)
{
    QApplication::clipboard()->setText("xyz");
    auto& box = program.as<TextBox>("frmProef", "txtRuim");
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
    QApplication::sendEvent(&box, &paste);
    EXPECT_EQ(box.text(), "");
    program.clickInto("frmProef", "txtRuim");
    program.typeFocused("frmProef", "bab");
    EXPECT_EQ(box.text(), "bb");
    program.clickInto("frmProef", "txtAntwoord");
    program.pressKey("frmProef", Qt::Key_Delete);
    // Delete sends no character code, so the digit filter is never called.
    EXPECT_TRUE(w->seen.empty()) << "Delete types no character";
}

TEST_F(ControlsTest, ButtonsLieOverLabelsInsideFramesToo)
{
    // fraKnop is at 3000, 2500 and the label at 120, 240 in it, 1500 by 500, so its centre is
    // 3000+870, 2500+490; the button under it still takes the click.
    program.clickWindow("frmProef", QPoint(3000 + 870, 2500 + 490)); // lblOverKnop's centre
    EXPECT_EQ(w->optionClicks, QStringList{"kader"});
}

TEST_F(ControlsTest, AControlInAHiddenFrameCannotBeClicked)
{
    EXPECT_NONFATAL_FAILURE(program.click("frmProef", "cmdVerborgen"), "cannot be seen");
}

// Twips are read back relative to the frame, not the window, and at() moves the button without
// changing its size.
TEST_F(ControlsTest, PlacesAndSizesReadBackInTwipsRelativeToTheParent)
{
    auto& inFrame = w->addTo<Button>(*w->control("fraKnop"), "cmdPlaats").place(120, 240, 1500, 510);
    EXPECT_EQ(twipsOf(inFrame), QRect(120, 240, 1500, 510));
    inFrame.at(300, 360);
    EXPECT_EQ(twipsOf(inFrame).topLeft(), QPoint(300, 360));
    EXPECT_EQ(program.twips("frmProef", "cmdPlaats"), twipsOf(inFrame));
}

TEST_F(ControlsTest, EveryControlCarriesItsOwnTag)
{
    auto& ok = program.control("frmProef", "cmdOK");
    auto& label = program.control("frmProef", "lblGroot");
    EXPECT_EQ(tag(ok), "");
    setTag(ok, "d");
    setTag(label, "x");
    EXPECT_EQ(tag(ok), "d");
    EXPECT_EQ(tag(label), "x");
    // Setting an empty tag clears the earlier one.
    setTag(ok, "");
    EXPECT_EQ(tag(ok), "");
}

TEST_F(ControlsTest, TextOfEveryKindReadsBackWhatWasWritten)
{
    auto& kader = *w->control("fraA");
    w->add<MultiLineTextBox>("txtRegels").place(120, 4200, 3000, 900);
    w->add<CheckBox>("chkTijd").place(3300, 4200, 1500, 300);
    w->add<Button>("cmdSmal").place(120, 5200, 900, 900).arial(12);
    // Each case holds a control, the text written to it and the text expected back.
    const struct {
        QWidget* control;
        QString written;
        QString read;
    } cases[] = {
        {w->control("lblGroot"), "een langere tekst", "een langere tekst"},
        {w->control("txtAntwoord"), "42", "42"},
        {w->control("txtRegels"), "regel 1\r\nregel 2", "regel 1\nregel 2"},
        {w->control("cmdSmal"), "heel lange knop", "heel lange knop"},
        {kader.findChild<OptionButton*>("optKeuze"), "tien", "tien"},
        {w->control("chkTijd"), "5 seconden", "5 seconden"},
        {&kader, " Kies :", " Kies :"},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.control, nullptr);
        ASSERT_TRUE(hasText(*c.control));
        // The multi-line box turns "\r\n" into "\n", and the frame keeps the leading space of its
        // caption.
        setTextOf(*c.control, c.written);
        EXPECT_EQ(textOf(*c.control), c.read) << c.control->objectName().toStdString();
    }
    EXPECT_GT(program.as<Label>("frmProef", "lblGroot").width(), 0) << "an auto-sized label fits its new caption";
    // The 900-twip button at Arial 12 holds a line break in its shown text, while textOf above
    // still gave back the caption as written.
    EXPECT_TRUE(program.as<Button>("frmProef", "cmdSmal").text().contains('\n')) << "a narrow button still wraps";
    // A picture has no text, so hasText reports false for it.
    EXPECT_FALSE(hasText(w->add<Picture>("imgGeenTekst")));
}

TEST_F(ControlsTest, LabelBorderIsDrawnAndTakenOffAgain)
{
    auto& box = w->add<Label>("lblVak").place(6000, 120, 735, 615).backColor(Qt::yellow)
                    .foreColor(QColor(0x00, 0x00, 0xC0)).centred().border();
    // The top-left pixel is where the border is drawn.
    auto corner = [&] { return box.grab().toImage().pixelColor(0, 0); };
    EXPECT_TRUE(box.hasBorder());
    // The border is black although the text is dark blue; without it the corner shows the yellow
    // back colour, and it comes back when the border is turned on again.
    EXPECT_EQ(corner(), QColor(Qt::black)) << "black whatever the text's colour";
    box.border(false);
    EXPECT_EQ(corner(), QColor(Qt::yellow));
    box.border(true);
    EXPECT_EQ(corner(), QColor(Qt::black));
}

TEST_F(ControlsTest, LabelsAlignTheirTextLeftCentredOrRight)
{
    auto& label = w->add<Label>("lblUitlijnen").place(6000, 900, 3000, 400).backColor(Qt::white).arial(12, true);
    label.caption("8");
    auto inkAt = [&] { return inkColumn(label); };
    // On the 3000-twip label, right alignment puts the ink's mean column past 80% of the width,
    // centring near 50%, and left alignment below 20%.
    label.alignRight();
    EXPECT_GT(inkAt(), 0.8);
    label.centred();
    EXPECT_NEAR(inkAt(), 0.5, 0.1);
    label.alignLeft();
    EXPECT_LT(inkAt(), 0.2);
}

TEST_F(ControlsTest, TextBoxesAlignTheirTextRightOrCentred)
{
    // Without a border and locked, the grab shows only the text on white, so the ink's column
    // follows the alignment alone.
    auto& box = w->add<TextBox>("txtUitlijnen").place(6000, 900, 3000, 600).noBorder().locked()
        .backColor(Qt::white).arial(12, true);
    box.setText("8");
    auto inkAt = [&] { return inkColumn(box); };
    EXPECT_LT(inkAt(), 0.2) << "left by default";
    box.alignRight();
    EXPECT_GT(inkAt(), 0.8);
    box.centred();
    EXPECT_NEAR(inkAt(), 0.5, 0.1);
}

TEST_F(ControlsTest, AButtonsBackColourIsItsFace)
{
    auto& knop = w->control<Button>("cmdBoven");
    // For a button the back colour is its face, and the harness reads it back from there.
    knop.face(QColor(0x00, 0xFF, 0x00));
    EXPECT_EQ(program.backColor("frmProef", "cmdBoven"), QColor(0x00, 0xFF, 0x00));
    // As painted: the style lightens the face with a gradient, but it stays green.
    const QImage face = knop.grab().toImage();
    // The pixel in the middle of the face must still be mostly green, whatever gradient the style
    // paints over it.
    const QColor mid = face.pixelColor(face.width() / 2, face.height() / 2);
    EXPECT_GT(mid.green(), 200);
    EXPECT_LT(mid.red(), 140);
    EXPECT_LT(mid.blue(), 140);
    knop.setEnabled(false);
    EXPECT_EQ(program.backColor("frmProef", "cmdBoven"), QColor(0x00, 0xFF, 0x00)) << "disabled too";
    // Other kinds still read their own ground.
    program.as<TextBox>("frmProef", "txtRuim").backColor(QColor(0xFF, 0xC0, 0xC0));
    EXPECT_EQ(program.backColor("frmProef", "txtRuim"), QColor(0xFF, 0xC0, 0xC0));
}

TEST_F(ControlsTest, AHandlerMayReplaceItselfWhileItRuns)
{
    auto& picture = w->add<Picture>("imgBeeld").place(6000, 120, 600, 600);
    auto& box = w->add<PictureBox>("picVak").place(6000, 900, 600, 600);
    auto& check = w->add<CheckBox>("chkVak").place(6000, 1600, 1500, 300);
    auto& label = program.as<Label>("frmProef", "lblGroot");
    auto& text = program.as<TextBox>("frmProef", "txtAntwoord");
    auto& optie = option("fraB", 0);
    // Installs a self-replacing handler in that slot.
    auto in = [](auto& slot) {
        return [&slot](std::weak_ptr<int>& watch, bool& gone) { slot = selfReplacing(slot, watch, gone); };
    };
    const struct {
        const char* what;
        std::function<void(std::weak_ptr<int>&, bool&)> install;
        std::function<void()> trigger;
    } cases[] = {
        {"button click", in(w->control<Button>("cmdBoven").onClick), [&] { program.click("frmProef", "cmdBoven"); }},
        {"label click", in(label.onClick), [&] { program.click("frmProef", "lblGroot"); }},
        {"label move", in(label.onMouseMove), [&] { program.hover("frmProef", "lblGroot"); }},
        {"picture click", in(picture.onClick), [&] { program.click("frmProef", "imgBeeld"); }},
        {"picture move", in(picture.onMouseMove), [&] { program.hover("frmProef", "imgBeeld"); }},
        {"picture box click", in(box.onClick), [&] { program.click("frmProef", "picVak"); }},
        {"option click", in(optie.onClick), [&] { optie.select(); }},
        {"check box click", in(check.onClick), [&] { program.click("frmProef", "chkVak"); }},
        {"text change", in(text.onChange), [&] { text.setText("9"); }},
        {"key press", in(text.onKeyPress), [&] { program.clickInto("frmProef", "txtAntwoord");
                                               program.typeFocused("frmProef", "1"); }},
        {"key down", in(text.onKeyDown), [&] { program.clickInto("frmProef", "txtAntwoord");
                                               program.pressKey("frmProef", Qt::Key_Down); }},
        {"key up", in(text.onKeyUp), [&] { program.clickInto("frmProef", "txtAntwoord");
                                               program.pressKey("frmProef", Qt::Key_Up); }},
        {"window move", in(w->onMouseMove), [&] { program.hoverWindow("frmProef", QPoint(9000, 6000)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::weak_ptr<int> watch;
        // It starts true, so a trigger that never reaches the handler also fails the first check.
        bool goneInside = true;
        c.install(watch, goneInside);
        c.trigger();
        // False means the code that dispatched the event held the closure alive while it ran.
        EXPECT_FALSE(goneInside) << "the running closure was destroyed under it";
        // Expired afterwards means that clearing the slot did release the closure once it
        // returned.
        EXPECT_TRUE(watch.expired()) << "replaced once it was done";
    }
}

TEST_F(ControlsTest, AKeyHandlerMayDestroyItsOwnBox)
{
    auto* box = &program.as<TextBox>("frmProef", "txtRuim");
    // The handler destroys the very box that is dispatching the key; the test passes if the
    // dispatch survives and the window no longer finds the box.
    box->onKeyPress = [box](int&) { delete box; };
    program.clickInto("frmProef", "txtRuim");
    program.typeFocused("frmProef", "x");
    EXPECT_EQ(w->control("txtRuim"), nullptr);
}

TEST_F(ControlsTest, AStretchedPictureIsScaledOncePerImageAndSize)
{
    QImage art(100, 50, QImage::Format_RGB32);
    art.fill(Qt::red);
    auto& picture = w->add<Picture>("imgOog").place(6000, 120, 300, 300).stretch();
    picture.setImage(art);
    program.advance(0); // painted as on screen
    // 300 twips show as 20 pixels here, 15 twips a pixel, so the 100 by 50 image is stretched to
    // 20 by 20.
    ASSERT_EQ(picture.scaledImage().size(), QSize(20, 20));
    const qint64 first = picture.scaledImage().cacheKey();

    for (int step = 0; step < 10; ++step) { // the eyes move ten times a second
        // Each step moves the picture 15 twips and sets the same image again, as the moving eyes
        // do; the cache key must not change.
        picture.at(6000 + 15 * step, 120);
        picture.setImage(art);
        picture.grab();
    }
    EXPECT_EQ(picture.scaledImage().cacheKey(), first);

    // At 600 by 300 twips the scaled image becomes 40 by 20 pixels.
    picture.place(6000, 120, 600, 300);
    picture.grab();
    EXPECT_EQ(picture.scaledImage().size(), QSize(40, 20));
    const qint64 resized = picture.scaledImage().cacheKey();

    QImage other = art.copy();
    other.fill(Qt::blue);
    picture.setImage(other);
    const QImage shown = picture.grab().toImage();
    // A new image needs a new scaled copy even at the same size, and the grab shows it in blue.
    EXPECT_NE(picture.scaledImage().cacheKey(), resized);
    EXPECT_EQ(shown.pixelColor(20, 10), QColor(Qt::blue));
}

namespace {

// Series buttons on one spot, as the exercise windows stack them: the upper
// one gives way to the lower at its click. And a key that stays where it is.
class FrmDubbel : public Window {
public:
    static constexpr const char* naam = "frmDubbel";
    FrmDubbel() : Window(naam)
    {
        // cmdVolgende starts disabled under cmdControle, which was added later and lies on top; a
        // click on cmdControle hides it and enables the button below.
        auto& volgende = add<Button>("cmdVolgende").place(120, 120, 1500, 600).disabled();
        volgende.onClick = [this] { klikken << "volgende"; };
        auto& controle = add<Button>("cmdControle").place(120, 120, 1500, 600);
        controle.onClick = [this, &controle, &volgende] {
            klikken << "controle";
            controle.setVisible(false);
            volgende.setEnabled(true);
        };
        auto& toets = add<Button>("cmdToets").place(2000, 120, 600, 600);
        toets.onClick = [this] { klikken << "toets"; };
        // Hidden and shown again by its own click.
        auto& zelf = add<Button>("cmdZelf").place(3000, 120, 600, 600);
        zelf.onClick = [this, &zelf] {
            klikken << "zelf";
            zelf.setVisible(false);
            zelf.setVisible(true);
        };
    }
    QStringList klikken;
};

struct DoubleClickTest : ::testing::Test {
    Program program;
    FrmDubbel* w = nullptr;
    void SetUp() override
    {
        Windows::registerWindow<FrmDubbel>();
        w = &Windows::open<FrmDubbel>();
    }
    // Through the window system, as a real mouse double-clicks.
    void doubleClick(const char* name)
    {
        QWidget* c = w->control(name);
        // The point is mapped to the window's coordinates and sent to the window handle, so the
        // double click arrives the way a real mouse sends it.
        QTest::mouseDClick(w->window()->windowHandle(), Qt::LeftButton, {}, c->mapTo(w, c->rect().center()));
    }
};

} // namespace

TEST_F(DoubleClickTest, TheSecondPressClicksOnlyTheButtonThatTookTheFirst)
{
    // The first press clicks cmdControle and uncovers cmdVolgende, but the second press does not
    // click it, since it did not take the first press.
    doubleClick("cmdControle");
    EXPECT_EQ(w->klikken, QStringList{"controle"}) << "the button that came up under the mouse takes no click";
    doubleClick("cmdVolgende");
    doubleClick("cmdZelf");
    doubleClick("cmdToets");
    // cmdVolgende and cmdToets take both presses, while cmdZelf, hidden and shown again by its
    // first click, takes only one.
    EXPECT_EQ(w->klikken, (QStringList{"controle", "volgende", "volgende", "zelf", "toets", "toets"}))
        << w->klikken.join(",").toStdString();
}

TEST_F(DoubleClickTest, TheHarnessDoubleClicksAsTheWindowSystemDoes)
{
    program.doubleClick("frmDubbel", "cmdControle");
    program.doubleClick("frmDubbel", "cmdToets");
    program.click("frmDubbel", "cmdToets");
    // The harness gives the same result: one click on cmdControle, two on cmdToets from the double
    // click, and a third from the plain click.
    EXPECT_EQ(w->klikken, (QStringList{"controle", "toets", "toets", "toets"}));
}

// The limit of a box holds for what the child types or pastes, never for what
// the program writes into it.
TEST_F(ControlsTest, ALimitedBoxCutsTypingAndPastingButNotTheProgramsText)
{
    // With a limit of 2, typing "123" keeps "12"; the program's "1111" stays whole, and a box that
    // holds more than its limit takes no typing.
    auto& box = w->add<TextBox>("txtKort").place(6000, 120, 1500, 400).maxLength(2);
    program.clickInto("frmProef", "txtKort");
    program.typeFocused("frmProef", "123");
    EXPECT_EQ(box.text(), "12");
    box.setText("1111");
    EXPECT_EQ(box.text(), "1111") << "the program's own text stays whole";
    program.clickInto("frmProef", "txtKort");
    program.typeFocused("frmProef", "5");
    EXPECT_EQ(box.text(), "1111") << "an over-full box takes no more";
    program.clickInto("frmProef", "txtKort");
    program.pressKey("frmProef", Qt::Key_Backspace);
    program.clickInto("frmProef", "txtKort");
    program.pressKey("frmProef", Qt::Key_Backspace);
    program.clickInto("frmProef", "txtKort");
    program.pressKey("frmProef", Qt::Key_Backspace);
    program.clickInto("frmProef", "txtKort");
    // Three Backspaces leave "1", so only the 7 of "78" still fits, giving "17".
    program.typeFocused("frmProef", "78");
    EXPECT_EQ(box.text(), "17");
    box.selectAll();
    program.clickInto("frmProef", "txtKort");
    program.typeFocused("frmProef", "9");
    EXPECT_EQ(box.text(), "9") << "typing over a selection replaces it";

    QApplication::clipboard()->setText("abcdef");
    const struct {
        const char* route;
        std::function<void()> paste;
    } routes[] = {
        {"Ctrl+V",
         [&] {
             // Each route delivers "abcdef" to the box in its own way; with "9" in the box only
             // the "a" fits, and with "99" nothing does.
             QKeyEvent e(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
             QApplication::sendEvent(&box, &e);
         }},
        {"Shift+Insert",
         [&] {
             QKeyEvent e(QEvent::KeyPress, Qt::Key_Insert, Qt::ShiftModifier);
             QApplication::sendEvent(&box, &e);
         }},
        {"context menu",
         [&] {
             // Opens the box's own context menu, looks for its translated Paste entry, closes the
             // menu and triggers that entry.
             QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), box.mapToGlobal(QPoint(5, 5)));
             QApplication::sendEvent(&box, &e);
             auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
             ASSERT_NE(menu, nullptr);
             QAction* action = nullptr;
             for (QAction* a : menu->actions())
                 if (a->text().startsWith(QCoreApplication::translate("QLineEdit", "&Paste")))
                     action = a;
             menu->close();
             ASSERT_NE(action, nullptr);
             action->trigger();
         }},
        {"drop",
         [&] {
             QMimeData data;
             data.setText("abcdef");
             // The drop point lies near the right edge, so the text is dropped after the "9" or
             // "99".
             const QPoint at(box.width() - 2, 5);
             QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(&box, &enter);
             QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(&box, &drop);
         }},
        {"input method",
         [&] {
             QInputMethodEvent e;
             e.setCommitString("abcdef");
             QApplication::sendEvent(&box, &e);
         }},
    };
    for (const auto& r : routes) {
        SCOPED_TRACE(r.route);
        box.setText("9");
        // Putting the cursor at the end, with no selection, makes each paste add to the text
        // instead of replacing it.
        box.end(false);
        r.paste();
        EXPECT_EQ(box.text(), "9a");
        box.setText("99");
        box.end(false);
        r.paste();
        EXPECT_EQ(box.text(), "99") << "a full box takes nothing";
    }

    // A limit of 0 removes the limit, so all of "12345" follows the "99".
    box.maxLength(0);
    program.clickInto("frmProef", "txtKort");
    program.typeFocused("frmProef", "12345");
    EXPECT_EQ(box.text(), "9912345") << "the limit can be taken off";
}

TEST_F(ControlsTest, AFrameWithoutBorderShowsOnlyItsBackColour)
{
    const QColor blauw(0x00, 0x00, 0x80);
    auto& kaal = w->add<Frame>("fraKaal").place(6000, 120, 2610, 1200).backColor(blauw).caption("weg").borderless();
    auto& rand = w->add<Frame>("fraRand").place(6000, 1500, 2610, 1200).backColor(blauw).caption("weg");
    auto& knop = w->addTo<Button>(kaal, "cmdCijfer", 0).place(120, 120, 700, 700).caption("7");
    int clicks = 0;
    knop.onClick = [&] { ++clicks; };
    program.advance(0);
    EXPECT_FALSE(kaal.hasBorder());
    EXPECT_TRUE(rand.hasBorder());

    // Every pixel of the frame off its key is the back colour: no line, no caption.
    auto offKey = [&](const QImage& image, const QRect& key) {
        int other = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!key.contains(x, y) && image.pixelColor(x, y) != blauw)
                    ++other;
        return other;
    };
    // The key's rectangle is grown by one pixel on each side so that its own edge is not counted.
    const QRect key = knop.geometry().adjusted(-1, -1, 1, 1);
    EXPECT_EQ(offKey(kaal.grab().toImage(), key), 0);
    EXPECT_GT(offKey(rand.grab().toImage(), key), 0) << "the framed one does draw its border";
    EXPECT_EQ(twipsOf(knop).topLeft(), QPoint(120, 120)) << "its controls lie where they were put";
    // The key is found by name and index although it lies inside a frame.
    program.click("frmProef", "cmdCijfer", 0);
    EXPECT_EQ(clicks, 1) << "and take their clicks";
}

TEST_F(ControlsTest, AMetafileIsPlayedAtTheSizeItsPictureShowsIt)
{
    QTemporaryDir dir;
    // Its header claims 4096 pixels: 1440 units at 34 units per inch.
    wmf::WmfWriter drawing(1440, 1440, 34);
    drawing.brush(Qt::green);
    drawing.rectangle(QRect(0, 0, 1440, 1440));
    const QString path = dir.filePath("groot.wmf");
    ASSERT_TRUE(drawing.save(path));

    // 1500 by 750 twips are 100 by 50 pixels here, the size at which the metafile is played.
    auto& first = w->add<Picture>("imgEen").place(0, 0, 1500, 750).stretch();
    first.load(path);
    EXPECT_EQ(first.image().size(), QSize(100, 50));
    auto& second = w->add<Picture>("imgTwee").place(3000, 0, 1500, 750).stretch();
    second.load(path);
    // Both pictures loaded the same file at the same size, and the same cache key shows the
    // drawing was played only once.
    EXPECT_EQ(second.image().cacheKey(), first.image().cacheKey()) << "played once for both";

    first.place(0, 0, 3000, 750);
    const QImage shown = first.grab().toImage();
    // At 3000 twips wide the metafile is played again at 200 by 50, and the middle of the picture
    // shows its green.
    EXPECT_EQ(first.image().size(), QSize(200, 50)) << "played again at its new size";
    EXPECT_EQ(shown.pixelColor(150, 25), QColor(Qt::green));

    first.setImage(second.image()); // a copy is a picture of its own
    first.place(0, 0, 1500, 1500);
    first.grab();
    // After setImage the picture holds a plain image, so resizing keeps it at 100 by 50 and only
    // stretches the shown copy to 100 by 100.
    EXPECT_EQ(first.image().size(), QSize(100, 50));
    EXPECT_EQ(first.scaledImage().size(), QSize(100, 100));
}
