#pragma once
// Memory that the program freed, handed back to the system.

namespace platform {

// Once the work in hand is done (at the event loop's next turn), lets go of
// the unpacked pictures no control shows any more and, when more than one
// window's worth lies free, hands the allocator's free pages back to the
// system; calls before then are one. A window calls
// it while it is destroyed: its controls, pictures and backing store are
// freed only after its own destructor has run.
void handBackFreedMemory();

} // namespace platform
