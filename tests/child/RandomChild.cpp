// A child at the keyboard and the mouse who does anything at all: clicks on
// whatever shows and on empty spots, double- and triple-clicks, types, drags, hovers,
// presses Alt+F4, waits, answers every message box. After every step the
// program must still look right to that child.
//
//   RANDOM_CHILD_SEEDS=1-8 RANDOM_CHILD_STEPS=500 RandomChild
//
// A failing run names its seed and step; the same seed replays it.
#include "tests/support/Harness.h"

#include "platform/core/Controls.h"
#include "platform/core/Timer.h"
#include "platform/core/Twips.h"

#include <QLineEdit>
#include <QWidget>
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <gtest/gtest.h>

// Under the address sanitizer, a crash reports where the run was.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
// Defined only under the address sanitizer; it gates both meldWaar and its registration in the
// test, so other builds never touch the sanitizer interface.
#define TALLIMORE_SANITIZER_CALLBACK 1
#endif

using harness::Program;
using platform::Window;

namespace {

// Where the run is, for the report of a crash.
quint64 huidigZaad = 0;
// These two globals, huidigZaad and huidigeStap, are written by the test's seed loop and by
// speel's step loop. They are read by meldWaar, which as a death callback takes no arguments.
long long huidigeStap = 0;

#ifdef TALLIMORE_SANITIZER_CALLBACK
// Writes straight to stderr because a sanitizer death ends the process outside any gtest assertion
// or trace.
void meldWaar() { std::fprintf(stderr, "\nRandomChild: seed %llu, step %lld\n", huidigZaad, huidigeStap); }
#endif

// "a-b" or "a": the seeds to run.
std::pair<quint64, quint64> zaden()
{
    // With the variable unset the seeds are 1 to 4.
    const QString tekst = qEnvironmentVariable("RANDOM_CHILD_SEEDS", QStringLiteral("1-4"));
    // "3-7" gives 3 and 7 and "5" gives 5 and 5; text that is not a number reads as 0, and
    // anything after a second dash is ignored.
    const QStringList delen = tekst.split(u'-');
    const quint64 van = delen.value(0).toULongLong();
    return {van, delen.size() > 1 ? delen[1].toULongLong() : van};
}

// Reads RANDOM_CHILD_STEPS, the number of steps each seed plays.
long long stappen()
{
    // qEnvironmentVariableIntValue gives 0 when the variable is unset or not a number, so that,
    // zero and negatives all fall back to 400.
    const int n = qEnvironmentVariableIntValue("RANDOM_CHILD_STEPS");
    return n > 0 ? n : 400;
}

// The windows the test expects some seed to put in front; those absent from every seed's gezien()
// are reported as never seen.
const QStringList alleVensters = {
    "frmIntro", "frmMenu", "frmGebruik", "frmScore", "frmEinde", "frmRekenapparaat", "frmRekenapparaat2",
    "frmTallimore1", "frmTallimore2", "frmTallimore3", "frmTallimore4", "frmTallimore5",
    "frmTallimore6", "frmTallimore7", "frmTallimore8", "frmTallimore9",
};

// Exercise windows are told apart by this name prefix alone.
bool isOefenvenster(const QString& naam) { return naam.startsWith(QLatin1String("frmTallimore")); }

// A whole number of at least 0, or nothing.
std::optional<long long> aantal(const QString& tekst)
{
    bool ok = false;
    const long long n = tekst.toLongLong(&ok);
    // Only text that writes back identically through QString::number counts: "12" gives 12, while
    // "007", "+5", " 5" and "-1" give nothing.
    return ok && n >= 0 && tekst == QString::number(n) ? std::optional(n) : std::nullopt;
}

QString tekstVan(const Window& w, const char* naam)
{
    // A missing control and a control without text both give an empty string, which aantal then
    // rejects.
    QWidget* c = w.control(QString::fromLatin1(naam));
    return c && platform::hasText(*c) ? platform::textOf(*c) : QString();
}

// The right and wrong counts of an exercise window, by the names its score
// labels carry.
struct Score {
    // Raw label texts: procent comes from lblNiveau, aantal from txtAantalOefn and lengte from
    // lblScore2.
    QString juist, fout, procent, aantal, lengte;
};

std::optional<Score> scoreVan(const Window& w)
{
    // The two label-naming schemes are tried in order and the first with both labels present wins;
    // a window with neither gives nullopt and is skipped by every check.
    for (auto [juist, fout] : {std::pair{"lblScoreJuist", "lblScoreFout"}, std::pair{"lblJuist", "lblFout"}}) {
        if (w.control(QString::fromLatin1(juist)) && w.control(QString::fromLatin1(fout)))
            return Score{tekstVan(w, juist), tekstVan(w, fout), tekstVan(w, "lblNiveau"), tekstVan(w, "txtAantalOefn"),
                         tekstVan(w, "lblScore2")};
    }
    return std::nullopt;
}

long long beantwoord(const Window& w)
{
    const auto s = scoreVan(w);
    if (!s)
        return 0;
    // Unreadable counts add 0 here, so this only records a baseline; controleer does the real
    // parsing.
    return aantal(s->juist).value_or(0) + aantal(s->fout).value_or(0);
}

QString procentVan(long long juist, long long fout)
{
    // Integer division truncates: 2 right and 1 wrong give 200/3 = 66, and no answers give "0".
    return QString::number(juist + fout == 0 ? 0 : 100 * juist / (juist + fout));
}

bool aftellenLoopt()
{
    // Any window with an enabled tmrTijd of positive interval counts, since a running countdown
    // can record an answer without the child doing anything.
    for (Window* w : platform::Windows::all()) {
        const platform::Timer* t = w->timer(QStringLiteral("tmrTijd"));
        if (t && t->isEnabled() && t->interval() > 0)
            return true;
    }
    return false;
}

// Buttons that move the series on without judging anything.
bool isSerieknop(const QWidget& c)
{
    // Only platform::Button qualifies; the caption must match one of these exactly, case included.
    const auto* knop = dynamic_cast<const platform::Button*>(&c);
    if (knop == nullptr)
        return false;
    static const QStringList captions = {"Volgende", "Starten", "Opnieuw", "Verder", "Sluiten"};
    return captions.contains(knop->caption());
}

// What a press on this control cannot answer: the window itself, pictures and
// labels (icons, fruits, the score), frames, text boxes (a click only puts the
// cursor there), the settings' options and the series buttons.
bool antwoordtNiet(const QWidget& c)
{
    // A control counts as able to answer unless one of these tests excludes it.
    return dynamic_cast<const Window*>(&c) != nullptr || !platform::isWindowedControl(c) || qobject_cast<const QGroupBox*>(&c)
           || qobject_cast<const QLineEdit*>(&c) || qobject_cast<const QRadioButton*>(&c)
           || qobject_cast<const QCheckBox*>(&c) || isSerieknop(c);
}

// Plays one seed: it restarts the program whenever it ends, takes a random step, then checks what
// the child can see.
class Kind {
public:
    // Every random choice, including the program's own seed in begin, is drawn from this one
    // engine, so a seed replays the whole run.
    explicit Kind(quint64 zaad) : kans_(zaad) {}

    void speel(long long aantalStappen)
    {
        // The loop also stops at a fatal failure, which an ASSERT in controleer raises.
        for (huidigeStap = 1; huidigeStap <= aantalStappen && !::testing::Test::HasFatalFailure(); ++huidigeStap) {
            SCOPED_TRACE(testing::Message() << "seed " << huidigZaad << ", step " << huidigeStap << ": " << actie_.toStdString());
            // A new program starts on the first step and after any ending, such as the end
            // question or Alt+F4 on the last window.
            if (!programma_ || programma_->ended())
                begin();
            stap();
            if (spoor_)
                std::fprintf(stderr, "%lld: %s | %s\n", huidigeStap, qPrintable(actie_), qPrintable(toestand()));
            controleer();
            // HasFailure includes non-fatal EXPECTs, so the first failing step prints up to the
            // last 25 actions and ends this seed.
            if (::testing::Test::HasFailure()) {
                std::fprintf(stderr, "RandomChild: seed %llu failed at step %lld (%s)\nlast steps:\n%s\n", huidigZaad,
                             huidigeStap, qPrintable(actie_), qPrintable(geschiedenis_.join('\n')));
                return;
            }
        }
    }

    // Kept over restarts, since begin does not clear gezien_.
    const std::set<QString>& gezien() const { return gezien_; }

private:
    // For RANDOM_CHILD_TRACE: the timers that run and the counts, per window.
    QString toestand() const
    {
        QStringList uit;
        for (Window* w : platform::Windows::all()) {
            QStringList lopend;
            for (platform::Timer* t : w->findChildren<platform::Timer*>())
                if (t->isEnabled() && t->interval() > 0)
                    lopend << t->objectName();
            const auto s = scoreVan(*w);
            const QWidget* focus = w->focusWidget();
            // Markers fill in argument order, so the focus (%5) is printed before the score (%4),
            // e.g. "frmTallimore3* [tmrTijd] focus txtAntwoord 3/1 75 #10".
            uit << QStringLiteral("%1%2 [%3] focus %5%4")
                       .arg(w->name(), w->isVisible() ? "*" : "", lopend.join(','),
                            s ? QStringLiteral(" %1/%2 %3 #%4").arg(s->juist, s->fout, s->procent, s->aantal) : "",
                            focus ? beschrijf(*focus) + (focus->isEnabled() ? "" : "(off)") : "-");
        }
        return uit.join("; ");
    }

    // --- chance ----------------------------------------------------------------
    int getal(int van, int tot) { return std::uniform_int_distribution<int>(van, tot)(kans_); }
    // True with probability p.
    bool kans(double p) { return std::uniform_real_distribution<double>(0, 1)(kans_) < p; }
    template <class T>
    const T& een(const std::vector<T>& v) { return v[size_t(getal(0, int(v.size()) - 1))]; }

    // --- the program -------------------------------------------------------------
    void begin()
    {
        // Resetting first destroys the old program before the new one is built, so two programs'
        // windows never exist together.
        programma_.reset();
        programma_ = std::make_unique<Program>();
        // The program's own chance takes the next draw from the child's engine, which keeps the
        // replay exact.
        programma_->chance().seed(kans_());
        // The callback captures this; Kind owns the program, so it outlives every box.
        programma_->boxes().whileOpen = [this](const harness::MessageRequest& r) { onderBericht(r); };
        // Per-program memory is cleared; gezien_ and geschiedenis_ run on over restarts.
        procenten_.clear();
        selecties_.clear();
        langste_.clear();
    }

    void onderBericht(const harness::MessageRequest& r)
    {
        // The child reads, or waits: time goes on under the box.
        if (berichtDiepte_ == 0 && kans(0.3)) {
            ++berichtDiepte_;
            tijd(getal(1, 3000));
            --berichtDiepte_;
        }
        // Only Yes/No boxes get an answer here, at even odds.
        if (r.buttons == platform::Buttons::YesNo)
            programma_->boxes().answer(kans(0.5) ? harness::Answer::Yes : harness::Answer::No);
    }

    // Time goes on a second at a time: a countdown that a timer starts on the
    // way (the next question one second after an answer) is seen running.
    void tijd(int ms)
    {
        // At most 1000 ms per chunk: 2500 ms runs as 1000, 1000, 500, with a countdown check
        // before each chunk and an early stop once the program has ended.
        for (int stuk; ms > 0 && !programma_->ended(); ms -= stuk) {
            stuk = std::min(ms, 1000);
            if (aftellenLoopt())
                aftellenGelopen_ = true;
            programma_->advance(stuk);
        }
    }

    // Visible windows not being closed, in Windows::all() order; stap acts on the first of them.
    std::vector<Window*> voorop() const
    {
        std::vector<Window*> shown;
        for (Window* w : platform::Windows::all())
            if (w->isVisible() && !w->isClosing())
                shown.push_back(w);
        return shown;
    }

    // Everything a child can point at in the window.
    std::vector<QWidget*> bedieningen(Window& w) const
    {
        std::vector<QWidget*> uit;
        for (QWidget* c : w.findChildren<QWidget*>()) {
            // Unnamed widgets, hidden, disabled or empty-sized ones, shapes and lines are left
            // out, so only named, reachable controls are picked.
            if (!c->objectName().isEmpty() && c->isVisibleTo(&w) && c->isEnabled() && c->width() > 0
                && c->height() > 0 && dynamic_cast<platform::Shape*>(c) == nullptr
                && dynamic_cast<platform::Line*>(c) == nullptr)
                uit.push_back(c);
        }
        return uit;
    }

    QPoint ergensIn(Window& w, QWidget* c)
    {
        // With no control the whole window is the target; the rect is in window coordinates and
        // right()/bottom() are inclusive, so the point always falls inside.
        const QRect r = c ? QRect(c->mapTo(&w, QPoint(0, 0)), c->size()) : w.rect();
        return QPoint(getal(r.left(), r.right()), getal(r.top(), r.bottom()));
    }

    QPoint inTwips(QPoint pixels) const
    {
        // The program's hover and click calls take twips; the QWidget side works in pixels.
        return QPoint(platform::toTwips(pixels.x()), platform::toTwips(pixels.y()));
    }

    QString beschrijf(const QWidget& c) const
    {
        // Control-array members show their index, e.g. "imgOefening(3)"; an unnamed widget shows
        // as "(window)".
        const int index = platform::controlIndex(c);
        QString s = c.objectName().isEmpty() ? QStringLiteral("(window)") : c.objectName();
        if (index >= 0)
            s += QStringLiteral("(%1)").arg(index);
        return s;
    }

    // --- one step ------------------------------------------------------------------
    void stap()
    {
        const std::vector<Window*> voor = voorop();
        // With nothing in front, as between windows, the child just waits.
        if (voor.empty()) {
            actie_ = QStringLiteral("wait 500");
            tijd(500);
            return;
        }
        Window& w = *voor.front();
        const QString naam = w.name();
        gezien_.insert(naam);
        // Before the action: each exercise window's answered count, whether a countdown runs,
        // flags only this step's action may set, and the box count, so controleer sees only new
        // boxes.
        voorStap_.clear();
        for (Window* v : platform::Windows::all())
            if (isOefenvenster(v->name()))
                voorStap_[v->name()] = beantwoord(*v);
        aftellenGelopen_ = aftellenLoopt();
        raaktAntwoord_ = false;
        eindvraagMag_ = false;
        selectieMag_ = false;
        berichtenVoor_ = programma_->boxes().shown().size();

        // Draws: 30% single-clicks a control, 2% multi-clicks one, 6% clicks anywhere, 16% keys,
        // 4% drags, 8% hovers, 1% Alt+F4, 5% exits and 28% waits.
        const int soort = getal(0, 99);
        // For 30 to 33 the coin decides; a losing coin falls through to the next branch, a click
        // anywhere.
        if (soort < 30 || (soort < 34 && kans(0.5))) {
            klik(w, een(bedieningen(w)), soort < 30 ? 1 : kans(0.7) ? 2 : 3);
        } else if (soort < 38) {
            // Single, double or triple at 70%, 21% and 9%.
            klik(w, nullptr, kans(0.7) ? 1 : kans(0.7) ? 2 : 3);
        } else if (soort < 54) {
            toets(w);
        } else if (soort < 58) {
            sleep(w);
        } else if (soort < 66) {
            const QPoint p = ergensIn(w, nullptr);
            actie_ = QStringLiteral("%1: hover at %2,%3").arg(naam).arg(p.x()).arg(p.y());
            // The cursor goes in global pixels, the hover in twips.
            programma_->setCursor(w.mapToGlobal(p));
            programma_->hoverWindow(naam, inTwips(p));
        } else if (soort < 67) {
            actie_ = naam + QStringLiteral(": Alt+F4");
            programma_->altF4(naam);
        } else if (soort < 72) {
            weg(w);
        } else {
            // Waits run 1 to 300 ms half the time, up to 2000 ms 35% of the time and up to 8000 ms
            // otherwise.
            const int ms = kans(0.5) ? getal(1, 300) : kans(0.7) ? getal(300, 2000) : getal(2000, 8000);
            actie_ = QStringLiteral("wait %1 ms").arg(ms);
            tijd(ms);
        }
        geschiedenis_ << QStringLiteral("%1: %2").arg(huidigeStap).arg(actie_);
        // Only the last 25 actions are kept for the failure report.
        if (geschiedenis_.size() > 25)
            geschiedenis_.removeFirst();
    }

    void klik(Window& w, QWidget* op, int keer)
    {
        const QPoint p = ergensIn(w, op);
        // The click is judged by what is really on top at that point, so a control hidden under
        // another counts as a hit on the cover; no child means the window.
        QWidget* boven = w.childAt(p);
        const QWidget& geraakt = boven ? *boven : static_cast<QWidget&>(w);
        raaktAntwoord_ = !antwoordtNiet(geraakt);
        // Only the menu's door asks the end question.
        eindvraagMag_ = w.name() == "frmMenu" && geraakt.objectName() == "imgSluiten";
        // A double click chooses a word in a box, a triple click all of it
        // (Qt counts a click soon after a double click as the third).
        selectieMag_ = qobject_cast<const QLineEdit*>(&geraakt) != nullptr;
        // Indexed by the click count, 1 to 3.
        static const char* const soorten[] = {"", "click", "double click", "triple click"};
        actie_ = QStringLiteral("%1: %2 on %3 at %4,%5")
                     .arg(w.name(), soorten[keer], beschrijf(geraakt))
                     .arg(p.x())
                     .arg(p.y());
        programma_->multiClickWindow(w.name(), inTwips(p), keer);
    }

    void toets(Window& w)
    {
        raaktAntwoord_ = true; // Enter presses whatever default button there is
        static const std::vector<int> toetsen = {Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Left, Qt::Key_Right,
                                                 Qt::Key_Up,     Qt::Key_Down,      Qt::Key_Tab,  Qt::Key_Escape,
                                                 Qt::Key_Space,  Qt::Key_Delete};
        // Used only to name the focused control in the report.
        const QString focus = programma_->focusedName(w.name());
        if (kans(0.6)) {
            // 40 of the 51 characters are digits, so typed answers are mostly numbers.
            static const QString tekens = QStringLiteral("0123456789012345678901234567890123456789abcxyz-+,.;");
            QString tekst;
            // Types 1 to 3 characters.
            for (int i = getal(1, 3); i > 0; --i)
                tekst += tekens.at(getal(0, int(tekens.size()) - 1));
            actie_ = QStringLiteral("%1: type \"%2\" into %3").arg(w.name(), tekst, focus);
            programma_->typeFocused(w.name(), tekst);
        } else {
            const int k = een(toetsen);
            // Tabbing into a box selects its text, as does an arrow key that
            // moves on from a button as Tab does.
            selectieMag_ = k == Qt::Key_Tab || (k >= Qt::Key_Left && k <= Qt::Key_Down);
            actie_ = QStringLiteral("%1: key %2 into %3").arg(w.name()).arg(k, 0, 16).arg(focus);
            programma_->pressKey(w.name(), k);
        }
    }

    void sleep(Window& w)
    {
        std::vector<platform::Button*> bronnen;
        std::vector<platform::Label*> doelen;
        for (QWidget* c : bedieningen(w)) {
            // Draggable buttons are the sources and labels that take drops are the targets.
            if (auto* b = dynamic_cast<platform::Button*>(c); b && b->isDraggable())
                bronnen.push_back(b);
            if (auto* l = dynamic_cast<platform::Label*>(c); l && l->takesDrops())
                doelen.push_back(l);
        }
        // Without a source and a target, the step becomes a single click anywhere.
        if (bronnen.empty() || doelen.empty()) {
            klik(w, nullptr, 1);
            return;
        }
        raaktAntwoord_ = true;
        platform::Button& bron = *een(bronnen);
        platform::Label& doel = *een(doelen);
        actie_ = QStringLiteral("%1: drag %2 onto %3").arg(w.name(), beschrijf(bron), beschrijf(doel));
        // The index tells apart array members that share a name.
        programma_->drop(w.name(), bron.objectName(), platform::controlIndex(bron), doel.objectName(),
                         platform::controlIndex(doel));
    }

    // The way out of a window, now and then, so that the child sees them all:
    // first towards the windows it has not seen yet.
    void weg(Window& w)
    {
        // Seen means seen at any time during this seed, over restarts.
        const auto nietGezien = [this](const QString& naam) { return gezien_.count(naam) == 0; };
        std::vector<std::pair<QString, bool>> uitgangen; // control, leads somewhere new
        if (w.name() == "frmMenu") {
            bool allesGezien = true;
            for (int n = 1; n <= 9; ++n) {
                const bool nieuw = nietGezien(QStringLiteral("frmTallimore%1").arg(n));
                allesGezien = allesGezien && !nieuw;
                uitgangen.push_back({QStringLiteral("imgOefening%1").arg(n), nieuw});
            }
            uitgangen.push_back({"imgInfo", nietGezien("frmGebruik")});
            // The door counts as new only once all nine exercises are seen and frmEinde is not, so
            // the end comes last.
            uitgangen.push_back({"imgSluiten", allesGezien && nietGezien("frmEinde")});
        } else {
            // Window 1 opens the first calculator, the others the second.
            const bool rekenen = nietGezien(w.name() == "frmTallimore1" ? "frmRekenapparaat" : "frmRekenapparaat2");
            // Settings and help never count as new; after its calculator is seen, closing is
            // preferred.
            uitgangen = {{"imgRekenen", rekenen}, {"imgSluiten", !rekenen}, {"cmdSluiten", true},
                         {"cmdSluit", true}, {"imgInstellen", false}, {"imgHelp", false}};
        }
        std::vector<QWidget*> er, nieuw;
        for (const auto& [naam, leidtVerder] : uitgangen) {
            QWidget* c = w.control(naam);
            // Only exits that are present, visible and enabled; new ones are preferred, and with
            // none the child clicks anywhere.
            if (c && c->isVisibleTo(&w) && c->isEnabled()) {
                er.push_back(c);
                if (leidtVerder)
                    nieuw.push_back(c);
            }
        }
        if (er.empty())
            klik(w, nullptr, 1);
        else
            klik(w, een(nieuw.empty() ? er : nieuw), 1);
    }

    // --- what the child could see go wrong ---------------------------------------
    void controleer()
    {
        const auto& berichten = programma_->boxes().shown();
        // std::min keeps the start inside the list if it has fewer entries than counted before.
        for (size_t i = std::min(berichtenVoor_, berichten.size()); i < berichten.size(); ++i)
            EXPECT_TRUE(eindvraagMag_ || berichten[i].text != "Wil je de scores zien ?")
                << "the end question came up without a click on the menu's door: " << actie_.toStdString();
        // With the program ended there is nothing on screen to check; the next step starts a new
        // one.
        if (programma_->ended())
            return;
        selectiesNagaan();
        const std::vector<Window*> voor = voorop();
        // Exactly one window must be in front after every step.
        EXPECT_EQ(voor.size(), 1u) << "windows on screen: " << [&] {
            QStringList n;
            for (Window* w : voor)
                n << w->name();
            return n.join(", ").toStdString();
        }();
        for (Window* w : platform::Windows::all()) {
            const QString naam = w->name();
            if (!isOefenvenster(naam) || w->isClosing())
                continue;
            const auto s = scoreVan(*w);
            if (!s)
                continue;
            const auto juist = aantal(s->juist), fout = aantal(s->fout);
            // An ASSERT returns from controleer, and speel's loop then stops at the fatal failure.
            ASSERT_TRUE(juist && fout) << naam.toStdString() << " counts \"" << s->juist.toStdString() << "\" right, \""
                                       << s->fout.toStdString() << "\" wrong";
            // The percentage follows the counts, in some windows one step
            // later: it shows what some earlier pair of counts gave.
            std::set<QString>& procenten = procenten_[naam];
            // Every percentage any pair of counts gave during this program is kept: 1/0 then 1/1
            // give {"100", "50"}, so a label still showing 100 passes.
            procenten.insert(procentVan(*juist, *fout));
            QString procent = s->procent;
            // "75 %" compares as "75".
            procent.remove(u'%');
            procent = procent.trimmed();
            EXPECT_TRUE(procenten.count(procent) > 0)
                << naam.toStdString() << " shows " << s->procent.toStdString() << " for " << *juist << " right and "
                << *fout << " wrong";
            // Windows whose names end in 1 or 4, and those with no count, skip the series-length
            // check.
            if (!s->aantal.isEmpty() && !naam.endsWith('1') && !naam.endsWith('4')) {
                const auto gemaakt = aantal(s->aantal);
                const auto lengte = aantal(s->lengte);
                ASSERT_TRUE(gemaakt && lengte) << naam.toStdString() << " count \"" << s->aantal.toStdString()
                                               << "\" of \"" << s->lengte.toStdString() << "\"";
                long long& langste = langste_[naam];
                // The longest length seen so far, plus one: a length of 10 allows a count of 11.
                langste = std::max(langste, *lengte);
                EXPECT_LE(*gemaakt, langste + 1) << naam.toStdString() << ": the series runs past its length";
            }
            const auto vorig = voorStap_.find(naam);
            const long long nu = *juist + *fout;
            // A rise in the answered count needs a step that could answer, or a countdown running
            // before or during the step; a fall is not checked.
            if (vorig != voorStap_.end() && nu > vorig->second) {
                EXPECT_TRUE(raaktAntwoord_ || aftellenGelopen_)
                    << naam.toStdString() << " counted " << nu - vorig->second
                    << " answer(s) in a step that gave none: " << actie_.toStdString();
            }
        }
    }

    // A text the child sees selected was selected by the child: by Tab, or a
    // double or triple click in that box.
    void selectiesNagaan()
    {
        std::map<const QLineEdit*, QString> nu;
        for (Window* w : platform::Windows::all()) {
            for (QLineEdit* vak : w->findChildren<QLineEdit*>()) {
                const QString gekozen = vak->selectedText();
                if (gekozen.isEmpty())
                    continue;
                nu[vak] = gekozen;
                const auto vorig = selecties_.find(vak);
                // New means the box had no selection last step, or a different one.
                const bool nieuw = vorig == selecties_.end() || vorig->second != gekozen;
                EXPECT_TRUE(!nieuw || selectieMag_ || !vak->isVisible())
                    << beschrijf(*vak).toStdString() << " on " << w->name().toStdString() << " shows \""
                    << gekozen.toStdString() << "\" selected after " << actie_.toStdString();
            }
        }
        // A selection that stays is not new next step; one that disappears is forgotten.
        selecties_ = std::move(nu);
    }

    std::mt19937_64 kans_;
    std::unique_ptr<Program> programma_;
    // Answered counts per exercise window taken at the start of the step.
    std::map<QString, long long> voorStap_;
    std::map<QString, std::set<QString>> procenten_;
    std::map<QString, long long> langste_;
    std::set<QString> gezien_;
    QStringList geschiedenis_;
    QString actie_;
    // Any nonzero integer in RANDOM_CHILD_TRACE prints every step's action and state.
    const bool spoor_ = qEnvironmentVariableIntValue("RANDOM_CHILD_TRACE") != 0;
    bool raaktAntwoord_ = false;
    bool eindvraagMag_ = false;
    bool selectieMag_ = false;
    // Number of boxes shown before the step, so only the step's own boxes are checked.
    size_t berichtenVoor_ = 0;
    std::map<const QLineEdit*, QString> selecties_;
    bool aftellenGelopen_ = false;
    // Nesting depth of onderBericht's waits.
    int berichtDiepte_ = 0;
};

} // namespace

TEST(RandomChild, NothingAChildDoesBreaksTheProgram)
{
#ifdef TALLIMORE_SANITIZER_CALLBACK
    // Registered once; on a sanitizer death meldWaar prints the seed and step.
    __sanitizer_set_death_callback(meldWaar);
#endif
    const auto [van, tot] = zaden();
    std::set<QString> gezien;
    // Seeds stop at the first one with a failure.
    for (quint64 zaad = van; zaad <= tot && !HasFailure(); ++zaad) {
        huidigZaad = zaad;
        // A fresh Kind per seed, so each seed replays on its own.
        Kind kind(zaad);
        kind.speel(stappen());
        gezien.insert(kind.gezien().begin(), kind.gezien().end());
    }
    QStringList nooit;
    for (const QString& w : alleVensters)
        if (!gezien.count(w))
            nooit << w;
    std::fprintf(stderr, "RandomChild: seeds %llu-%llu, %lld steps each; windows never seen: %s\n", van, tot,
                 stappen(), nooit.isEmpty() ? "none" : qPrintable(nooit.join(' ')));
    // A run that long goes everywhere: a window it cannot reach is a fault.
    if (stappen() * qint64(tot - van + 1) >= 3000 && !HasFailure()) {
        EXPECT_TRUE(nooit.isEmpty()) << "never seen: " << nooit.join(' ').toStdString();
    }
}
