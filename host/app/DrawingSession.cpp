// Opening, saving and closing the drawing of a run, and the question before its changes are lost.
#include "host/app/DrawingSession.h"

#include "host/app/DrawingBackup.h"
#include "host/base/AsciiCase.h"
#include "host/base/Utf8Text.h"
#include "host/db/Database.h"
#include "host/dxf/Loader.h"
#include "host/dxf/Template.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace app {

namespace {

// A DWG file begins with its release, "AC1015" and the like; a DXF never does.
bool is_dwg_file(std::string const& path)
{
    std::ifstream file(path, std::ios::binary);
    std::array<char, 6> start {};
    if (!file.read(start.data(), start.size()))
        return false;
    std::string_view const release(start.data(), start.size());
    return release.starts_with("AC") && std::all_of(release.begin() + 2, release.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
}

// A new drawing starts from the metric template, as a CAD program's does.
base::ErrorOr<dxf::LoadResult> load_drawing(std::string const& path, bool start_new, base::ProgressMeter* progress)
{
    if (path.empty() || start_new)
        return dxf::new_drawing();
    if (is_dwg_file(path))
        return base::Error::from_string("DWG files are not read; save it as DXF");
    auto loaded = TRY(dxf::load_file(path, progress));
    for (auto const& warning : loaded.warnings)
        std::fprintf(stderr, "tessora-cad: warning: %s\n", base::shown_safely(warning.message).c_str());
    return loaded;
}

constexpr std::string_view unnamed_drawing = "Drawing1.dxf";

}

base::ErrorOr<void> DrawingSession::open(std::string const& path, bool start_new)
{
    auto loaded = TRY(load_drawing(path, start_new, m_host.progress()));
    close();
    loaded.database->mark_unmodified();
    m_document = &m_host.open_document(std::move(loaded.database), path);
    m_classes = std::move(loaded.classes);
    return {};
}

void DrawingSession::close()
{
    if (!m_document)
        return;
    m_host.close_document(*std::exchange(m_document, nullptr));
    m_classes.clear();
}

std::string DrawingSession::display_name() const
{
    if (!m_document || m_document->path().empty())
        return std::string(unnamed_drawing);
    return std::filesystem::path(m_document->path()).filename().string();
}

base::ErrorOr<void> DrawingSession::save_as(std::string const& path)
{
    VERIFY(m_document);
    TRY(save_keeping_backup(m_document->database(), path, m_classes, m_host.progress()));
    m_document->set_path(path);
    m_document->database().mark_unmodified();
    return {};
}

std::string DrawingSession::ask_file_name()
{
    auto& input = m_host.editor().input();
    std::string const current = m_document ? m_document->path() : std::string();
    auto const typed = input.get_text(current.empty() ? "\n输入文件名:" : "\n输入文件名 <" + current + ">:");
    if (typed.status == editor::InputStatus::None)
        return current;
    if (typed.status != editor::InputStatus::Normal)
        return {};
    // A name without an extension is a DXF file, as that is what is written.
    std::filesystem::path name(typed.value);
    if (!name.has_extension())
        name += ".dxf";
    return name.string();
}

bool DrawingSession::save_reported(std::string const& path)
{
    auto& line = m_host.editor().command_line();
    // Not a failure of the save but a name it cannot serve: the drawing stays as it is, changes
    // and all, and the next command may save it under a DXF name.
    if (base::ascii_uppercased(std::filesystem::path(path).extension().string()) == ".DWG") {
        line.print("\n只写 DXF 文件 (only DXF is written), 未保存 " + base::shown_safely(path) + "。");
        return false;
    }
    auto saved = save_as(path);
    if (saved.is_error()) {
        line.print("\n无法保存: " + saved.error().message());
        // A script stops at the line that asked for the save; a person is told and goes on.
        (void)line.reject(saved.error().message());
        return false;
    }
    line.print("\n已保存 " + base::shown_safely(path) + "。");
    return true;
}

bool DrawingSession::settle_changes()
{
    if (!m_document || !m_document->database().is_modified())
        return true;
    auto& input = m_host.editor().input();
    while (true) {
        input.init_get(0, "Yes No Cancel");
        auto const answer = input.get_keyword("\n是否保存对 " + display_name() + " 的修改? [是(Y)/否(N)/取消(C)]");
        if (answer.status == editor::InputStatus::None)
            continue;
        if (answer.status != editor::InputStatus::Normal || answer.value == "Cancel")
            return false;
        if (answer.value == "No")
            return true;
        std::string const path = m_output ? *m_output : m_document->path().empty() ? ask_file_name() : m_document->path();
        return !path.empty() && save_reported(path);
    }
}

void DrawingSession::request_end(RunEnd end)
{
    m_end = end;
    m_host.editor().processor().stop();
}

}
