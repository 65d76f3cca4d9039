// LINE draws each segment as it is given, so U erases the last one; PLINE collects its vertices
// and adds one polyline when it ends, also when it is cancelled, so that no given point is lost.
#include "host/editor/commands/LineCommands.h"

#include "host/db/Line.h"
#include "host/db/LwPolyline.h"
#include "host/editor/EditorInput.h"
#include "host/editor/commands/CommandContext.h"
#include "host/editor/commands/NewEntity.h"

#include <cmath>
#include <vector>

namespace editor {

void run_line(CommandContext const& context)
{
    auto const first = context.input.get_point("\n指定第一个点:");
    if (first.status != InputStatus::Normal)
        return;
    std::vector<base::Point3> points { first.value };
    std::vector<db::Line*> segments;
    while (true) {
        bool const can_close = segments.size() >= 2;
        context.input.init_get(0, can_close ? "Close Undo" : "Undo");
        auto const next = context.input.get_point(can_close ? "\n指定下一点或 [闭合(C)/放弃(U)]:" : "\n指定下一点或 [放弃(U)]:", points.back());
        if (next.status == InputStatus::Normal) {
            auto& line = add_drawn(context.database(), std::make_unique<db::Line>(context.to_world(points.back()), context.to_world(next.value)));
            segments.push_back(&line);
            points.push_back(next.value);
        } else if (next.status == InputStatus::Keyword && next.keyword == "Close") {
            add_drawn(context.database(), std::make_unique<db::Line>(context.to_world(points.back()), context.to_world(points.front())));
            return;
        } else if (next.status == InputStatus::Keyword) {
            if (segments.empty()) {
                context.print("\n所有线段都已放弃。");
                continue;
            }
            // A segment this command drew just now is never refused erasing.
            VERIFY(!context.database().erase(*segments.back()).is_error());
            segments.pop_back();
            points.pop_back();
        } else {
            return;
        }
    }
}

namespace {

// Arc segments continue in the direction the polyline has at its last point, as a drafter draws
// a kerb line: each arc is given by its end point alone.
class PolylineDrawing {
public:
    explicit PolylineDrawing(CommandContext const& context)
        : m_context(context)
    {
    }

    void run()
    {
        auto const start = m_context.input.get_point("\n指定起点:");
        if (start.status != InputStatus::Normal)
            return;
        m_points.push_back(start.value);
        m_context.print("\n当前线宽为 " + m_context.length_text(m_start_width));
        bool closed = false;
        while (ask_next(closed)) { }
        finish(closed);
    }

private:
    // What runs from a point to the next.
    struct Segment {
        double start_width;
        double end_width;
        double bulge;
    };

    struct Prompt {
        char const* keywords;
        char const* text;
    };

    Prompt prompt() const
    {
        bool const can_close = m_points.size() >= 3;
        if (m_arcs) {
            return can_close ? Prompt { "CLose Halfwidth Line Undo Width", "\n指定圆弧的端点或 [闭合(CL)/半宽(H)/直线(L)/放弃(U)/宽度(W)]:" }
                             : Prompt { "Halfwidth Line Undo Width", "\n指定圆弧的端点或 [半宽(H)/直线(L)/放弃(U)/宽度(W)]:" };
        }
        return can_close ? Prompt { "Arc Close Halfwidth Undo Width", "\n指定下一点或 [圆弧(A)/闭合(C)/半宽(H)/放弃(U)/宽度(W)]:" }
                         : Prompt { "Arc Halfwidth Undo Width", "\n指定下一个点或 [圆弧(A)/半宽(H)/放弃(U)/宽度(W)]:" };
    }

    // False when the polyline is complete.
    bool ask_next(bool& closed)
    {
        auto const [keywords, text] = prompt();
        m_context.input.init_get(0, keywords);
        auto const next = m_context.input.get_point(text, m_points.back());
        if (next.status == InputStatus::Normal) {
            if (!add_segment_to(next.value))
                m_context.print("\n该点在切线上，无法画出相切的圆弧。");
            else
                m_points.push_back(next.value);
            return true;
        }
        if (next.status != InputStatus::Keyword)
            return false;
        auto const& word = next.keyword;
        if (word == "Close" || word == "CLose") {
            if (!add_segment_to(m_points.front())) {
                m_context.print("\n起点在切线上，无法用相切的圆弧闭合。");
                return true;
            }
            closed = true;
            return false;
        }
        if (word == "Arc" || word == "Line") {
            m_arcs = word == "Arc";
            return true;
        }
        if (word == "Undo") {
            if (m_points.size() == 1) {
                m_context.print("\n所有线段都已放弃。");
                return true;
            }
            m_points.pop_back();
            m_segments.pop_back();
            return true;
        }
        return ask_widths(word == "Halfwidth" ? 0.5 : 1.0);
    }

    // False for an arc whose end lies behind the last point on the tangent: no circle touches the
    // tangent there and passes through it.
    bool add_segment_to(base::Point3 end)
    {
        double const bulge = m_arcs ? tangent_bulge(m_context.to_world(m_points.back()).xy(), m_context.to_world(end).xy()) : 0;
        if (!(std::abs(bulge) < max_bulge))
            return false;
        m_segments.push_back({ m_start_width, m_end_width, bulge });
        m_start_width = m_end_width;
        return true;
    }

    // The direction the polyline runs in at its last point (world, radians); along X before any segment.
    double direction_at_end() const
    {
        if (m_segments.empty())
            return m_context.ucs_angle();
        base::Vector2 const chord = m_context.to_world(m_points.back()).xy() - m_context.to_world(m_points[m_points.size() - 2]).xy();
        // An arc's end tangent is turned from its chord by half the included angle, 2·atan(bulge).
        return std::atan2(chord.y, chord.x) + 2 * std::atan(m_segments.back().bulge);
    }

    // The bulge of the arc from `from` to `to` that leaves `from` in the polyline's direction.
    double tangent_bulge(base::Point2 from, base::Point2 to) const
    {
        base::Vector2 const chord = to - from;
        double const tangent = direction_at_end();
        double const turn = std::remainder(std::atan2(chord.y, chord.x) - tangent, 2 * base::pi);
        // The included angle is twice the turn from the tangent to the chord.
        return std::tan(turn / 2);
    }

    // Widths are typed as half widths when `unit` is 0.5; false when the user cancelled.
    bool ask_widths(double unit)
    {
        bool const half = unit != 1.0;
        auto const from = m_points.back();
        m_context.input.init_get(NoNegative, "");
        auto const start = m_context.input.get_distance(std::string(half ? "\n指定起点半宽 <" : "\n指定起点宽度 <") + m_context.length_text(m_start_width * unit) + ">:", from);
        if (start.status == InputStatus::Normal)
            m_start_width = start.value / unit;
        else if (start.status != InputStatus::None)
            return false;
        m_context.input.init_get(NoNegative, "");
        auto const end = m_context.input.get_distance(std::string(half ? "\n指定端点半宽 <" : "\n指定端点宽度 <") + m_context.length_text(m_start_width * unit) + ">:", from);
        if (end.status == InputStatus::Normal)
            m_end_width = end.value / unit;
        else if (end.status == InputStatus::None)
            m_end_width = m_start_width;
        else
            return false;
        return true;
    }

    void finish(bool closed)
    {
        if (m_points.size() < 2)
            return;
        auto polyline = std::make_unique<db::LwPolyline>(std::vector<db::LwVertex> {}, closed);
        bool const one_width = uniform_width();
        for (std::size_t i = 0; i < m_points.size(); ++i) {
            db::LwVertex vertex { .point = m_context.to_world(m_points[i]).xy() };
            if (i < m_segments.size()) {
                vertex.bulge = m_segments[i].bulge;
                if (!one_width) {
                    vertex.start_width = m_segments[i].start_width;
                    vertex.end_width = m_segments[i].end_width;
                }
            }
            polyline->vertices.push_back(vertex);
        }
        polyline->constant_width = one_width ? m_segments.front().start_width : 0;
        polyline->elevation = m_context.to_world(m_points.front()).z;
        add_drawn(m_context.database(), std::move(polyline));
    }

    // One width for every segment is kept as the constant width, as files of other programs have it.
    bool uniform_width() const
    {
        double const width = m_segments.front().start_width;
        for (auto const& segment : m_segments) {
            if (segment.start_width != width || segment.end_width != width)
                return false;
        }
        return true;
    }

    // An arc of nearly a full turn: beyond it the radius comes from rounding, not from the points.
    static constexpr double max_bulge = 1e6;

    CommandContext const& m_context;
    std::vector<base::Point3> m_points;
    // From each point to the next; one more than the points' segments when closed.
    std::vector<Segment> m_segments;
    double m_start_width { 0 };
    double m_end_width { 0 };
    bool m_arcs { false };
};

}

void run_pline(CommandContext const& context)
{
    PolylineDrawing(context).run();
}

}
