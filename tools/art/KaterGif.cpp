#include "tools/art/KaterGif.h"

#include "tools/art/CatArt.h"

namespace artgen {

bool cutsOnlyAtFrames(const QByteArray& bytes, int frames)
{
    const QByteArray cut("\x00\x21\xF9", 3);
    int found = 0;
    for (qsizetype at = bytes.indexOf(cut); at >= 0; at = bytes.indexOf(cut, at + 1)) {
        // 00 | 21 F9 04 packed delay delay transparent 00 | 2C
        if (at + 9 >= bytes.size() || bytes[at + 3] != 4 || bytes[at + 8] != 0 || quint8(bytes[at + 9]) != 0x2C)
            return false;
        ++found;
    }
    return found == frames;
}

QByteArray encodeCat()
{
    Animation animation;
    for (const CatFrame& f : catFrames())
        animation.frames.push_back({f.picture, f.delayCs, QPoint(0, 0)});
    animation.screen = animation.frames.front().image.size();
    // The compressed pixels and the palette may hold 00 21 F9 by chance;
    // another order of the palette gives other bytes.
    for (int rotation = 0; rotation < 256; ++rotation) {
        animation.paletteRotation = rotation;
        const QByteArray bytes = encodeAnimation(animation);
        if (!bytes.isEmpty() && cutsOnlyAtFrames(bytes, int(animation.frames.size())))
            return bytes;
    }
    return {};
}

} // namespace artgen
