#pragma once
// What every bench of the program needs beside it: a clock of its own and
// message boxes that answer themselves, for there is no child to click them.
#include "platform/core/Services.h"

#include <QElapsedTimer>

namespace bench {

inline QElapsedTimer& benchClock()
{
    static QElapsedTimer c;
    return c;
}

// Milliseconds since benchClock() was started.
inline double nowMs() { return benchClock().nsecsElapsed() / 1e6; }

// No to every question, OK to every message.
class AnsweringBoxes final : public platform::MessageBoxes {
public:
    platform::Answer show(const platform::MessageRequest& r) override
    {
        return r.buttons == platform::Buttons::YesNo ? platform::Answer::No : platform::Answer::OK;
    }
};

} // namespace bench
