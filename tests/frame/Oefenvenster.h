#pragma once
// An exercise window opened as a child opens it: start, menu, fruit N; and
// how each window's exercise is answered.
#include "exercises/figuurtjes/FrmTallimore3.h"
#include "platform/core/Controls.h"
#include "platform/core/Timer.h"
#include "tests/support/Harness.h"

#include <QAbstractButton>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <gtest/gtest.h>
#include <vector>

namespace oefenvenster {

inline QString naam(int n) { return QStringLiteral("frmTallimore%1").arg(n); }

// The answers one exercise counts: five sums a set, six blocks a pyramid.
inline int delen(int n) { return n == 6 ? 20 : n == 8 ? 5 : n == 9 ? 6 : 1; }

const QString eindeTitel = QStringLiteral("EINDE VAN DE REEKS OEFENINGEN.");
const QString foutTitel = QStringLiteral("Oeps ! Een fout !");

struct Venster : ::testing::Test {
    harness::Program program;
    QString w;

    void open(int n)
    {
        program.advance(3000);
        program.click("frmMenu", QStringLiteral("imgOefening%1").arg(n));
        w = naam(n);
        ASSERT_TRUE(program.shown(w));
    }
    QString tekst(const QString& control, int index = -1) const { return program.text(w, control, index); }
    bool zichtbaar(const QString& control, int index = -1) const { return program.visible(w, control, index); }
    bool aan(const QString& control, int index = -1) const { return program.enabled(w, control, index); }
    void klik(const QString& control, int index = -1) { program.click(w, control, index); }
    // Into a box the child has clicked into.
    void typ(const QString& control, const QString& text, int index = -1)
    {
        program.clickInto(w, control, index);
        program.typeFocused(w, text);
    }
    void enter(const QString& control, int index = -1)
    {
        program.clickInto(w, control, index);
        program.pressKey(w, Qt::Key_Return);
    }

    // Opens window n with its first draws scripted.
    void openMet(int n, const std::vector<double>& fracties)
    {
        for (double f : fracties)
            program.chance().script({f});
        open(n);
    }
    // The settings shown, these options clicked, and "Sluiten" if asked.
    void instellen(const std::vector<const char*>& opties, bool sluiten)
    {
        klik("imgInstellen");
        for (const char* optie : opties)
            klik(optie);
        if (sluiten)
            klik("cmdInstellen");
    }

    int berichten(const QString& titel)
    {
        int n = 0;
        for (const auto& b : program.boxes().shown())
            n += b.title == titel;
        return n;
    }

    // Starts the first series where a window waits for it.
    void start(int n)
    {
        if (n == 2 || n == 3 || n == 5)
            klik("cmdStarten");
        else if (n == 7 || n == 9)
            klik("cmdVolgende");
    }

    // Window 5: the row's missing number, or one more than it.
    QString rijAntwoord(bool juist) const
    {
        const QString getal = tekst("txtGetal4");
        return juist ? getal : QString::number(getal.toInt() + 1);
    }

    // Window 1: the solution's digits and signs dropped into the seven boxes.
    void reeksOplossen()
    {
        const QStringList delen = tekst("lblAntwoord").split(u' ');
        ASSERT_EQ(delen.size(), 9) << tekst("lblAntwoord").toStdString();
        for (int k = 0; k < 7; ++k) {
            const bool cijfer = k % 2 == 0;
            int bron = cijfer ? 4 : 0;
            while (bron < (cijfer ? 8 : 4) && !(zichtbaar("lblKeuze", bron) && tekst("lblKeuze", bron) == delen[k]))
                ++bron;
            ASSERT_LT(bron, cijfer ? 8 : 4) << delen[k].toStdString();
            program.drop(w, "lblKeuze", bron, cijfer ? "lblCijfer" : "lblBewerking", k / 2);
        }
    }

    // Window 4: the numbers swapped into this order with the arrows, as a child swaps them.
    void rijOrdenen(const QStringList& getallen)
    {
        auto getal = [&](int i) { return tekst(QStringLiteral("cmdGetal%1").arg(i)); };
        for (int i = 1; i <= 5; ++i) {
            int j = i;
            while (j <= 5 && getal(j) != getallen[i - 1])
                ++j;
            ASSERT_LE(j, 5) << getallen[i - 1].toStdString();
            for (; j > i; --j)
                klik(QStringLiteral("cmdWissel%1").arg(2 * (j - 1) - 1)); // ">" under number j - 1
        }
    }

    // Window 4: each operation button clicked round to its sign ("+", "-", "x", ":").
    void bewerkingenZetten(const QStringList& tekens)
    {
        for (int i = 1; i <= 4; ++i) {
            const QString knop = QStringLiteral("cmdBewerking%1").arg(i);
            for (int k = 0; k < 4 && tekst(knop) != tekens[i - 1]; ++k)
                klik(knop);
            ASSERT_EQ(tekst(knop), tekens[i - 1]);
        }
    }

    // Window 4: the row swapped and set to the solution.
    void rijOplossen()
    {
        const QStringList delen = tekst("lblAntwoord").split(u' ');
        ASSERT_EQ(delen.size(), 11) << tekst("lblAntwoord").toStdString();
        QStringList getallen, tekens;
        for (int i = 0; i < 5; ++i)
            getallen << delen[2 * i];
        for (int i = 1; i <= 4; ++i)
            tekens << (delen[2 * i - 1] == "X" ? QStringLiteral("x") : delen[2 * i - 1]);
        rijOrdenen(getallen);
        bewerkingenZetten(tekens);
        ASSERT_EQ(tekst("lblResultaat"), "0");
    }

    // Window 9: every open block answered with its solution through the answer frame.
    void piramideOplossen()
    {
        for (int n = 1; n <= 10; ++n) {
            const QString blok = QStringLiteral("cmdGetal%1").arg(n);
            if (!aan(blok))
                continue;
            klik(blok);
            typ("txtAntwoord", tekst(QStringLiteral("txtOplossing%1").arg(n)));
            klik("cmdAntwoord");
        }
    }

    // Window 2: the button whose caption is the right result, or another one.
    int keuze(bool juist) const
    {
        int goed = 0;
        while (goed < 4 && tekst("cmdKeuze", goed) != tekst("txtTest"))
            ++goed;
        return juist ? goed : (goed + 1) % 5;
    }
    // Window 3: the right result of the sum on show, or one beside it.
    QString uitkomst(bool juist) const
    {
        const int goed = dynamic_cast<exercises::FrmTallimore3&>(*program.window(w)).Uitkomst;
        return QString::number(juist ? goed : goed + 1);
    }

    // Window 6: every cell filled from its hidden answer, or left empty (wrong).
    void roosterInvullen(bool juist)
    {
        for (int k = 1; k <= 20; ++k)
            typ(QStringLiteral("txtUitkomst%1").arg(k), juist ? tekst(QStringLiteral("txtGetal%1").arg(k)) : "");
    }

    // Window 7: digits clicked on the keypad (7 8 9 / 4 5 6 / 1 2 3 / 0).
    void toetsIn(const QString& cijfers)
    {
        static const QString volgorde = QStringLiteral("7894561230");
        for (QChar c : cijfers) {
            const int index = int(volgorde.indexOf(c));
            ASSERT_GE(index, 0) << "no key for " << QString(c).toStdString();
            klik("cmdCijfer", index);
        }
    }
    // Window 7: the right result of the sum on show, or one above it.
    QString somAntwoord(bool juist) const
    {
        const QString goed = tekst("txtResultaat");
        return juist ? goed : QString::number(goed.toInt() + 1);
    }

    // Answers the exercise on show, right or wrong, and moves on to the next.
    void beantwoord(int n, bool juist)
    {
        const QString antwoord = n == 3 ? uitkomst(juist) : juist ? "5" : "1";
        switch (n) {
        case 1:
            if (juist) {
                reeksOplossen();
            } else {
                // Seven refused drops: a digit on an operation box.
                for (int k = 0; k < 7; ++k)
                    program.drop(w, "lblKeuze", 4, "lblBewerking", 0);
            }
            klik("cmdVolgende");
            break;
        case 2:
            klik("cmdKeuze", keuze(juist));
            program.advance(1000);
            break;
        case 3:
            typ("txtAntwoord", antwoord);
            enter("txtAntwoord");
            break;
        case 5:
            typ("txtAntwoord", rijAntwoord(juist));
            enter("txtAntwoord");
            break;
        case 4:
            if (juist)
                rijOplossen();
            else if (tekst("lblResultaat") == "0")
                klik("cmdBewerking1"); // "-" lowers the result by twice the second number
            klik("cmdControle");
            klik("cmdVolgende");
            break;
        case 7:
            toetsIn(somAntwoord(juist));
            klik("cmdControle");
            klik("cmdVolgende");
            break;
        case 9:
            if (juist)
                piramideOplossen();
            klik("cmdControle");
            klik("cmdVolgende");
            break;
        case 6:
            roosterInvullen(juist);
            klik("cmdControle");
            klik("cmdVolgende");
            break;
        case 8:
            // No right result is 0.
            for (int i = 0; i < 5; ++i)
                typ("txtAntwoord", juist ? tekst("lblOplossing", i) : "0", i);
            klik("cmdControle");
            klik("cmdVolgende");
            break;
        }
    }
};

// One run of the program from its start, as a fixture of its own.
struct Rit : Venster {
    void TestBody() override {}
};

// Everything a child could see or hear change: windows, controls, timers,
// boxes, music, help, sounds, the end.
inline QStringList toestand(harness::Program& p)
{
    QStringList s;
    s << (p.ended() ? "ended" : "running");
    for (platform::Window* w : platform::Windows::all()) {
        s << w->name() + (w->isVisible() ? " shown" : " hidden");
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (c->objectName().isEmpty())
                continue;
            QString r = QStringLiteral("  %1(%2) %3%4").arg(c->objectName()).arg(platform::controlIndex(*c))
                            .arg(c->isVisibleTo(w) ? "v" : "-", c->isEnabled() ? "e" : "-");
            if (platform::hasText(*c))
                r += " \"" + platform::textOf(*c) + '"';
            if (auto* b = qobject_cast<QAbstractButton*>(c); b && b->isCheckable())
                r += b->isChecked() ? " [x]" : " [ ]";
            s << r;
        }
        for (platform::Timer* t : w->findChildren<platform::Timer*>())
            s << QStringLiteral("  timer %1 %2").arg(t->objectName()).arg(t->isEnabled() ? "on" : "off");
    }
    for (const auto& b : p.boxes().shown())
        s << "box " + b.title + ": " + b.text;
    s << "music " + p.music().calls.join(", ");
    s << "help " + p.helpFiles().join(", ");
    s << QStringLiteral("sounds %1").arg(p.sounds().size());
    return s;
}

// A case's way from the start: the exercise window n opened, and what else is asked.
inline std::function<void(Venster&)> in(int n, std::function<void(Venster&)> verder = {})
{
    return [n, verder](Venster& v) {
        v.open(n);
        if (verder)
            verder(v);
    };
}

// The state after a run from the program's start: `naar` to the state a
// case meets, then `doe` in the case's window (the exercise window opened
// when it names none).
inline QStringList toestandNa(const std::function<void(Venster&)>& naar, const char* venster,
                              const std::function<void(harness::Program&, const QString&)>& doe)
{
    Rit rit;
    naar(rit);
    if (::testing::Test::HasFatalFailure())
        return {};
    doe(rit.program, *venster ? QString::fromLatin1(venster) : rit.w);
    rit.program.advance(0);
    return toestand(rit.program);
}

// Fails at the first line where two states differ: the telling one.
inline void verwachtZelfde(const QStringList& verwacht, const std::string& hoe, const QStringList& kreeg,
                           const std::string& anders)
{
    int i = 0;
    while (i < verwacht.size() && i < kreeg.size() && verwacht[i] == kreeg[i])
        ++i;
    EXPECT_EQ(kreeg.size(), verwacht.size());
    if (i < verwacht.size() || i < kreeg.size())
        ADD_FAILURE() << hoe << ": " << verwacht.value(i).toStdString() << "\n"
                      << anders << ": " << kreeg.value(i).toStdString();
}

} // namespace oefenvenster
