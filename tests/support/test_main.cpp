// Test entry: widgets need an application; tests run on the offscreen platform.
#include "platform/core/ProgramStyle.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    // Offscreen, on a screen as large as a classroom computer's, so that
    // every window fits whole.
    const char* qpa = std::getenv("QT_QPA_PLATFORM");
    if (qpa == nullptr || *qpa == '\0' || std::strcmp(qpa, "offscreen") == 0)
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TALLIMORE_OFFSCREEN_SCREEN);
    // Left alive to the end: Qt 6.4 can crash tearing down its font caches
    // after many windows came and went, which would turn a green run red.
    auto* app = new QApplication(argc, argv);
    platform::useProgramStyle();
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::fflush(nullptr);
    (void)app;
    std::_Exit(result);
}
