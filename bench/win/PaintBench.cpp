// Painting figures: how long the steps of a dialog picture take, printed per operation.
#include "bench/BenchSupport.h"
#include "host/win/Button.h"
#include "host/win/ComboBox.h"
#include "host/win/DeviceContext.h"
#include "host/win/Dialog.h"
#include "host/win/Png.h"
#include "host/win/WindowPicture.h"
#include "host/win/WindowSystem.h"

#include <cstdio>
#include <filesystem>

using namespace win;

namespace {

// Times the whole loop as one interval and prints the mean, so short steps are not lost in clock
// resolution: 0.5 s over 20000 repeats prints 25.00 us. The division needs a repeat count above
// zero.
template<typename Step>
void measure(char const* what, int repeats, Step step)
{
    double const seconds = bench::seconds([&] {
        for (int i = 0; i < repeats; ++i)
            step();
    });
    std::printf("%-44s %10d x %12.2f us\n", what, repeats, seconds * 1e6 / repeats);
}

// Eight rows of a label, an edit field and a button make 24 controls, and the combo box makes the
// 25 that the printed label in main names; change both together.
DialogTemplate busy_template()
{
    DialogTemplate t;
    t.id = 209;
    t.caption = "绘制坐标网";
    t.rect = { 0, 0, 278, 159 };
    t.style = style::caption | style::system_menu;
    for (int row = 0; row < 8; ++row) {
        // Row numbers are added to 100, 200 and 300, so ids stay distinct while there are at most
        // 100 rows. The last row starts at 8 + 7 * 18 = 134, inside the height of 159.
        t.items.push_back({ 100 + row, ControlKind::Static, "左下点", { 10, 8 + row * 18, 40, 10 }, 0, 0 });
        t.items.push_back({ 200 + row, ControlKind::Edit, "123.456", { 60, 6 + row * 18, 80, 14 }, 0, 0 });
        t.items.push_back({ 300 + row, ControlKind::Button, "选择范围", { 200, 6 + row * 18, 66, 14 }, button_style::push, 0 });
    }
    t.items.push_back({ 400, ControlKind::ComboBox, "", { 150, 6, 40, 80 }, combo_style::drop_down_list, 0 });
    return t;
}

}

int main()
{
    auto system = WindowSystem::create().release_value();

    auto face = Dib::create(75, 23, 8).release_value();
    for (std::size_t i = 0; i < 256; ++i)
        face.palette()[i] = { std::uint8_t(i), std::uint8_t(i), std::uint8_t(i), 0 };
    // The largest index is 74 * 3 + 22 = 244, so the cast to a byte never wraps.
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 75; ++x)
            face.set_index(x, y, std::uint8_t(x * 3 + y));
    auto target = std::make_shared<Canvas>(Canvas::create({ 75, 23 }).release_value());
    DeviceContext dc(target, {}, target->bounds(), system->default_gui_font());
    measure("8-bit button face blit, 75 x 23", 100000, [&] { (void)dc.stretch_dib({ 0, 0, 75, 23 }, { 0, 0, 75, 23 }, face.view()); });

    // Set after the blit figure is taken, so it bears only on the text that follows.
    dc.set_background_mode(BackgroundMode::Transparent);
    measure("caption text, single line, centred", 20000, [&] { dc.draw_text("显示全部层", { 0, 0, 75, 23 }, text_format::single_line | text_format::center | text_format::vcenter); });

    Dialog& dialog = *create_dialog(*system, busy_template(), nullptr, {}).release_value();
    dialog.show(true);
    measure("picture of a dialog with 25 controls", 500, [&] { (void)picture_of(dialog); });

    auto page = Canvas::create({ 1600, 1131 }, { 255, 255, 255 }).release_value();
    std::string const path = (std::filesystem::temp_directory_path() / "paint-bench.png").string();
    // Each repeat writes the same path, so one removal afterwards is enough.
    measure("PNG file of 1600 x 1131", 20, [&] { (void)write_png(page, path); });
    std::filesystem::remove(path);
    return 0;
}
