// The shaded face's palette ramp, focus dots and fill styles.
//
// Rows r count from the bottom edge and columns c from the left; all arithmetic is integer and
// truncates toward zero, and pixel values wrap modulo 256 as bytes do.
#include "module/ui/ShadingPattern.h"

#include <algorithm>

namespace {

constexpr int kNoiseRange = 32767;

int Cube(int d)
{
    return d * d * d / 16384;
}

// From -127 at the bottom row to about +127 at the top.
int RowProfile(int r, int h)
{
    return r * 255 / h - 127;
}

// From +128 at the left edge to about -127 at the right.
int ColumnProfile(int c, int w)
{
    return (w - c) * 255 / w - 127;
}

class PatternFill {
public:
    PatternFill(CPaletteBitmap& bitmap, BYTE granularity, ShadingNoise const& noise)
        : m_bitmap(bitmap)
        , m_w(bitmap.Width())
        , m_h(bitmap.Height())
        , m_g(granularity)
        , m_noise(noise)
        , m_noiseStep(kNoiseRange / std::max(2 * m_g, 1))
    {
    }

    // Every pixel takes value(r, c) plus one noise draw.
    template<typename Value>
    void EachPixel(Value value)
    {
        for (int r = 0; r < m_h; ++r)
            for (int c = 0; c < m_w; ++c)
                Set(r, c, value(r, c) + Noise());
    }

    void Flat();
    void Diagonal();
    void Vertical();
    void Horizontal();
    void RowCubes();
    void ColumnCubes();
    void Cushion();
    void Bevels();
    void Streaks();

private:
    int Noise() { return m_noise() / m_noiseStep - m_g; }
    void Set(int r, int c, int value) { m_bitmap.SetPixelIndex(c, m_h - 1 - r, BYTE(value)); }
    int Get(int r, int c) const { return m_bitmap.GetPixelIndex(c, m_h - 1 - r); }

    CPaletteBitmap& m_bitmap;
    int m_w;
    int m_h;
    int m_g;
    ShadingNoise const& m_noise;
    int m_noiseStep;
};

void PatternFill::Diagonal()
{
    int const b = (255 - 2 * m_g) / 2;
    EachPixel([&](int r, int c) { return r * b / m_h + (m_w - c) * b / m_w + m_g; });
}

void PatternFill::Vertical()
{
    EachPixel([&](int r, int) { return r * (255 - 2 * m_g) / m_h + m_g; });
}

void PatternFill::Horizontal()
{
    EachPixel([&](int, int c) { return (m_w - c) * (255 - 2 * m_g) / m_w + m_g; });
}

void PatternFill::RowCubes()
{
    EachPixel([&](int r, int) { return Cube(RowProfile(r, m_h)) * (128 - m_g) / 128 + 128; });
}

void PatternFill::ColumnCubes()
{
    EachPixel([&](int, int c) { return Cube(ColumnProfile(c, m_w)) * (128 - m_g) / 128 + 128; });
}

// Light towards the top left, dark towards the bottom right, flat across the middle.
void PatternFill::Cushion()
{
    EachPixel([&](int r, int c) {
        int const value = (Cube(RowProfile(r, m_h)) + Cube(ColumnProfile(c, m_w))) * (128 - m_g) / 128 + 128;
        return value < m_g ? m_g : value > 255 - m_g ? 255 - m_g : value;
    });
}

// Rows shaded from dark at the bottom to light at the top, then side bevels with a parabolic
// outline: about C columns wide in the middle rows, one column or none at the top and bottom.
// The second pass adds noise to every pixel again, so the middle carries the noise of both.
void PatternFill::Bevels()
{
    EachPixel([&](int r, int) { return Cube(RowProfile(r, m_h)) * (64 - m_g) * 2 / 128 + 128; });
    int const bevel = std::min(m_w / 6, 16);
    // A button one pixel high has Q = 0; its only row is the parabola's vertex, where the quotient
    // is 0 whatever Q is.
    int const q = std::max(m_h * m_h / 4, 1);
    for (int r = 0; r < m_h; ++r) {
        int const fromMiddle = r - m_h / 2;
        int const outline = bevel * fromMiddle * fromMiddle / q + m_w / 2 - bevel;
        for (int c = 0; c < m_w; ++c) {
            int const d = c - m_w / 2;
            // With no bevel width neither condition can hold, so C never divides by zero.
            int value = Get(r, c);
            if (d > outline)
                value = m_g + (m_w - c) * 128 / bevel;
            else if (d + outline < 0)
                value = (255 - m_g) - c * 128 / bevel;
            Set(r, c, value + Noise());
        }
    }
}

// Short diagonal streaks of random dark indices over a diagonal ramp.
void PatternFill::Streaks()
{
    m_bitmap.Clear(0);
    // Widths beyond the generator's range would make these steps 0.
    int const stepX = std::max(kNoiseRange / std::max(m_w, 1), 1);
    int const stepY = std::max(kNoiseRange / std::max(m_h, 1), 1);
    int const stepLength = std::max(kNoiseRange / std::max(std::min(m_w, m_h), 1), 1);
    for (int streak = 0; streak < 200; ++streak) {
        int const x = m_noise() / stepX;
        int const y = m_noise() / stepY;
        int const length = m_noise() / stepLength / 2;
        auto const index = BYTE(m_noise() / 819);
        for (int i = 0; i < length; ++i) {
            if (x - i > 0 && y + i < m_h)
                m_bitmap.SetPixelIndex(x - i, y + i, index);
            if (x + i < m_w && y - i > 0)
                m_bitmap.SetPixelIndex(m_w - x + i, y - i, index);
        }
    }
    int const d = (215 - 2 * m_g) / 2;
    for (int r = 0; r < m_h; ++r)
        for (int c = 0; c < m_w; ++c)
            Set(r, c, Get(r, c) + r * d / m_h + (m_w - c) * d / m_w + m_noise() / m_noiseStep);
}

void PatternFill::Flat()
{
    EachPixel([](int, int) { return 128; });
}

}

int ShadingRandom::operator()()
{
    m_state = m_state * 1103515245u + 12345u;
    return int((m_state / 65536u) % 32768u);
}

void SetShadingPalette(CPaletteBitmap& bitmap, COLORREF shadow, COLORREF face, COLORREF highlight)
{
    auto const mix = [](COLORREF from, COLORREF to, int step) {
        auto const channel = [step](BYTE a, BYTE b) { return BYTE((a * (128 - step) + b * step) / 128); };
        return RGB(channel(GetRValue(from), GetRValue(to)), channel(GetGValue(from), GetGValue(to)),
            channel(GetBValue(from), GetBValue(to)));
    };
    auto const set = [&bitmap](int index, COLORREF color) {
        bitmap.SetPaletteIndex(index, GetRValue(color), GetGValue(color), GetBValue(color));
    };
    for (int i = 0; i <= 128; ++i)
        set(i, mix(shadow, face, i));
    for (int k = 1; k <= 128; ++k)
        set(127 + k, mix(face, highlight, k));
}

void SetFocusDots(CPaletteBitmap& bitmap)
{
    auto const dot = [](int i) { return BYTE(i % 2 == 0 ? 0 : 255); };
    for (int i = 0; i < bitmap.Width() && bitmap.Height() == 1; ++i)
        bitmap.SetPixelIndex(i, 0, dot(i));
    for (int i = 0; i < bitmap.Height() && bitmap.Width() == 1; ++i)
        bitmap.SetPixelIndex(0, bitmap.Height() - 1 - i, dot(i));
}

void FillShadingPattern(CPaletteBitmap& bitmap, UINT style, BYTE granularity, ShadingNoise const& noise)
{
    PatternFill fill(bitmap, granularity, noise);
    switch (style) {
    case 1:
        return fill.Diagonal();
    case 2:
        return fill.Vertical();
    case 3:
        return fill.Horizontal();
    case 4:
        return fill.RowCubes();
    case 5:
        return fill.ColumnCubes();
    case 6:
        return fill.Cushion();
    case 7:
        return fill.Bevels();
    case 8:
        return fill.Streaks();
    default:
        return fill.Flat();
    }
}
