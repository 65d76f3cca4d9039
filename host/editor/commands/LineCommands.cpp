// LINE draws each segment as it is given, so U erases the last one; PLINE collects its vertices
// and adds one polyline when it ends, also when it is cancelled, so that no given point is lost.
#include "host/editor/commands/LineCommands.h"

#include "host/db/Line.h"
#include "host/db/LwPolyline.h"
#include "host/editor/EditorInput.h"
#include "host/editor/commands/CommandContext.h"
#include "host/editor/commands/NewEntity.h"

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
    struct Widths {
        double start;
        double end;
    };

    // False when the polyline is complete.
    bool ask_next(bool& closed)
    {
        bool const can_close = m_points.size() >= 3;
        m_context.input.init_get(0, can_close ? "Close Halfwidth Undo Width" : "Halfwidth Undo Width");
        auto const next = m_context.input.get_point(can_close ? "\n指定下一点或 [闭合(C)/半宽(H)/放弃(U)/宽度(W)]:" : "\n指定下一个点或 [半宽(H)/放弃(U)/宽度(W)]:", m_points.back());
        if (next.status == InputStatus::Normal) {
            m_widths.push_back({ m_start_width, m_end_width });
            m_start_width = m_end_width;
            m_points.push_back(next.value);
            return true;
        }
        if (next.status != InputStatus::Keyword)
            return false;
        if (next.keyword == "Close") {
            m_widths.push_back({ m_start_width, m_end_width });
            closed = true;
            return false;
        }
        if (next.keyword == "Undo") {
            if (m_points.size() == 1) {
                m_context.print("\n所有线段都已放弃。");
                return true;
            }
            m_points.pop_back();
            m_widths.pop_back();
            return true;
        }
        return ask_widths(next.keyword == "Halfwidth" ? 0.5 : 1.0);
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
            if (!one_width && i < m_widths.size()) {
                vertex.start_width = m_widths[i].start;
                vertex.end_width = m_widths[i].end;
            }
            polyline->vertices.push_back(vertex);
        }
        polyline->constant_width = one_width ? m_widths.front().start : 0;
        polyline->elevation = m_context.to_world(m_points.front()).z;
        add_drawn(m_context.database(), std::move(polyline));
    }

    // One width for every segment is kept as the constant width, as files of other programs have it.
    bool uniform_width() const
    {
        for (auto const& widths : m_widths) {
            if (widths.start != m_widths.front().start || widths.end != m_widths.front().start)
                return false;
        }
        return true;
    }

    CommandContext const& m_context;
    std::vector<base::Point3> m_points;
    // The widths of the segment from each point to the next.
    std::vector<Widths> m_widths;
    double m_start_width { 0 };
    double m_end_width { 0 };
};

}

void run_pline(CommandContext const& context)
{
    PolylineDrawing(context).run();
}

}
