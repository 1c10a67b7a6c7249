#pragma once
// The animated picture reader: loads every frame of an animated GIF file
// into one element of a window's array of picture controls, with the frame's
// delay in the element's tag (milliseconds, as decimal text) and the element
// placed at the frame's offset from element 0. The window steps through the
// elements with a timer of its own.
#include "platform/core/Window.h"

#include <QString>

namespace animgif {

// The index of the last element after the last successful call.
extern int LaatsteBeeld;

// True when the file was read and every frame loaded; false after a message.
// Element 0 of `frames` must exist; the others are removed first.
bool LaadAnimGif(const QString& path, platform::Window& window, const QString& frames);

} // namespace animgif
