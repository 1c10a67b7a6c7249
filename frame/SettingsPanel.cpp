/*
 * Builds and drives the hidden settings frames: a series-length frame with four option buttons,
 * then one frame per entry in the row's kaders, each filled with option buttons or the chkTijd
 * check box. Clicks are passed on through the public callbacks lengteGekozen, tijdGeklikt and
 * sluiten. Those callbacks are called without a check, so they must be set before the user can
 * click anything. toon, verberg and bovenop all work on the same frame list that kaders() returns.
 */
#include "frame/SettingsPanel.h"

#include "drawing/Kleuren.h"

using namespace platform;

namespace frame {

SettingsPanel::SettingsPanel(Window& venster, const Configuratie& c) : venster_(venster), rij_(c)
{
    auto kader = [&venster](const char* naam, const char* caption, int y, int hoogte) -> Frame& {
        // Every frame has the same x position and width, starts hidden, and appears only through
        // toon().
        return venster.add<Frame>(naam).place(360, y, 3735, hoogte).backColor(kleur::grijs)
            .foreColor(kleur::donkerblauw).arial(14.25).caption(caption).hidden();
    };
    auto optieStijl = [](auto& optie) { optie.backColor(kleur::grijs).foreColor(kleur::rood).arial(15.75, true); };

    Frame& fra = kader("fraInstellen", c.lengteCaption, c.lengteY, c.lengteHoogte);
    const struct { const char* naam; int n; int x; int breedte; } lengtes[] = {
        {"opt10", 10, 120, 735}, {"opt20", 20, 960, 735}, {"opt50", 50, 1800, 735},
        {"opt100", 100, c.opt100X, c.opt100Breedte},
    };
    for (const auto& l : lengtes) {
        auto& optie = venster.addTo<OptionButton>(fra, l.naam).place(l.x, 360, l.breedte, 375)
            .caption(QString::number(l.n));
        optieStijl(optie);
        // n is copied by value for each option, so every lambda reports its own length.
        const int n = l.n;
        optie.onClick = [this, n] { lengteGekozen(n); };
    }
    // A new window starts with 10 selected.
    venster.control<OptionButton>("opt10").setChecked(true);

    for (const Kader& k_ : c.kaders) {
        Frame& f = kader(k_.naam, k_.caption, k_.y, k_.hoogte);
        for (const Optie& o : k_.opties) {
            // chkTijd is the only entry built as a check box, and the only one wired to a
            // callback; every other entry is an option button.
            if (QStringLiteral("chkTijd") == o.naam) {
                auto& chk = venster.addTo<CheckBox>(f, o.naam).place(o.x, o.y, o.breedte, 375).caption(o.caption);
                optieStijl(chk);
                chk.setChecked(o.gekozen);
                chk.onClick = [this] { tijdGeklikt(); };
            } else {
                auto& optie = venster.addTo<OptionButton>(f, o.naam).place(o.x, o.y, o.breedte, 375)
                    .caption(o.caption);
                optieStijl(optie);
                optie.setChecked(o.gekozen);
            }
        }
    }
    // The Sluiten button goes into the last of the row's frames, so a row with sluitenY above 0
    // must have at least one frame.
    if (c.sluitenY > 0) {
        Frame& laatste = venster.control<Frame>(c.kaders.back().naam);
        venster.addTo<Button>(laatste, "cmdInstellen").place(2520, c.sluitenY, 1095, 495).face(kleur::groen)
            .arial(12).caption("Sluiten").onClick = [this] { sluiten(); };
    }
}

std::vector<QWidget*> SettingsPanel::kaders() const
{
    // fraInstellen comes first, then the row's frames in their listed order.
    std::vector<QWidget*> alle{venster_.control("fraInstellen")};
    for (const Kader& k : rij_.kaders)
        alle.push_back(venster_.control(k.naam));
    return alle;
}

void SettingsPanel::toon()
{
    for (QWidget* k : kaders())
        k->setVisible(true);
}

void SettingsPanel::verberg()
{
    for (QWidget* k : kaders())
        k->setVisible(false);
}

void SettingsPanel::bovenop()
{
    // Raising them in list order leaves later frames above earlier ones wherever they overlap.
    for (QWidget* k : kaders())
        k->raise();
}

CheckBox& SettingsPanel::tijdKeuze() const { return venster_.control<CheckBox>("chkTijd"); }

} // namespace frame
