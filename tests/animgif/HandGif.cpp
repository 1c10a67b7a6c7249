/*
 * Builds small GIF89a files byte by byte from a File and finds the 00 21 F9 marker in them. make
 * writes the header, the logical screen, a fixed four-colour global table, and then, for each
 * frame, an optional graphic control block, an image descriptor and solidPixels data, followed by
 * the optional trailer. cuts gives the offset where each marker begins, so tests can compare these
 * offsets with the splitter's cuts.
 */
#include "tests/animgif/HandGif.h"

namespace handgif {
namespace {

// Appends the low 16 bits, low byte first: 300 gives 2C 01.
void word(QByteArray& out, int value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

// LZW data for `count` pixels of one colour, uncompressed: a clear code
// before every pixel keeps the code width at 3 bits.
QByteArray solidPixels(int colour, int count)
{
    // Minimum code size 2 makes 4 the clear code and 5 the end code, with codes 3 bits wide.
    constexpr int kClear = 4, kEnd = 5, kWidth = 3;
    QByteArray packed;
    quint32 bits = 0;
    int used = 0;
    // Packs codes low bit first. With count 1 and colour 2, the codes 4, 2, 5 give the bytes 54
    // 01.
    auto put = [&](int code) {
        bits |= quint32(code) << used;
        used += kWidth;
        while (used >= 8) {
            packed.append(char(bits & 0xFF));
            bits >>= 8;
            used -= 8;
        }
    };
    for (int i = 0; i < count; ++i) {
        put(kClear);
        put(colour);
    }
    put(kEnd);
    if (used > 0)
        packed.append(char(bits & 0xFF));
    QByteArray data;
    data.append(char(2)); // minimum code size
    // Sub-blocks hold at most 255 bytes, each led by its length, and a zero-length block ends the
    // data.
    for (qsizetype at = 0; at < packed.size(); at += 255) {
        const QByteArray block = packed.mid(at, 255);
        data.append(char(block.size()));
        data.append(block);
    }
    data.append(char(0));
    return data;
}

} // namespace

QByteArray make(const File& file)
{
    QByteArray out("GIF89a");
    word(out, file.screen.width());
    word(out, file.screen.height());
    // Flag 0x80 plus size field 1 gives 2^(1+1) = 4 entries of three bytes.
    out.append(char(0x81)); // a global colour table of 4 entries
    out.append(char(0));
    out.append(char(0));
    out.append(QByteArray("\xFF\x00\x00\x00\xFF\x00\x00\x00\xFF", 9));
    // The fourth entry's last byte is the one just before the first 21 F9, so it decides whether
    // the first frame is cut.
    out.append(file.zeroBeforeFirst ? QByteArray(3, '\0') : QByteArray(3, '\xFF'));
    for (const Frame& f : file.frames) {
        if (f.control) {
            // 21 F9 with block size 4 and packed byte 0, so the frame has no transparent colour;
            // the delay follows in hundredths of a second.
            out.append(QByteArray("\x21\xF9\x04\x00", 4));
            word(out, f.delayCs);
            out.append(QByteArray("\x00\x00", 2));
        }
        out.append(char(0x2C));
        word(out, f.rect.left());
        word(out, f.rect.top());
        word(out, f.rect.width());
        word(out, f.rect.height());
        out.append(char(0));
        out.append(solidPixels(f.colour, f.rect.width() * f.rect.height()));
    }
    if (file.trailer)
        out.append(';');
    return out;
}

std::vector<qsizetype> cuts(const QByteArray& bytes)
{
    const QByteArray cut("\x00\x21\xF9", 3);
    std::vector<qsizetype> found;
    for (qsizetype at = bytes.indexOf(cut); at >= 0; at = bytes.indexOf(cut, at + 1))
        found.push_back(at);
    return found;
}

} // namespace handgif
