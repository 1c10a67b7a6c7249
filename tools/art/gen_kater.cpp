// gen_kater <outdir>
// Draws the animated cat and writes it as <outdir>/kater.gif (the folder Beeld2).
#include "tools/art/KaterGif.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char** argv)
{
    // When no platform plugin is chosen, the offscreen one lets the tool run without a display; a
    // plugin already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_kater <outdir>\n");
        return 2;
    }
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "gen_kater: cannot make %s\n", argv[1]);
        return 1;
    }
    const QByteArray cat = artgen::encodeCat();
    // An empty array from encodeCat counts as failure, so no empty kater.gif is ever written.
    if (cat.isEmpty()) {
        std::fprintf(stderr, "gen_kater: no clean encoding of the cat\n");
        return 1;
    }
    QSaveFile file(outDir + QStringLiteral("/kater.gif"));
    // QSaveFile writes to a temporary file and replaces kater.gif only on commit, so a failed or
    // short write leaves any earlier file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(cat) != cat.size() || !file.commit()) {
        std::fprintf(stderr, "gen_kater: cannot write kater.gif\n");
        return 1;
    }
    return 0;
}
