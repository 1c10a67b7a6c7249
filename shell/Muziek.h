#pragma once
// The background music: drives the menu's player MediaPlayer1.
namespace shell::Muziek {

// The menu's load plays the start tune.
void StartMuziek();
// Every music icon: off when playing, on when stopped.
void MuziekAanUit();
// The music frame's "O.K.": plays the tune whose number txtMuziek holds.
void KiesMuziek();

} // namespace shell::Muziek
