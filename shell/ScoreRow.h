#pragma once
// The rows of the score board: which cells each exercise window fills when it
// closes. The board is laid out from this same table.
#include <QString>
#include <array>

namespace shell {

struct ScoreRow {
    const char* titel;
    const char* juist;
    const char* fout;
    const char* niveau; // nullptr where the row has no NIVEAU cell
    const char* resultaat;
};

// Index 0 is exercise 1 ... index 8 is exercise 9.
const std::array<ScoreRow, 9>& scoreRijen();

// Top of the cells of row `rij` (0..8), in twips.
constexpr int scoreRijBoven(int rij) { return 1560 + 600 * rij; }

// Writes the results of exercise `oefening` (1..9) into its row of frmScore,
// creating the board hidden when it does not exist yet. `niveau` is dropped
// for the rows without a NIVEAU cell.
void schrijfScoreRij(int oefening, const QString& juist, const QString& fout, const QString& niveau,
                     const QString& resultaat);

} // namespace shell
