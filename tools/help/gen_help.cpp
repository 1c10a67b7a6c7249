// gen_help <page.html> <program folder> <out.html>
// Makes the help file one page with its pictures inside: every src="..." of
// the page becomes a PNG in a data: address. Sources:
//   uil              the program's owl
//   Beeld/<file>     a picture of the folder Beeld, as the windows load it
//   icoon:<name>     a toolbar icon (help, muziek, spieken, rekenen, instellen, afsluiten)
//   venster:<n>      exercise window n as it opens, made small
// An image's width attribute is the size it is shown at; it is drawn at
// twice that, so that it stays sharp on a scaled screen.
#include "app/Program.h"
#include "frame/art/FrameArt.h"
#include "platform/core/Folders.h"
#include "platform/core/Services.h"
#include "platform/core/Window.h"
#include "platform/pictures/Pictures.h"
#include "drawing/Owl.h"
#include "shell/art/WindowArt.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QStyleFactory>
#include <cstdio>
#include <map>

namespace {

// Every box is answered at once: the page is made without anyone watching.
class AnswerEveryBox final : public platform::MessageBoxes {
public:
    platform::Answer show(const platform::MessageRequest&) override { return platform::Answer::OK; }
};

// The same sketches at every build.
class FixedChance final : public platform::RandomSource {
public:
    double next() override
    {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return double(state_ >> 11) * 0x1.0p-53;
    }
    void reseedFromClock() override {}

private:
    quint64 state_ = 20261216;
};

QImage icon(const QString& name)
{
    static const std::map<QString, QImage (*)()> icons{
        {"help", art::icoonHelp},           {"muziek", art::icoonMuziek},
        {"spieken", art::icoonSpieken},     {"rekenen", art::icoonRekenen},
        {"instellen", art::icoonInstellen}, {"afsluiten", art::icoonAfsluiten},
    };
    const auto it = icons.find(name);
    return it == icons.end() ? QImage() : it->second();
}

// Exercise window n at the size of its design, as a child first sees it.
QImage window(int n)
{
    const QString name = QStringLiteral("frmTallimore%1").arg(n);
    platform::Window& w = platform::Windows::open(name);
    w.setGeometry(0, 0, 12735 / 15, 8295 / 15);
    QCoreApplication::processEvents();
    const QImage image = w.grab().toImage();
    w.closeWindow();
    QCoreApplication::processEvents();
    return image;
}

QImage picture(const QString& source)
{
    if (source == u"uil")
        return art::programmaIcoon(256);
    if (source.startsWith(u"Beeld/"))
        return platform::loadPicture(platform::programFile("Beeld", source.mid(6)));
    if (source.startsWith(u"icoon:"))
        return icon(source.mid(6));
    if (source.startsWith(u"venster:"))
        return window(source.mid(8).toInt());
    return {};
}

QString dataAddress(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: gen_help <page.html> <program folder> <out.html>\n");
        return 2;
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setQuitOnLastWindowClosed(false);
    auto& services = platform::services();
    services.setProgramFolder(QString::fromLocal8Bit(argv[2]));
    services.setMessageBoxes(std::make_unique<AnswerEveryBox>());
    services.setRandom(std::make_unique<FixedChance>());
    app::registerWindows();
    // The exercise windows read the menu's shared values, as when opened from it.
    platform::Windows::get(QStringLiteral("frmMenu"));

    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "gen_help: cannot read %s\n", argv[1]);
        return 1;
    }
    QString page = QString::fromUtf8(in.readAll());
    // <img src="..." width="N" ...>: the width, when given, sets the size drawn.
    static const QRegularExpression img(QStringLiteral(R"re(<img\s+src="([^"]+)"(\s+width="(\d+)")?)re"));
    QString out;
    qsizetype at = 0;
    for (auto it = img.globalMatch(page); it.hasNext();) {
        const auto m = it.next();
        QImage image = picture(m.captured(1));
        if (image.isNull()) {
            std::fprintf(stderr, "gen_help: no picture for %s\n", qPrintable(m.captured(1)));
            return 1;
        }
        if (m.hasCaptured(3)) {
            const int wide = 2 * m.captured(3).toInt();
            if (image.width() != wide)
                image = image.scaledToWidth(wide, Qt::SmoothTransformation);
        }
        out += page.mid(at, m.capturedStart(1) - at) + dataAddress(image);
        at = m.capturedEnd(1);
    }
    out += page.mid(at);

    QFile file(QString::fromLocal8Bit(argv[3]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "gen_help: cannot write %s\n", argv[3]);
        return 1;
    }
    file.write(out.toUtf8());
    // Windows and fonts are left to the end of the process, as the program does.
    std::fflush(nullptr);
    std::_Exit(0);
}
