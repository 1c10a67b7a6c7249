#pragma once
// Times of the WMF player: the tree, and the inputs that once were slow.
#include <QString>

namespace bench {

// Prints the time to read and draw the tree (boom.wmf in `beeld`), and the
// slowest of the inputs in `regression` and of the slow kinds built here.
void printPictureTimes(const QString& beeld, const QString& regression);

} // namespace bench
