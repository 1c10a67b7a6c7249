/*
 * Holds the table that ties each exercise to the names of its score board cells and writes an
 * exercise's results into those cells by name. The board builds its cells from this same table, so
 * the names always agree.
 */
#include "shell/ScoreRow.h"
#include "shell/FrmScore.h"

#include "platform/core/Window.h"

#include <QLineEdit>

namespace shell {
namespace {

void zetCel(platform::Window& bord, const char* cel, const QString& tekst)
{
    // qobject_cast yields null when the name finds no control or a control that is not a line
    // edit, and such a cell is skipped without a message.
    if (auto* box = qobject_cast<QLineEdit*>(bord.control(QString::fromLatin1(cel))))
        box->setText(tekst);
}

} // namespace

const std::array<ScoreRow, 9>& scoreRijen()
{
    // Rows 7 and 8 have their cells the other way round in the numbering.
    static const std::array<ScoreRow, 9> rijen{{
        {"REEKSEN", "txt1", "txt2", nullptr, "txt3"},
        {"KIEZEN", "txt4", "txt5", "txt6", "txt7"},
        {"FIGUURTJES", "txt8", "txt9", "txt10", "txt11"},
        {"WISSELEN", "txt12", "txt13", nullptr, "txt14"},
        {"RIJTJES", "txt15", "txt16", "txt17", "txt18"},
        {"INVULLEN", "txt19", "txt20", "txt21", "txt22"},
        {"TOETSEN", "txt27", "txt28", "txt29", "txt30"},
        {"PER VIJF", "txt23", "txt24", "txt25", "txt26"},
        {"PIRAMIDE", "txt31", "txt32", "txt33", "txt34"},
    }};
    return rijen;
}

void schrijfScoreRij(int oefening, const QString& juist, const QString& fout, const QString& niveau,
                     const QString& resultaat)
{
    // Numbers outside 1 to 9 are ignored; exercise 7, for example, maps to index 6, TOETSEN, with
    // cells txt27 to txt30.
    if (oefening < 1 || oefening > int(scoreRijen().size()))
        return;
    const ScoreRow& rij = scoreRijen()[oefening - 1];
    platform::Window& bord = platform::Windows::get(QString::fromLatin1(FrmScore::naam));
    zetCel(bord, rij.juist, juist);
    zetCel(bord, rij.fout, fout);
    if (rij.niveau)
        zetCel(bord, rij.niveau, niveau);
    zetCel(bord, rij.resultaat, resultaat);
}

} // namespace shell
