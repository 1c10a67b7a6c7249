/*
 * Runs the per-exercise countdown: three labels, the hidden on/off box txtTijd, and the one-second
 * timer tmrTijd, whose tick counts seconden_ down and calls tijdOm at zero. Each method that
 * switches the timer through aftellen() increments stappen_. The help pause and the calculator
 * record that number when they stop the countdown, and they restart it later only if no other step
 * has come between. In windows without a time limit, no controls are built, and every method first
 * checks bestaat().
 */
#include "frame/TimeLimit.h"

#include "drawing/Kleuren.h"

#include "platform/numbers/Numbers.h"

#include <utility>

using namespace platform;

namespace frame {

TimeLimit::TimeLimit(Window& venster, const Configuratie& c) : venster_(venster), rij_(c)
{
    if (!bestaat())
        return;
    // lblTijd3 and lblTijd2 sit 120 lower than the large red number lblTijd, which lies between
    // them.
    const Plaats p = c.tijdLabels;
    venster.add<Label>("lblTijd3").transparent().autoSize().at(p.x, p.y + 120).arial(18, true)
        .foreColor(kleur::donkerblauw).caption("je hebt nog");
    venster.add<Label>("lblTijd").transparent().autoSize().at(p.x + 2040, p.y).arial(24, true).foreColor(kleur::rood)
        .caption(QString::number(c.seconden));
    venster.add<Label>("lblTijd2").transparent().autoSize().at(p.x + 2700, p.y + 120).arial(18, true)
        .foreColor(kleur::donkerblauw).caption("seconden over");
    // txtTijd starts at "1", so the time limit is on until the settings turn it off.
    venster.add<TextBox>("txtTijd").place(0, 0, 495, 375).value("1").hidden();
    venster.addTimer("tmrTijd", 1000, false).onTimer = [this] { tik(); };
    seconden_ = c.seconden;
}

Timer& TimeLimit::timer() const { return *venster_.timer("tmrTijd"); }
Button& TimeLimit::verderKnop() const { return venster_.control<Button>("cmdPauze"); }

bool TimeLimit::aan() const
{
    // The text must read exactly as the number 1; any other text counts as off.
    return bestaat() && leesGetalStrikt(venster_.control<TextBox>("txtTijd").text()) == 1.0;
}

void TimeLimit::zetAan(bool aan) { venster_.control<TextBox>("txtTijd").setText(aan ? "1" : "0"); }

void TimeLimit::aftellen(bool aan)
{
    if (!bestaat())
        return;
    // Every switch, whether on or off, advances the step count that the pause and calculator
    // records compare against.
    ++stappen_;
    timer().setEnabled(aan);
}

void TimeLimit::aftellenAlsAan()
{
    if (aan())
        aftellen(true);
}

bool TimeLimit::loopt() const { return bestaat() && timer().isEnabled(); }

void TimeLimit::instellen()
{
    const bool aan = this->aan();
    // instellen switches the countdown through aftellen, so it counts as a step, and the three
    // labels follow the same setting.
    aftellen(aan);
    for (const char* naam : {"lblTijd", "lblTijd2", "lblTijd3"})
        venster_.control(naam)->setVisible(aan);
}

void TimeLimit::volleTijd()
{
    secondenVol();
    toonSeconden();
}

void TimeLimit::secondenVol() { seconden_ = rij_.seconden; }

void TimeLimit::toonSeconden() { venster_.control<Label>("lblTijd").caption(QString::number(seconden_)); }

void TimeLimit::toonVolleTijd()
{
    venster_.control<Label>("lblTijd").caption(QString::number(rij_.seconden));
    venster_.control<Label>("lblTijd2").caption("seconden over");
}

void TimeLimit::begin()
{
    volleTijd();
    venster_.control<Label>("lblTijd2").caption("seconden over");
}

void TimeLimit::tik()
{
    --seconden_;
    // For example, going from 2 to 1 shows "1 seconde over"; the next tick gives 0 and calls
    // tijdOm.
    venster_.control<Label>("lblTijd2").caption(seconden_ == 1 ? "seconde over" : "seconden over");
    toonSeconden();
    // Below zero, each further tick calls tijdOm again, for as long as the timer stays enabled.
    if (seconden_ > 0)
        return;
    if (tijdOm)
        tijdOm();
}

bool TimeLimit::pauzeert() const { return bestaat() && !verderKnop().isHidden(); }

void TimeLimit::hulpGevraagd()
{
    if (!bestaat())
        return;
    // Only the first help press of a pause records the state; a second press while "Verder" is
    // showing keeps the first record.
    if (!pauzeert()) {
        pauzeLiep_ = loopt();
        pauzeStap_ = stappen_;
        timer().setEnabled(false);
    }
    // Outside a series the countdown still stops, but no "Verder" button appears and the input
    // does not freeze.
    if (reeksLoopt()) {
        Button& knop = verderKnop();
        knop.setEnabled(true);
        knop.setVisible(true);
        if (bevriezen)
            bevriezen();
    }
}

void TimeLimit::verder()
{
    // An unset stilGehouden counts as not held.
    if (reeksLoopt() && !(stilGehouden && stilGehouden())) {
        if (vrijgeven)
            vrijgeven();
        // Only when no other step has switched the countdown since the pause began.
        if (pauzeLiep_ && stappen_ == pauzeStap_)
            timer().setEnabled(true);
    }
    // The button is hidden even when the settings hold the series still.
    Button& knop = verderKnop();
    knop.setEnabled(false);
    knop.setVisible(false);
}

void TimeLimit::rekenapparaatOpent()
{
    // The flag is cleared first, so a close that follows an opening outside a series restarts
    // nothing.
    rekenapparaatLiep_ = false;
    if (!bestaat() || !reeksLoopt())
        return;
    rekenapparaatLiep_ = loopt();
    rekenapparaatStap_ = stappen_;
    timer().setEnabled(false);
}

void TimeLimit::rekenapparaatSluit()
{
    // The countdown the opening stopped, whatever the time box says now: a
    // tick of it counts from the next series on.
    if (!bestaat() || !std::exchange(rekenapparaatLiep_, false))
        return;
    // A different step count means another step has switched the countdown since the opening, and
    // that step's choice stands.
    if (!reeksLoopt() || stappen_ != rekenapparaatStap_)
        return;
    if (pauzeert()) {
        // The pause holds it; "Verder" goes on with it.
        pauzeLiep_ = true;
        // The pause record is rewritten as if the countdown had been running when the pause began,
        // so "Verder" restarts it.
        pauzeStap_ = stappen_;
        return;
    }
    timer().setEnabled(true);
}

} // namespace frame
