#include "calculator/Geluid.h"

#include "platform/audio/Sound.h"
#include "platform/core/Folders.h"
#include "platform/core/Services.h"
#include "platform/files/RegularFile.h"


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
    // Only a regular file: a folder or a pipe of that name is no sound. A
    // sound of a few seconds takes well under the cap; a larger file would
    // freeze every opening of the calculator and is taken for missing.
    const QString pad = platform::programFile(QStringLiteral("Geluid"), naam);
    return platform::readRegularFile(pad, kGrootsteGeluid, 1024).value_or(QByteArray());
}

void speelGeluid(const QByteArray& geluid) { platform::services().sound().playWave(geluid); }

} // namespace calculator
