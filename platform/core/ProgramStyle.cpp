#include "platform/core/ProgramStyle.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QStylePlugin>
#include <vector>

namespace platform {
namespace {

// The palette equal to `palette` that every button of these colours
// shares; beyond a bound, the button's own.
QPalette sharedPalette(const QPalette& palette)
{
    constexpr size_t kKept = 64; // far more than the windows' button colours
    static std::vector<QPalette> kept;
    for (const QPalette& p : kept)
        if (p == palette) {
            QPalette same = p;
            same.setCurrentColorGroup(palette.currentColorGroup());
            return same;
        }
    if (kept.size() < kKept)
        kept.push_back(palette);
    return palette;
}

class SharedFaces final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element != PE_PanelButtonCommand || button == nullptr) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        QStyleOptionButton shared = *button;
        shared.palette = sharedPalette(button->palette);
        QProxyStyle::drawPrimitive(element, &shared, painter, widget);
    }
};

constexpr const char* kName = "tallimore";

// The style factory knows the program's style by name.
class ProgramStylePlugin final : public QStylePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QStyleFactoryInterface_iid FILE "ProgramStyle.json")

public:
    QStyle* create(const QString& key) override
    {
        if (key.compare(QLatin1String(kName), Qt::CaseInsensitive) != 0)
            return nullptr;
        return new SharedFaces(QStyleFactory::create(QStringLiteral("Fusion")));
    }
};

} // namespace
} // namespace platform

// Outside every namespace, where the plugin's own entry is declared.
extern const QStaticPlugin qt_static_plugin_ProgramStylePlugin();

void platform::useProgramStyle()
{
    static const bool registered = [] {
        qRegisterStaticPluginFunction(qt_static_plugin_ProgramStylePlugin());
        return true;
    }();
    (void)registered;
    QApplication::setStyle(QStyleFactory::create(QLatin1String(kName)));
}

#include "ProgramStyle.moc"
