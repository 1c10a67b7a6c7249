#pragma once
// The program's look: the Fusion style, drawing the same pixels faster.
// Fusion keeps the face of each push button it has drawn, filed under the
// identity of the button's palette, and every control of a window has a
// palette of its own: each opening drew every button face afresh. Here a
// face is drawn with an equal palette that all buttons of those colours
// share, so that the faces drawn for one window serve every later one.
namespace platform {

// Makes it the application's style; a style made from its name (as the
// option buttons' own style is) is the program's style too.
void useProgramStyle();

} // namespace platform
