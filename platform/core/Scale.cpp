#include "platform/core/Scale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Twips per pixel of the design: 15 at the 96 dpi it was drawn for.
constexpr double kDesignTwipsPerPixel = 15.0;

double current = 1.0;

} // namespace

double fillingScale(QSize screenPixels, QSize extentTwips)
{
    const double width = extentTwips.width() / kDesignTwipsPerPixel;
    const double height = extentTwips.height() / kDesignTwipsPerPixel;
    if (width <= 0 || height <= 0)
        return 1.0;
    const double fit = std::min(screenPixels.width() / width, (screenPixels.height() - kCaptionPixels) / height);
    return std::max(1.0, std::floor(fit * 20.0 + 1e-9) / 20.0);
}

double applyFillingScale()
{
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        current = screen ? screen->devicePixelRatio() : 1.0;
        return current;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return current;
    // In the screen's own pixels: a screen that already scales counts as
    // the smaller screen it shows.
    setProgramScale(fillingScale(screen->availableGeometry().size()));
    return current;
}

void setProgramScale(double factor)
{
    current = factor;
    QHighDpiScaling::setGlobalFactor(factor);
}

double programScale() { return current; }

} // namespace platform
