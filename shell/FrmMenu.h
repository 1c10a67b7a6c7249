#pragma once
// The menu: the tree with its nine fruits, the hub of the program. It holds
// the values other windows share (SharedValues) and the background music.
#include "platform/audio/MediaPlayer.h"
#include "platform/core/Window.h"

#include <QImage>
#include <memory>

namespace shell {

class FrmMenu : public platform::Window {
public:
    static constexpr const char* naam = "frmMenu";
    FrmMenu();
    ~FrmMenu() override;

    void load() override;
    void unload() override;

    // Shows the existing menu again, as it was.
    static void toon();
    // The pictures the load reads from the folder Beeld: the tree, the dog,
    // then the fruits 1 to 9.
    static QStringList beelden();
    // The tree with its nine fruits hanging where the menu shows them, for a
    // window that shows the tree without fruits of its own; null when the
    // tree cannot be read.
    // The tree with its fruits, drawn at `pixels` device pixels.
    static QImage boomMetVruchten(QSize pixels, qreal ratio);

    // Driven only through Muziek.
    platform::MediaPlayer* mediaPlayer() const { return MediaPlayer1.get(); }
    QString gedeeldeTekst(const char* veld) const;
    void zetGedeeldeTekst(const char* veld, const QString& tekst);

private:
    void bouwWerkbalk();
    void bouwMuziekKader();

    void Oefening_Click(int oefening);
    void Oefening_MouseMove(int oefening);
    void Groet();
    void tmrTitel_Timer();
    void tmrInfo_Timer();
    void BelangrijkeInfo();
    void imgInfo_Click();
    void imgMuziek2_Click();
    void cmdMuziekKeuze_Click();
    void imgSluiten_Click();

    std::unique_ptr<platform::MediaPlayer> MediaPlayer1;
    // The blinking pair, found once: it ticks for as long as the menu lives.
    QWidget* Info1 = nullptr;
    QWidget* Info2 = nullptr;
    int TitelTeller = 0;
    bool TitelNaarRechts = true;
};

} // namespace shell
