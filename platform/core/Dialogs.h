#pragma once
// The desktop's own dialogs: Qt's standard texts in Dutch, and the message
// boxes the program shows.
#include "platform/core/Services.h"

#include <QMessageBox>
#include <memory>

namespace platform {

// Loads Qt's Dutch translation of its standard texts ("Ja", "Nee", the text
// boxes' menu). False when the translation is not installed; the texts stay
// English then.
bool installDutchTexts();

// The box for a request, ready to be opened: readable type for a child and
// the program's icon in its title bar.
std::unique_ptr<QMessageBox> makeMessageBox(const MessageRequest& request);
// Shows the box for a request and waits for the child's answer.
Answer askMessageBox(const MessageRequest& request);

// Smallest type of a message box, in points, as at factor 1: the program's
// scale draws a box larger as it draws the windows, on top of this.
inline constexpr double kMessagePoints = 12;

} // namespace platform
