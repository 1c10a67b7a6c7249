#pragma once
// The values that the menu shares with other windows: text boxes of the menu,
// read and written by name as text (numbers as decimal text).
#include <QString>

namespace shell::SharedValues {

// Only the menu's six fields exist: any other name ends the program with a
// message. While there is no menu, reading gives "" and writing does nothing.

QString tekst(const char* veld);
void zet(const char* veld, const QString& tekst);
// A counter held as text: read as a number, add one, write back.
void verhoog(const char* veld);

} // namespace shell::SharedValues
