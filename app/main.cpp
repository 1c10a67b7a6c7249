// De Tallimore: arithmetic practice for primary-school children.
#include "app/Program.h"
#include "platform/audio/SdlMediaPlayer.h"
#include "platform/audio/SdlSoundPlayer.h"
#include "platform/core/Services.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallimore"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The program ends only where its end window says so.
    QApplication::setQuitOnLastWindowClosed(false);

    auto& services = platform::services();
    services.setMediaPlayerFactory([] { return std::make_unique<platform::SdlMediaPlayer>(); });
    services.setSound(std::make_unique<platform::SdlSoundPlayer>());
    services.setQuit([] { QCoreApplication::quit(); });

    app::registerWindows();
    app::startProgram();
    return application.exec();
}
