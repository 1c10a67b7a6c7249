#pragma once
// The program's folder (where its data folders lie) and the working directory.
// Paths are built with "/" from our own fixed names, never from outside input.
#include <QString>

namespace platform {

QString programFolder();
QString workingFolder();
// programFolder() + "/" + folder + "/" + file
QString programFile(const QString& folder, const QString& file);
// workingFolder() + "/" + folder + "/" + file
QString workingFile(const QString& folder, const QString& file);

} // namespace platform
