/*
 * Builds paths under the program's folder (the services' override, else the executable's folder)
 * or the working directory, and converts twips to pixels and back at the primary screen's logical
 * dots per inch.
 */
#include "platform/core/Folders.h"
#include "platform/core/Services.h"
#include "platform/core/Twips.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>

namespace platform {

QString programFolder()
{
    QString folder = services().programFolderOverride();
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath();
    // Paths are the folder, one separator and the rest: a folder given with
    // its own separator at the end keeps none of it.
    while (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    return folder;
}

QString workingFolder() { return QDir::currentPath(); }

QString programFile(const QString& folder, const QString& file)
{
    return programFolder() + u'/' + folder + u'/' + file;
}

QString workingFile(const QString& folder, const QString& file)
{
    return workingFolder() + u'/' + folder + u'/' + file;
}

double twipsPerPixel()
{
    // Measured once, at the first call, so a screen that changes later is not seen. At 96 dpi, or
    // with no screen, 1440 / 96 gives 15 twips a pixel.
    static const double ratio = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
        return 1440.0 / (dpi > 0 ? dpi : 96.0);
    }();
    return ratio;
}

// Rounded to the nearest pixel: 100 twips at 15 a pixel give 6.67, so 7.
int toPixels(int twips) { return qRound(twips / twipsPerPixel()); }
int toTwips(int pixels) { return qRound(pixels * twipsPerPixel()); }

QRect toPixels(int left, int top, int width, int height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

} // namespace platform
