#pragma once
// The toolbar: help, music, peek, calculator, settings and close icons from
// left to right on their grey shape.
#include "frame/Configuratie.h"

#include "platform/core/Window.h"

namespace frame {

class Toolbar {
public:
    Toolbar(platform::Window& venster, const Configuratie& rij);

    // Lays the icons out from the left, with or without the calculator icon.
    void leg(bool metRekenen);

    platform::Picture& help() const { return icoon("imgHelp"); }
    platform::Picture& muziek() const { return icoon("imgMuziek"); }
    platform::Picture& spieken() const { return icoon("imgSpieken"); }
    platform::Picture& rekenen() const { return icoon("imgRekenen"); }
    platform::Picture& instellen() const { return icoon("imgInstellen"); }
    platform::Picture& sluiten() const { return icoon("imgSluiten"); }

private:
    platform::Picture& icoon(const char* naam) const { return venster_.control<platform::Picture>(naam); }

    platform::Window& venster_;
    const Configuratie& rij_;
};

} // namespace frame
