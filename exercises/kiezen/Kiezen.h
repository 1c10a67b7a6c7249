#pragma once
// Exercise 2, KIEZEN: a sum by level and five candidate results, exactly one
// of them right.
#include <QString>
#include <array>
#include <vector>

namespace exercises::kiezen {

struct Niveauregel {
    int niveau;
    // The settings that choose the level: txtBewerking (1 +, 2 x),
    // txtAantalCijfers (1, 2, 3 mixed), txtAantalGetallen (2, 4).
    int bewerking, aantalCijfers, aantalGetallen;
    bool maal;    // the numbers are multiplied, else added
    int bereik;   // wrong candidates run from 1 to bereik
    // The question's layout (OpmaakNiveau): width of lblOpdracht in twips,
    // left-aligned or centred, and the picture from the folder Beeld.
    int breedte;
    bool links;
    const char* plaatje;
};

// Levels 1 to 8, in the order in which Niveau2 tries them.
inline constexpr std::array<Niveauregel, 8> niveaus{{
    {1, 1, 1, 2, false, 19, 6195, false, "jongen.wmf"},
    {2, 2, 1, 2, true, 60, 6195, false, "jongen.wmf"},
    {3, 1, 1, 4, false, 29, 8355, true, "jongen2.wmf"},
    {4, 1, 3, 2, false, 98, 6195, false, "jongen.wmf"},
    {5, 1, 2, 2, false, 98, 6195, false, "jongen.wmf"},
    {6, 1, 3, 4, false, 98, 8355, true, "jongen2.wmf"},
    {7, 1, 2, 4, false, 98, 9435, true, "jongen3.gif"},
    {8, 2, 3, 2, true, 98, 6195, false, "jongen.wmf"},
}};

// The level the three settings choose; `niveau` (the level so far) when no
// rule matches.
int Niveau2(int bewerking, int aantalCijfers, int aantalGetallen, int niveau);

// The row of a level 1 to 8 (std::out_of_range otherwise).
const Niveauregel& OpmaakNiveau(int niveau);

struct Vraag {
    std::vector<int> getallen;  // the sum's numbers, left to right: two or four
    int resultaat = 0;          // the right result
    QString opdracht;           // lblOpdracht, such as "7 + 5 = ?"
    QString test;               // txtTest: the right result, such as "12"
    QString uitkomst;           // txtUitkomst: the worked sum, such as "7 + 5 = 12"
    std::array<int, 5> keuzes{}; // captions of cmdKeuze(0) to cmdKeuze(4)
    int JuistePlaats = 0;       // the index of the button with the right result
};

// Makes the question of a level 1 to 8 (std::out_of_range otherwise).
// Levels 1 to 7 reseed the generator first; level 8 draws on.
Vraag VolgendeOefn(int niveau);

} // namespace exercises::kiezen
