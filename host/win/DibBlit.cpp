// Nearest-pixel scaling with the stretch mode's merge of dropped pixels.
#include "host/win/DibBlit.h"

#include <cstdint>

namespace win {

namespace {

// Draws a bitmap's source rectangle into a target rectangle on a canvas. Equal sizes go to
// copy_dib, which moves pixels without merging. Otherwise source_span finds, for each painted
// pixel, the source columns and rows that fall on it, and a fresh Merge reduces those pixels to
// one colour by the stretch mode. Both paths paint only inside the target, the clip and the
// canvas, and leave canvas pixels alone where the source lies outside the bitmap.
class Merge {
public:
    explicit Merge(StretchMode mode)
        : m_mode(mode)
    {
    }
    void add(Color c)
    {
        std::uint32_t const p = c.to_pixel();
        // The first colour seeds both masks; an AND that started from 0 would stay 0 whatever was
        // added.
        if (m_count == 0) {
            m_first = c;
            m_and = m_or = p;
        }
        m_and &= p;
        m_or |= p;
        m_sum[0] += c.red;
        m_sum[1] += c.green;
        m_sum[2] += c.blue;
        ++m_count;
    }
    bool is_empty() const { return m_count == 0; }
    Color result() const
    {
        switch (m_mode) {
        // The AND keeps only bits set in all merged pixels, so one black pixel among white ones
        // survives; the OR below lets white survive in the same way.
        case StretchMode::BlackOnWhite:
            return Color::from_pixel(m_and);
        case StretchMode::WhiteOnBlack:
            return Color::from_pixel(m_or);
        // The average is rounded down, so 0 and 255 give 127. It divides by the count, so at least
        // one pixel must have been added.
        case StretchMode::Halftone:
            return { std::uint8_t(m_sum[0] / m_count), std::uint8_t(m_sum[1] / m_count), std::uint8_t(m_sum[2] / m_count) };
        case StretchMode::ColorOnColor:
            break;
        }
        return m_first;
    }

private:
    StretchMode m_mode;
    std::uint32_t m_and { 0 };
    std::uint32_t m_or { 0 };
    unsigned m_sum[3] { 0, 0, 0 };
    unsigned m_count { 0 };
    Color m_first;
};

// The source span [first, last) that maps onto target pixel i of n, for a source of length m.
struct Span {
    int first;
    int last;
};
Span source_span(int i, int n, int m)
{
    // Shrinking 10 pixels to 3 gives the spans 0-3, 3-6 and 6-10, with no gap or overlap. The
    // product is taken in long long so that large sizes do not overflow.
    long long const first = (long long)i * m / n;
    long long last = (long long)(i + 1) * m / n;
    // When enlarging, a span can come out empty and is widened to one pixel: 2 pixels onto 4 give
    // source pixels 0, 0, 1, 1.
    if (last <= first)
        last = first + 1;
    return { int(first), int(last) };
}

// The one-to-one copy every button face takes: whole rows, no merging.
void copy_dib(Canvas& canvas, IntRect painted, IntPoint shift, DibView const& dib)
{
    IntRect const bitmap { 0, 0, dib.width, dib.rows() };
    // Shift is the target corner minus the source corner: with the target at 50 and the source at
    // 10 it is 40, and canvas column 50 reads bitmap column 10. The intersection keeps every read
    // below inside the bitmap.
    IntRect const area = painted.intersected(bitmap.translated(shift));
    for (int y = area.top; y < area.bottom; ++y) {
        std::uint32_t* row = canvas.data() + std::size_t(y) * canvas.width();
        int const v = y - shift.y;
        // The 8-bit case finds its stored row once per line instead of once per pixel as
        // DibView::pixel does. It must keep the same row order and palette bound as that method.
        if (dib.bits_per_pixel == 8) {
            int const stored_row = dib.height > 0 ? dib.height - 1 - v : v;
            auto const* indexes = dib.pixels.data() + std::size_t(stored_row) * DibView::stride(dib.width, 8);
            for (int x = area.left; x < area.right; ++x) {
                unsigned const index = indexes[x - shift.x];
                if (index < dib.palette.size()) {
                    auto const& e = dib.palette[index];
                    row[x] = Color { e.red, e.green, e.blue }.to_pixel();
                } else {
                    row[x] = 0;
                }
            }
            continue;
        }
        for (int x = area.left; x < area.right; ++x)
            row[x] = dib.pixel(x - shift.x, v).to_pixel();
    }
}

}

base::ErrorOr<void> stretch_dib(Canvas& canvas, IntRect clip, IntRect target, IntRect source, DibView const& dib, StretchMode mode)
{
    TRY(dib.validate());
    if (target.is_empty() || source.is_empty())
        return {};
    IntRect const bitmap { 0, 0, dib.width, dib.rows() };
    IntRect const painted = target.intersected(clip).intersected(canvas.bounds());
    if (target.size() == source.size()) {
        copy_dib(canvas, painted, target.top_left() - source.top_left(), dib);
        return {};
    }
    for (int y = painted.top; y < painted.bottom; ++y) {
        // Measured from the target's own edge, not the painted one, so a clipped redraw picks the
        // same source pixels as a full one.
        Span const sy = source_span(y - target.top, target.height(), source.height());
        for (int x = painted.left; x < painted.right; ++x) {
            Span const sx = source_span(x - target.left, target.width(), source.width());
            Merge merge(mode);
            for (int v = sy.first; v < sy.last; ++v) {
                for (int u = sx.first; u < sx.last; ++u) {
                    IntPoint const p { source.left + u, source.top + v };
                    // The source rectangle may reach past the bitmap; such positions add nothing
                    // to the merge.
                    if (bitmap.contains(p))
                        merge.add(dib.pixel(p.x, p.y));
                }
            }
            // With no source pixel inside the bitmap there is no colour to write, and the canvas
            // keeps what it had.
            if (!merge.is_empty())
                canvas.set_pixel(x, y, merge.result());
        }
    }
    return {};
}

}
