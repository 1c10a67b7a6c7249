/*
 * Holds the usage agreement as one UTF-8 text with placeholders for the two addresses and hands it
 * out with the addresses filled in and CR LF line ends. The addresses are also returned on their
 * own. The text is rebuilt from the constant on every call, so callers get a fresh QString each
 * time.
 */
#include "shell/Overeenkomst.h"

namespace shell {
namespace {

// The maker's addresses lie in the reserved example domain.
const char* const email = "info@mirdax.example";
const char* const website = "www.mirdax.example";

// Written with plain line ends; shown with CR LF, as every text of the program.
const char* const tekst = R"(GEBRUIKSOVEREENKOMST VOOR DE TALLIMORE

Lees deze overeenkomst aandachtig voor u het programma gebruikt. Ze regelt wat u met De Tallimore mag doen en wat niet.

1. De maker
De Tallimore is een rekenprogramma voor kinderen van de lagere school. Het programma werd ontworpen en geschreven door MIRDAX, een kleine, onafhankelijke maker van educatieve software. In deze overeenkomst verwijzen "MIRDAX" en "de maker" naar de ontwerper van het programma. Met "de gebruiker" bedoelen we iedereen die het programma downloadt, installeert, opstart of gebruikt: een ouder, een leerkracht, een school of een kind. Met "het programma" bedoelen we De Tallimore met al zijn bestanden: het programma zelf, de beelden, de muziek, de geluiden en het helpbestand.

2. Het recht op gebruik
MIRDAX geeft de gebruiker het recht om het programma kosteloos te gebruiken, thuis, in de klas of op elke andere plaats waar kinderen leren rekenen. Het programma mag op zoveel computers staan als men wil; scholen mogen het ook op hun netwerk plaatsen, zodat al hun leerlingen ermee kunnen werken. Er is geen registratie nodig en er wordt geen licentiegeld gevraagd. Alle rechten die deze overeenkomst niet uitdrukkelijk aan de gebruiker geeft, blijven bij MIRDAX. Het auteursrecht op het programma, de teksten, de tekeningen en de muziek blijft steeds bij de maker.

3. Kopiëren en doorgeven
De gebruiker mag het programma kopiëren en gratis doorgeven aan vrienden, familie, collega's, leerkrachten en scholen, op voorwaarde dat het programma volledig en ongewijzigd blijft. Dat betekent: alle bestanden worden samen doorgegeven, deze overeenkomst blijft erbij en de naam van de maker wordt niet verwijderd of veranderd. Het is niet toegestaan het programma of delen ervan aan te passen, te vertalen, uit elkaar te halen of in een ander programma op te nemen.

4. Wat niet mag
Zonder voorafgaande schriftelijke toestemming van MIRDAX is het niet toegestaan:
- het programma te verkopen, ook niet tegen een kleine vergoeding voor de drager, de verzending of de moeite;
- het programma te verhuren of in lease te geven;
- het programma te publiceren, bijvoorbeeld op een schijfje bij een tijdschrift of een boek, in een verzameling van programma's of op een website die bestanden aanbiedt;
- het programma uit te lenen via een bibliotheek, een mediatheek, een uitleendienst of een gelijkaardige instelling.
Wie een van deze dingen wil doen, kan dat vragen aan MIRDAX. Een toestemming geldt alleen wanneer ze schriftelijk werd gegeven.

5. Aansprakelijkheid
Het programma werd met zorg gemaakt en door juffen, meesters en kinderen uitgetest. Toch wordt het aangeboden zoals het is, zonder enige waarborg. MIRDAX garandeert niet dat het programma foutloos werkt, dat het op elke computer werkt of dat het geschikt is voor een bepaald doel. MIRDAX is op geen enkele manier aansprakelijk voor schade die het gevolg zou zijn van het gebruik van het programma of van het feit dat het niet gebruikt kon worden, zoals het verlies van gegevens, schade aan de computer of aan andere programma's, of verloren tijd. De gebruiker gebruikt het programma op eigen verantwoordelijkheid. Zoals bij elk programma is het verstandig om geregeld een reservekopie van uw bestanden te maken.

6. Gegevens van de gebruiker
Het programma verzamelt geen gegevens over de gebruiker of over het kind. De naam die een kind intikt en de scores die het behaalt, blijven alleen in het geheugen van de computer zolang het programma loopt. Er wordt niets op de schijf bewaard en niets over het internet verstuurd. Wanneer het programma sluit, zijn de naam en de scores verdwenen.

7. Het gebruik van onze e-mailadressen
Vragen, opmerkingen en ideeën over het programma zijn altijd welkom op )" "@EMAIL@" R"(. Wij lezen elk bericht, maar kunnen niet beloven dat elk bericht een antwoord krijgt. Gebruik onze e-mailadressen alleen voor berichten over onze programma's. Stuur geen reclame, kettingbrieven, grote bijlagen of programma's: zulke berichten worden ongelezen verwijderd. Onze e-mailadressen mogen niet aan anderen doorgegeven worden, niet op een website of in een adressenlijst geplaatst worden en niet voor reclame gebruikt worden. Wie ons een bericht stuurt, geeft ons de toestemming om op dat adres te antwoorden; wij geven het aan niemand door.

8. Nieuwe versies
MIRDAX mag het programma verbeteren en nieuwe versies uitbrengen, en kan daarbij ook deze overeenkomst aanpassen. Voor elke versie geldt de overeenkomst die bij die versie hoort. MIRDAX is niet verplicht om fouten te herstellen of nieuwe versies te maken. Nieuws over het programma en over nieuwe versies vindt u op )" "@WEBSITE@" R"(.

9. Aanvaarding
Wie het programma downloadt, kopieert, installeert of gebruikt, aanvaardt daarmee alle bepalingen van deze overeenkomst. Wie er niet mee akkoord gaat, mag het programma niet gebruiken en verwijdert het van zijn of haar computer.

10. Toepasselijk recht
Op deze overeenkomst is het Belgische recht van toepassing. Elk geschil over deze overeenkomst behoort tot de bevoegdheid van de Belgische rechtbanken.

Veel rekenplezier met De Tallimore !
MIRDAX - )" "@WEBSITE@";

} // namespace

QString overeenkomstTekst()
{
    // fromUtf8 is needed because the text holds non-ASCII letters such as the ë in Kopiëren, which
    // a byte-per-character reading would garble.
    QString t = QString::fromUtf8(tekst);
    // The placeholders are swapped before the line ends change, and through emailAdres and
    // webAdres, so the agreement always names the same addresses those functions return.
    t.replace(QStringLiteral("@EMAIL@"), emailAdres());
    // replace changes every occurrence, so both spots, in paragraph 8 and in the closing
    // signature, get the same address.
    t.replace(QStringLiteral("@WEBSITE@"), webAdres());
    // This runs last over the whole text, addresses included; each lone LF becomes CR LF, so the
    // blank line between two paragraphs becomes two CR LF pairs.
    t.replace(u'\n', QStringLiteral("\r\n"));
    return t;
}

// fromLatin1 maps each byte to one character, which is enough for these ASCII-only constants.
QString emailAdres() { return QString::fromLatin1(email); }
QString webAdres() { return QString::fromLatin1(website); }

} // namespace shell
