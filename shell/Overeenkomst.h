#pragma once
// The usage agreement and the maker's addresses, as the agreement window
// shows them.
#include <QString>

namespace shell {

// The agreement, its paragraphs separated by CR LF.
QString overeenkomstTekst();
QString emailAdres();
QString webAdres();

} // namespace shell
