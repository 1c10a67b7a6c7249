#pragma once
// The calculators' sounds: WAV files from the folder Geluid of the program's
// folder, held in memory as their bytes and played from there.
#include <QByteArray>
#include <QString>

namespace calculator {

// The largest sound file that is read.
constexpr qint64 kGrootsteGeluid = 16 * 1024 * 1024;

// The whole content of the file `naam` in the folder Geluid, read in blocks
// of 1024 bytes and not trimmed; empty when it cannot be read, is no regular
// file or holds more than kGrootsteGeluid. Creates nothing. Only a plain file
// name is taken, never a path.
//
// Read once per run: later loads give the same bytes from memory as long as
// it is the same file, unchanged since; a file that was replaced, written or
// touched since is read again, and one that is gone gives an empty sound.
QByteArray LaadGeluid(const QString& naam);

// Plays a sound held in memory and returns when it has ended; an empty or
// broken sound, or no sound device, plays nothing.
void speelGeluid(const QByteArray& geluid);

} // namespace calculator
