#pragma once
// What every fuzz target shares: Qt set up as the program has it, on the
// offscreen platform.
#include <QGuiApplication>
#include <cstdlib>

namespace fuzz {

inline void startQt()
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
}

} // namespace fuzz
