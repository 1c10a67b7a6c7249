#pragma once
// Memory that the program freed, handed back to the system.

namespace platform {

// Every thread allocates from the one heap that handBackFreedMemory()
// trims. glibc would give each new thread a heap of its own (an arena), of
// which a trim returns only the free pages between blocks, never the free
// top where a freed tune (a synth with the whole soundfont, some 14 MB)
// lies; and every tune is loaded on a thread of its own. The threads beside
// the interface's allocate little (SDL's mixing thread a few dozen times a
// second), so they seldom wait for one another. First thing in main(),
// before any thread starts.
void allocateInOneHeap();

// Once the work in hand is done (at the event loop's next turn), lets go of
// the unpacked pictures no control shows any more and, when more than one
// window's worth lies free, hands the allocator's free pages back to the
// system; calls before then are one. A window calls
// it while it is destroyed: its controls, pictures and backing store are
// freed only after its own destructor has run. Any thread may call it.
void handBackFreedMemory();

} // namespace platform
