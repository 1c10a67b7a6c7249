// De Tallimore: arithmetic practice for primary-school children.
#include "app/Program.h"
#include "platform/audio/SdlMediaPlayer.h"
#include "platform/audio/SdlSoundPlayer.h"
#include "platform/core/Dialogs.h"
#include "platform/core/FreedMemory.h"
#include "platform/core/ProgramStyle.h"
#include "platform/core/Scale.h"
#include "platform/core/Services.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    platform::allocateInOneHeap();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallimore"));
    // Before the first window: the design grows to fill the screen.
    platform::applyFillingScale();
    platform::useProgramStyle();
    // "Ja", "Nee" and the text boxes' menu in the child's language.
    platform::installDutchTexts();
    // The program ends only where its end window says so.
    QApplication::setQuitOnLastWindowClosed(false);

    auto& services = platform::services();
    services.setMediaPlayerFactory([] { return std::make_unique<platform::SdlMediaPlayer>(); });
    platform::SdlMediaPlayer::whenTuneFreed(platform::handBackFreedMemory);
    // While the start-up window shows, so that the menu's tune starts soon.
    platform::SdlMediaPlayer::prepare();
    services.setSound(std::make_unique<platform::SdlSoundPlayer>());
    services.setQuit([] { QCoreApplication::quit(); });

    app::registerWindows();
    app::startProgram();
    const int result = application.exec();
    // Every window is closed and the music went with the menu. Qt 6.4 can
    // crash tearing down its font caches after many windows came and went,
    // so the process ends here at once.
    std::fflush(nullptr);
    std::_Exit(result);
}
