// gen_icon <outdir>
// Draws the program's icon at the icon theme's usual sizes, as
// <outdir>/<n>x<n>/apps/tallimore.png, ready to install under hicolor.
#include "drawing/Owl.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_icon <outdir>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString folder = out.filePath(QStringLiteral("%1x%1/apps").arg(size));
        const QString file = folder + QStringLiteral("/tallimore.png");
        if (!QDir().mkpath(folder) || !art::programmaIcoon(size).save(file, "PNG")) {
            std::fprintf(stderr, "gen_icon: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
