/*
 * Builds the score board in design units: header labels, a ruled grid, and, for each row of the
 * shared score table, a caption and centred text cells named after that table. Results written
 * elsewhere find their cells by those names. load fills in the dog picture, and the close button
 * opens frmEinde before closing this window.
 */
#include "shell/FrmScore.h"
#include "drawing/Kleuren.h"
#include "shell/ScoreRow.h"

#include "platform/core/Folders.h"

using namespace platform;

namespace shell {
namespace {

// The grid: value columns from x 5160 to 11760, caption column from 2520.
constexpr int rasterBoven = 840;
// The row rules fall every 600 from 1440 to 6840 inclusive, which gives ten lines around nine
// rows, one per exercise; the row tops from scoreRijBoven sit 120 below each rule.
constexpr int rijenBoven = 1440;
constexpr int rasterOnder = 6840;
constexpr int rijHoogte = 600;
constexpr int kolomLinks = 2520;
constexpr int waardenLinks = 5160;
constexpr int rasterRechts = 11760;
// The first and last entries equal waardenLinks and rasterRechts, so the two outer verticals of
// the value block are among these five.
constexpr int kolommen[] = {5160, 6480, 7800, 9360, 11760};
} // namespace

FrmScore::FrmScore() : Window(naam)
{
    setCaption("   DE TALLIMORE - SCOREBORD");
    setDesignSize(15630, 12345);
    setBackColor(kleur::perzik);

    add<Label>("Label14").transparent().place(360, 240, 6015, 495).arial(18, true).foreColor(kleur::donkerblauw)
        .caption("Je behaalde deze resultaten :");
    imgMenu2 = &add<Picture>("imgMenu2").place(120, 2880, 2340, 4035).stretch();

    add<Label>("Label10").transparent().centred().place(5280, 960, 1095, 495).arial(18, true).foreColor(kleur::marine)
        .caption("JUIST");
    add<Label>("Label11").transparent().centred().place(6600, 960, 1095, 495).arial(18, true).foreColor(kleur::marine)
        .caption("FOUT");
    add<Label>("Label12").transparent().place(7920, 960, 1455, 495).arial(18, true).foreColor(kleur::marine)
        .caption("NIVEAU");
    add<Label>("Label13").transparent().place(9480, 960, 2175, 495).arial(18, true).foreColor(kleur::marine)
        .caption("RESULTAAT");

    int lijn = 1;
    // The post-increment gives each line its own name: Line1 is the header top, Line2 to Line11
    // are the row rules, Line12 is the left edge of the caption column and Line13 to Line17 are
    // the column edges.
    auto lijnNaam = [&lijn] { return QStringLiteral("Line%1").arg(lijn++); };
    // This rule spans only the value columns, so the header labels are boxed while the caption
    // column starts at the first row rule.
    add<Line>(lijnNaam()).from(waardenLinks, rasterBoven, rasterRechts, rasterBoven).pen(kleur::marine, 3);
    for (int y = rijenBoven; y <= rasterOnder; y += rijHoogte)
        add<Line>(lijnNaam()).from(kolomLinks, y, rasterRechts, y).pen(kleur::marine, 3);
    add<Line>(lijnNaam()).from(kolomLinks, rijenBoven, kolomLinks, rasterOnder).pen(kleur::marine, 3);
    for (int x : kolommen)
        add<Line>(lijnNaam()).from(x, rasterBoven, x, rasterOnder).pen(kleur::marine, 3);

    // Each cell starts as "-" and keeps it until schrijfScoreRij writes that row.
    const auto cel = [this](const char* celNaam, int links, int boven, int breedte) {
        add<TextBox>(QString::fromLatin1(celNaam)).noBorder().centred().place(links, boven, breedte, 405)
            .arial(20.25, true).foreColor(kleur::kastanje).backColor(kleur::perzik).value("-");
    };
    for (int rij = 0; rij < int(scoreRijen().size()); ++rij) {
        const ScoreRow& r = scoreRijen()[rij];
        const int boven = scoreRijBoven(rij);
        // Row index 2 holds FIGUURTJES, the longest title, and gets the wider label.
        add<Label>(QStringLiteral("Label%1").arg(rij + 1)).transparent().place(2640, boven, rij == 2 ? 2415 : 1935, 495)
            .arial(18, true).foreColor(kleur::marine).caption(QString::fromLatin1(r.titel));
        cel(r.juist, 5520, boven, 615);
        cel(r.fout, 6840, boven, 615);
        // A row with no NIVEAU cell in the table gets no box there, which leaves that column blank
        // for it.
        if (r.niveau)
            cel(r.niveau, 8280, boven, 615);
        cel(r.resultaat, 9720, boven, 1695);
    }

    auto& cmdSluiten = add<Button>("cmdSluiten").place(5400, 7440, 1695, 720).arial(20.25).caption("Sluiten");
    cmdSluiten.onClick = [this] { cmdSluiten_Click(); };
    setDefaultButton(&cmdSluiten);
}

void FrmScore::load() { imgMenu2->load(programFile("Beeld", "hond.gif")); }

void FrmScore::cmdSluiten_Click()
{
    Windows::open("frmEinde");
    closeWindow();
}

} // namespace shell
