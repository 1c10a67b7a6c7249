/*
 * Builds and drives an exercise window's cartoon eyes. A disabled red box holds the eyeball art,
 * two pupils and the lid picture, alongside four hidden blink frames and two timers. instellen
 * derives the pupils' rest spots and range from twip geometry and reads the screen size. volgen
 * shifts both pupils by one offset scaled from the pointer's place on the screen. knipperen steps
 * the lids through frames 0 to 3 and back.
 */
#include "frame/Ogen.h"
#include "frame/art/FrameArt.h"

#include "platform/core/Services.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

using namespace platform;

namespace frame {
namespace {

const QColor rood(0xFF, 0x00, 0x00);

} // namespace

Ogen::Ogen(Window& venster, Plaats plaats, bool pupillenBoven) : venster_(venster)
{
    auto& doos = venster.add<PictureBox>("Picture1").place(plaats.x, plaats.y, 1455, 735).backColor(rood);
    doos.setImage(art::oogbollen());
    doos.setEnabled(false); // clicks on the eyes do nothing

    // With pupillenBoven, the lids are added first so the pupils lie over them.
    auto pupillen = [&] {
        venster.addTo<Picture>(doos, "Pupil", 0).place(120, 240, 375, 375).stretch().setImage(art::pupil());
        venster.addTo<Picture>(doos, "Pupil", 1).place(840, 240, 375, 375).stretch().setImage(art::pupil());
    };
    auto leden = [&] {
        venster.addTo<Picture>(doos, "imgOgen").place(0, 0, 1455, 735).stretch().setImage(art::oogleden(0));
    };
    // A later control lies over an earlier one.
    if (pupillenBoven) {
        leden();
        pupillen();
    } else {
        pupillen();
        leden();
    }
    // Hidden sources for the blink: knipperen copies frame k's image into imgOgen.
    for (int k = 0; k < 4; ++k)
        venster.add<Picture>("Image1", k).place(plaats.x, plaats.y, 1455, 735).stretch().hidden()
            .setImage(art::oogleden(k));

    auto& volg = venster.addTimer("tmrOgen1", 100, true);
    volg.onTimer = [this] { volgen(); };
    // The timer can consult stil to tell whether a tick would change anything.
    volg.quiet = [this] { return stil(); };
    venster.addTimer("tmrOgen2", 3000, true).onTimer = [this] { knipperen(); };
}

void Ogen::instellen()
{
    const QRect leden = twipsOf(*venster_.control("imgOgen"));
    const QRect pupil0 = twipsOf(*venster_.control("Pupil", 0));
    const QRect pupil1 = twipsOf(*venster_.control("Pupil", 1));
    // With the lids at 0,0 and 1455 wide and 375-square pupils as built: PupilX[0] = 0 − 187.5 +
    // 280 = 92.5, PupilX[1] = 727.5 − 187.5 + 220 = 760, PupilY = 62.5, and Bereik = 227.5.
    PupilX[0] = leden.x() - pupil0.width() / 2.0f + 250 + 30;
    PupilX[1] = leden.width() / 2.0f + leden.x() - pupil1.width() / 2.0f + 250 - 30;
    PupilY = leden.y() - pupil0.height() / 2.0f + 250;
    Bereik = leden.width() / 2.0f - 500;
    const QScreen* scherm = QGuiApplication::primaryScreen();
    // Without a primary screen, 1024 by 768 is assumed.
    const QSize grootte = scherm ? scherm->geometry().size() : QSize(1024, 768);
    SchermBreedte = grootte.width();
    SchermHoogte = grootte.height();
    Richting = 1;
    pupil_[0] = venster_.control("Pupil", 0);
    pupil_[1] = venster_.control("Pupil", 1);
    gevolgd_ = false;
}

void Ogen::volgen()
{
    const QPoint muis = services().cursor().position();
    // The pointer where it was: the pupils already stand where they belong,
    // and the loop runs what is pending as soon as this tick is done.
    if (gevolgd_ && muis == muis_)
        return;
    // A null pupil means instellen has not yet run, so the tick runs it itself.
    if (!pupil_[0])
        instellen();
    gevolgd_ = true;
    muis_ = muis;
    // Pointer x 512 on a 1024-wide screen with Bereik 227.5 gives dx 113.75, so the left pupil
    // moves to round(206.25) = 206. A zero size leaves the offset at 0.
    const float dx = SchermBreedte > 0 ? Bereik * muis.x() / SchermBreedte : 0;
    const float dy = SchermHoogte > 0 ? Bereik * muis.y() / SchermHoogte : 0;
    const int top = int(std::lround(dy + PupilY));
    moveTwips(*pupil_[0], int(std::lround(dx + PupilX[0])), top);
    moveTwips(*pupil_[1], int(std::lround(dx + PupilX[1])), top);
    DoEvents();
}

bool Ogen::stil() const
{
    const CursorSource& cursor = services().cursor();
    return gevolgd_ && cursor.tracked() && cursor.position() == muis_;
}

void Ogen::knipperen()
{
    // Richting flips at either end, giving frames 0,1,2,3,2,1,0. From frame 0 the wait is 3000 ms
    // and then five steps of 100 ms, so one blink cycle takes 3.5 s. Richting is 0 until instellen
    // sets it to 1.
    if (OogBeeld + Richting < 0 || OogBeeld + Richting > 3)
        Richting = short(-Richting);
    OogBeeld = short(OogBeeld + Richting);
    venster_.control<Picture>("imgOgen").setImage(venster_.control<Picture>("Image1", OogBeeld).image());
    venster_.timer("tmrOgen2")->setInterval(OogBeeld == 0 ? 3000 : 100);
}

} // namespace frame
