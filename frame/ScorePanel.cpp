/*
 * Creates the score panel's caption and value labels at the row's places, then reads and writes
 * their captions. Value labels either size to their text or get a fixed box 615 high, depending on
 * waardenPassen. The level labels exist only where the row has niveau. The right and wrong labels
 * are named by the row, so every access goes through rij_.juistLabel and rij_.foutLabel.
 */
#include "frame/ScorePanel.h"

#include "drawing/Kleuren.h"
#include "shell/ScoreRow.h"

using namespace platform;

namespace frame {
namespace {

Label& captionLabel(Window& w, const QString& naam, Plaats p, const char* tekst)
{
    return w.add<Label>(naam).transparent().autoSize().at(p.x, p.y).arial(18, true)
        .foreColor(kleur::donkerblauw).caption(tekst);
}

} // namespace

// rij_ refers to the row, so it must outlive the panel.
ScorePanel::ScorePanel(Window& venster, const Configuratie& c) : venster_(venster), rij_(c)
{
    captionLabel(venster, "lblJuistCaption", c.juist.caption, "juist :");
    captionLabel(venster, "lblFoutCaption", c.fout.caption, "fout :");
    captionLabel(venster, "lblResultaatCaption", c.resultaat.caption, "resultaat :");
    captionLabel(venster, "lblAantalCaption", c.aantal.caption, "aantal oefeningen :");
    if (c.niveau)
        captionLabel(venster, "lblNiveauCaption", c.niveau->caption, "niveau :");

    auto waarde = [&venster](const char* naam, Plaats p, QColor kleur, const QString& tekst, bool past,
                             double punten = 24, int breedte = 1335) -> Label& {
        auto& l = venster.add<Label>(naam).transparent();
        if (past)
            l.autoSize().at(p.x, p.y);
        else
            l.place(p.x, p.y, breedte, 615);
        return l.arial(punten, true).foreColor(kleur).caption(tekst);
    };
    const bool past = c.waardenPassen;
    waarde(c.juistLabel, c.juist.waarde, kleur::donkergroen, "0", past);
    waarde(c.foutLabel, c.fout.waarde, kleur::rood, "0", past);
    // Only the percentage takes procentBreedte; the other fixed boxes are 1335 wide.
    waarde("lblNiveau", c.resultaat.waarde, kleur::donkerrood, "0 %", past, 24, c.procentBreedte);
    waarde("lblScore2", c.aantal.waarde, kleur::donkerrood, "10", past);
    if (c.niveau)
        waarde("lblNiveau2", c.niveau->waarde, kleur::donkerrood, c.niveau->begin, false, c.niveau->punten);
}

Label& ScorePanel::waarde(const char* naam) const { return venster_.control<Label>(naam); }

void ScorePanel::toonJuist(const QString& tekst) { waarde(rij_.juistLabel).caption(tekst); }
void ScorePanel::toonFout(const QString& tekst) { waarde(rij_.foutLabel).caption(tekst); }
void ScorePanel::toonProcent(const QString& tekst) { waarde("lblNiveau").caption(tekst); }
void ScorePanel::toonLengte(const QString& tekst) { waarde("lblScore2").caption(tekst); }
// Valid only where the row has niveau, since lblNiveau2 exists only then.
void ScorePanel::toonNiveau(const QString& tekst) { waarde("lblNiveau2").caption(tekst); }
QString ScorePanel::niveau() const { return waarde("lblNiveau2").caption(); }

void ScorePanel::schrijfScoreRij() const
{
    // Rows without a level pass an empty string, so lblNiveau2 is never looked up.
    const QString niveau = rij_.niveau ? this->niveau() : QString();
    shell::schrijfScoreRij(rij_.nummer, waarde(rij_.juistLabel).caption(), waarde(rij_.foutLabel).caption(), niveau,
                           waarde("lblNiveau").caption());
}

} // namespace frame
