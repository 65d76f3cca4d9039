// The orientation pictures, 4-bit bitmaps of 109 × 48 pixels with the window system's sixteen
// standard colours, made when the module is mapped.
#include "module/resources/FramePictures.h"

#include "module/resources/DrawFrameTemplate.h"

#include "host/sdk/framework/AfxBitmapResource.h"

#include <array>
#include <vector>

namespace {

constexpr int kWidth = 109;
constexpr int kHeight = 48;
// Rows of 4-bit pixels are padded to whole 32-bit words.
constexpr int kStride = (kWidth * 4 + 31) / 32 * 4;

// The window system's sixteen colours; silver and magenta are the two the pictures use.
constexpr std::array<RGBQUAD, 16> kPalette { {
    { 0, 0, 0, 0 }, { 0, 0, 128, 0 }, { 0, 128, 0, 0 }, { 0, 128, 128, 0 },
    { 128, 0, 0, 0 }, { 128, 0, 128, 0 }, { 128, 128, 0, 0 }, { 192, 192, 192, 0 },
    { 128, 128, 128, 0 }, { 0, 0, 255, 0 }, { 0, 255, 0, 0 }, { 0, 255, 255, 0 },
    { 255, 0, 0, 0 }, { 255, 0, 255, 0 }, { 255, 255, 0, 0 }, { 255, 255, 255, 0 },
} };
constexpr BYTE kSilver = 7;
constexpr BYTE kMagenta = 13;

// Corners inclusive, x from the left and y from the top.
struct Outline {
    int left, top, right, bottom;
};

// Pixel rows bottom-up, as a bitmap with a positive height stores them.
std::vector<BYTE> OutlinePixels(Outline const& outline)
{
    std::vector<BYTE> pixels(std::size_t(kStride) * kHeight);
    for (int y = 0; y < kHeight; ++y) {
        BYTE* row = pixels.data() + std::size_t(kHeight - 1 - y) * kStride;
        for (int x = 0; x < kWidth; ++x) {
            bool const onVertical = (x == outline.left || x == outline.right) && y >= outline.top && y <= outline.bottom;
            bool const onHorizontal = (y == outline.top || y == outline.bottom) && x >= outline.left && x <= outline.right;
            BYTE const index = onVertical || onHorizontal ? kMagenta : kSilver;
            row[x / 2] |= x % 2 ? index : BYTE(index << 4);
        }
    }
    return pixels;
}

void RegisterOutlinePicture(HINSTANCE instance, int id, Outline const& outline)
{
    std::vector<BYTE> const pixels = OutlinePixels(outline);
    AFX_BITMAP_RESOURCE bitmap { id, {}, kPalette.data(), pixels.data() };
    bitmap.header.biWidth = kWidth;
    bitmap.header.biHeight = kHeight;
    bitmap.header.biBitCount = 4;
    bitmap.header.biClrUsed = kPalette.size();
    AfxRegisterBitmap(instance, bitmap);
}

}

void RegisterFramePictures(HINSTANCE instance)
{
    RegisterOutlinePicture(instance, IDB_LANDSCAPE, { 14, 11, 93, 36 });
    RegisterOutlinePicture(instance, IDB_PORTRAIT, { 39, 3, 70, 44 });
}
