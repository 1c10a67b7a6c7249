#pragma once
// The program's colours, by the names its windows use.
#include <QColor>

namespace kleur {

inline const QColor perzik(0xFF, 0xE0, 0xC0);      // behind the menu and every exercise window
inline const QColor grijs(0xE0, 0xE0, 0xE0);
inline const QColor rood(0xFF, 0x00, 0x00);
inline const QColor blauw(0x00, 0x00, 0xFF);
inline const QColor donkerblauw(0x00, 0x00, 0xC0);
inline const QColor marine(0x00, 0x00, 0x80);
inline const QColor kastanje(0x80, 0x00, 0x00);
inline const QColor lichtgeel(0xFF, 0xFF, 0xC0);
inline const QColor geel(0xFF, 0xFF, 0x80);

} // namespace kleur
