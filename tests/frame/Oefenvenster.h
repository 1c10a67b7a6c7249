#pragma once
// An exercise window opened as a child opens it: start, menu, fruit N; and
// how each window's fixed exercise is answered.
#include "exercises/figuurtjes/FrmTallimore3.h"
#include "tests/support/Harness.h"

#include <QString>
#include <gtest/gtest.h>

namespace oefenvenster {

inline QString naam(int n) { return QStringLiteral("frmTallimore%1").arg(n); }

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
    void typ(const QString& control, const QString& text, int index = -1) { program.type(w, control, text, index); }
    void enter(const QString& control, int index = -1) { program.key(w, control, Qt::Key_Return, index); }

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

    // Answers the exercise on show, right or wrong, and moves on to the next.
    void beantwoord(int n, bool juist)
    {
        const QString goed = n == 5 ? "8" : "5";
        const QString antwoord = n == 3 ? uitkomst(juist) : juist ? goed : "1";
        switch (n) {
        case 1:
            typ("txtAntwoord", antwoord);
            enter("txtAntwoord");
            klik("cmdVolgende");
            break;
        case 2:
            klik("cmdKeuze", keuze(juist));
            program.advance(1000);
            break;
        case 3:
        case 5:
            typ("txtAntwoord", antwoord);
            enter("txtAntwoord");
            break;
        case 4:
        case 7:
        case 9:
            typ("txtAntwoord", antwoord);
            klik("cmdControle");
            klik("cmdVolgende");
            break;
        case 6:
            typ("txtUitkomst1", antwoord);
            klik("cmdControle");
            klik("cmdVolgende");
            break;
        case 8:
            for (int i = 0; i < 5; ++i)
                typ("txtAntwoord", juist ? QString::number(2 * (i + 1)) : "1", i);
            klik("cmdControle");
            klik("cmdVolgende");
            break;
        }
    }
};

} // namespace oefenvenster
