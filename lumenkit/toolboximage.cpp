#include "lumenkit/toolboximage.h"

namespace Lumenkit {

namespace {

// Drawn pixel by pixel so that it stays sharp at 16 x 15: '#' frame,
// 'x' letters, '.' white.
const char* const kRows[15] = {
    "################",
    "#..............#",
    "#..............#",
    "#..............#",
    "#.x...x.xxxx...#",
    "#.x...x.x...x..#",
    "#..x.x..x...x..#",
    "#...x...xxxx...#",
    "#..x.x..x......#",
    "#.x...x.x......#",
    "#.x...x.x......#",
    "#..............#",
    "#..............#",
    "#..............#",
    "################",
};

} // namespace

QImage toolboxImage()
{
    QImage image(16, 15, QImage::Format_RGB32);
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 16; ++x) {
            const char c = kRows[y][x];
            image.setPixel(x, y, c == '#'   ? qRgb(0x80, 0, 0)
                                 : c == 'x' ? qRgb(0, 0, 0)
                                            : qRgb(0xFF, 0xFF, 0xFF));
        }
    }
    return image;
}

} // namespace Lumenkit
