#include "calculator/Geluid.h"

#include "platform/audio/Sound.h"
#include "platform/core/Folders.h"
#include "platform/core/Services.h"

#include <QFile>
#include <QFileInfo>

namespace calculator {
namespace {

bool isGewoneNaam(const QString& naam)
{
    return !naam.isEmpty() && naam != u"." && naam != u".." && !naam.contains(u'/') && !naam.contains(u'\\');
}

} // namespace

QByteArray LaadGeluid(const QString& naam)
{
    if (!isGewoneNaam(naam))
        return {};
    const QString pad = platform::programFile(QStringLiteral("Geluid"), naam);
    // Only a regular file: a folder or a pipe of that name is no sound, and
    // opening a pipe would wait for a writer.
    if (!QFileInfo(pad).isFile())
        return {};
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly))
        return {};
    QByteArray inhoud;
    char blok[1024];
    for (;;) {
        const qint64 gelezen = bestand.read(blok, sizeof blok);
        if (gelezen < 0)
            return {};
        if (gelezen == 0)
            break;
        inhoud.append(blok, gelezen);
    }
    return inhoud;
}

void speelGeluid(const QByteArray& geluid) { platform::services().sound().playWave(geluid); }

} // namespace calculator
