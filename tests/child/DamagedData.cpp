// The program on a copy of its folder in which one data folder is damaged:
// it starts, every window opens and works, nothing hangs, no message box
// appears but the cat's own, and the memory stays within bounds.
#include "tests/animgif/HandGif.h"
#include "tests/frame/Oefenvenster.h"
#include "tests/support/Deadline.h"
#include "tests/support/Harness.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <random>

#include <sys/stat.h>

using harness::Program;

namespace {

enum class Schade { Weg, Leeg, NulBytes, Half, Willekeurig, Pijp, Map, Enorm, DuizendenBeelden };

const char* naamVan(Schade s)
{
    switch (s) {
    case Schade::Weg: return "Removed";
    case Schade::Leeg: return "Empty";
    case Schade::NulBytes: return "ZeroBytes";
    case Schade::Half: return "CutInHalf";
    case Schade::Willekeurig: return "RandomBytes";
    case Schade::Pijp: return "NamedPipes";
    case Schade::Map: return "Folders";
    case Schade::Enorm: return "ClaimsEnormousSize";
    case Schade::DuizendenBeelden: return "FiveThousandFrames";
    }
    return "?";
}

// The most memory the process has held, in MiB.
long long piekMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& regel : status.readAll().split('\n'))
        if (regel.startsWith("VmHWM:"))
            return regel.mid(6).trimmed().split(' ').value(0).toLongLong() / 1024;
    return 0;
}

bool kopieer(const QString& van, const QString& naar)
{
    if (!QDir().mkpath(naar))
        return false;
    for (const QFileInfo& i : QDir(van).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const QString doel = naar + u'/' + i.fileName();
        if (i.isDir() ? !kopieer(i.filePath(), doel) : !QFile::copy(i.filePath(), doel))
            return false;
    }
    return true;
}

// A GIF of 33 bytes whose screen claims 129 x 65280 pixels.
QByteArray enormGif()
{
    return QByteArray::fromHex("474946383940810000ff00000021f90400070000002c21f90400000000000500""24");
}

// A metafile of a few bytes that claims a picture thousands of pixels wide,
// as fuzzing found one; none yet while that input is not kept.
QByteArray enormWmf()
{
    QFile f(QStringLiteral(TALLIMORE_REGRESSION_DIR "/wmf-tiny-claims-4096px.wmf"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray duizendenBeelden()
{
    handgif::File f;
    f.screen = QSize(4, 4);
    for (int i = 0; i < 5000; ++i)
        f.frames.push_back({i % 3, QRect(0, 0, 4, 4), 5, true});
    return handgif::make(f);
}

struct Geval {
    const char* map;
    Schade schade;
};

void PrintTo(const Geval& g, std::ostream* os) { *os << g.map << " " << naamVan(g.schade); }

class DamagedData : public ::testing::TestWithParam<Geval> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(programma_.isValid());
        for (const char* map : {"Beeld", "Beeld2", "Geluid", "Data"})
            ASSERT_TRUE(kopieer(Program::builtProgramFolder() + u'/' + map, programma_.filePath(map))) << map;
        beschadig(programma_.filePath(GetParam().map), GetParam().schade);
    }

    void beschadig(const QString& map, Schade schade)
    {
        std::mt19937 kans(7);
        QStringList bestanden;
        for (QDirIterator it(map, QDir::Files); it.hasNext();)
            bestanden << it.next();
        switch (schade) {
        case Schade::Weg:
            QDir(map).removeRecursively();
            return;
        case Schade::Leeg:
            for (const QString& b : bestanden)
                QFile::remove(b);
            return;
        default: break;
        }
        for (const QString& b : bestanden) {
            QFile f(b);
            const qint64 grootte = f.size();
            const bool gif = b.endsWith(".gif", Qt::CaseInsensitive), wmf = b.endsWith(".wmf", Qt::CaseInsensitive);
            switch (schade) {
            case Schade::NulBytes: ASSERT_TRUE(f.resize(0)); break;
            case Schade::Half: ASSERT_TRUE(f.resize(grootte / 2)); break;
            case Schade::Willekeurig: {
                QByteArray ruis(grootte, 0);
                for (char& c : ruis)
                    c = char(kans());
                schrijf(b, ruis);
                break;
            }
            case Schade::Pijp:
                QFile::remove(b);
                ASSERT_EQ(::mkfifo(QFile::encodeName(b).constData(), 0600), 0) << b.toStdString();
                break;
            case Schade::Map:
                QFile::remove(b);
                ASSERT_TRUE(QDir().mkdir(b));
                break;
            case Schade::Enorm:
                if (gif) {
                    schrijf(b, enormGif());
                } else if (wmf) {
                    if (!enormWmf().isEmpty())
                        schrijf(b, enormWmf());
                } else {
                    ASSERT_TRUE(f.resize(300ll * 1024 * 1024)); // a sound of half an hour, sparse
                }
                break;
            case Schade::DuizendenBeelden:
                if (gif)
                    schrijf(b, duizendenBeelden());
                break;
            default: break;
            }
        }
    }

    static void schrijf(const QString& pad, const QByteArray& inhoud)
    {
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(inhoud), inhoud.size());
    }

    QTemporaryDir programma_;
};

// Through every window as a child would: each exercise started, answered
// once and closed; both calculators with their keys; the agreement; the end.
void rondgang(Program& p)
{
    using oefenvenster::naam;
    p.advance(3000);
    ASSERT_TRUE(p.shown("frmMenu"));
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        p.click("frmMenu", QStringLiteral("imgOefening%1").arg(n));
        const QString w = naam(n);
        ASSERT_TRUE(p.shown(w));
        if (n == 2 || n == 3 || n == 5)
            p.click(w, "cmdStarten");
        else if (n == 7 || n == 9)
            p.click(w, "cmdVolgende");
        p.advance(6000); // countdowns, the cat, the eyes
        for (const char* knop : {"cmdControle", "cmdKeuze"})
            if (p.window(w)->control(knop, knop[3] == 'K' ? 0 : -1) && p.visible(w, knop, knop[3] == 'K' ? 0 : -1))
                p.click(w, knop, knop[3] == 'K' ? 0 : -1);
        p.advance(1000);
        if (p.window(w)->control("imgRekenen") && p.visible(w, "imgRekenen")) {
            p.click(w, "imgRekenen");
            const QString calc = n == 1 ? "frmRekenapparaat" : "frmRekenapparaat2";
            EXPECT_TRUE(p.shown(calc));
            p.click(calc, "cmdWissen");
            p.click(calc, "cmdUitkomst");
            p.click(calc, "cmdSluiten");
            EXPECT_TRUE(p.shown(w));
        }
        p.click(w, "imgHelp");
        if (p.window(w)->control("cmdPauze") && p.visible(w, "cmdPauze"))
            p.click(w, "cmdPauze");
        p.click(w, "imgSluiten");
        ASSERT_TRUE(p.shown("frmMenu"));
    }
    p.click("frmMenu", "imgInfo");
    ASSERT_TRUE(p.shown("frmGebruik"));
    p.click("frmGebruik", "cmdSluit");
    ASSERT_TRUE(p.shown("frmMenu"));
    p.boxes().answer(harness::Answer::Yes);
    p.click("frmMenu", "imgSluiten");
    ASSERT_TRUE(p.shown("frmScore"));
    p.click("frmScore", "cmdSluiten");
    ASSERT_TRUE(p.shown("frmEinde"));
    p.advance(3500);
    EXPECT_TRUE(p.ended());
}

} // namespace

TEST_P(DamagedData, TheProgramStartsAndEveryWindowWorks)
{
    // A run that takes longer hangs, and ends the process.
    const harness::Deadline waakhond(std::chrono::seconds(30), [] {
        std::fprintf(stderr, "DamagedData: the program hangs (30 s)\n");
        std::_Exit(1);
    });
    {
        Program p(programma_.path());
        rondgang(p);
        // Only the cat's reader reports a broken file, with its own messages;
        // the others are those of the exercises themselves.
        const QStringList gewoon = {"Oeps ! Een fout !", "Fout - berichtje.", "EINDE VAN DE REEKS OEFENINGEN.",
                                    "RESULTATEN"};
        for (const auto& b : p.boxes().shown()) {
            const bool vanDeKater = QString(GetParam().map) == "Beeld2" && b.icon == platform::Icon::Critical;
            EXPECT_TRUE(vanDeKater || gewoon.contains(b.title)) << b.title.toStdString() << ": " << b.text.toStdString();
        }
    }
    // The whole program with its own data peaks near 50 MiB; only the cat of
    // 5,000 frames may take more. A picture drawn at the size its file claims
    // (a metafile of 4096 pixels: 58 MiB, twice over while it is scaled)
    // does not fit.
    EXPECT_LE(piekMiB(), GetParam().schade == Schade::DuizendenBeelden ? 150 : 100) << "MiB at most";
}

std::vector<Geval> gevallen()
{
    std::vector<Geval> v;
    // The help file and the tunes go to recorders here: their folders are
    // never read.
    for (const char* map : {"Beeld", "Beeld2", "Geluid"})
        for (Schade s : {Schade::Weg, Schade::Leeg, Schade::NulBytes, Schade::Half, Schade::Willekeurig, Schade::Pijp,
                         Schade::Map, Schade::Enorm, Schade::DuizendenBeelden})
            if (s != Schade::DuizendenBeelden || QString(map) == "Beeld2")
                v.push_back({map, s});
    return v;
}

INSTANTIATE_TEST_SUITE_P(Folders, DamagedData, ::testing::ValuesIn(gevallen()),
                         [](const ::testing::TestParamInfo<Geval>& i) {
                             return std::string(i.param.map) + "_" + naamVan(i.param.schade);
                         });
