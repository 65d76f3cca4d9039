// One table: name, flags, what HELP says, and the function that runs with the open drawing.
#include "host/editor/commands/DraftingCommands.h"

#include "host/editor/CommandStack.h"
#include "host/editor/commands/BlockCommands.h"
#include "host/editor/commands/CommandContext.h"
#include "host/editor/commands/HelpCommand.h"
#include "host/editor/commands/InquiryCommands.h"
#include "host/editor/commands/LineCommands.h"
#include "host/editor/commands/ModifyCommands.h"
#include "host/editor/commands/ShapeCommands.h"
#include "host/editor/commands/TextCommand.h"
#include "host/editor/commands/UndoCommands.h"

namespace editor {

namespace {

// Registers the drafting commands and HELP with the command stack. Each table row joins a name,
// flags and a description to a function that takes a CommandContext. add_drafting_commands() wraps
// that function in a closure that finds the open drawing when the command runs and builds the
// context around it. HELP and ? are added apart from the table, because they need the command
// stack and no drawing.
struct DraftingCommand {
    char const* name;
    int flags;
    char const* description;
    void (*run)(CommandContext const&);
};

// A new drafting command needs only a row here and a function of this signature. UsePickSet stands
// on the rows whose commands work on selected objects.
constexpr DraftingCommand drafting_commands[] = {
    { "LINE", 0, "直线：逐点画线段，放弃(U)、闭合(C)，回车结束", run_line },
    { "PLINE", 0, "多段线：逐点画一条多段线，宽度(W)、半宽(H)、放弃(U)、闭合(C)", run_pline },
    { "CIRCLE", 0, "圆：圆心和半径，或直径(D)", run_circle },
    { "ARC", 0, "圆弧：起点、第二个点和端点", run_arc },
    { "TEXT", 0, "单行文字：起点、高度、旋转角度和文字，用当前文字样式", run_text },
    { "POINT", 0, "点：在指定位置画一个点", run_point },
    { "INSERT", 0, "插入块：图形中的块或一个图形文件，插入点、比例和旋转角度", run_insert },
    { "ERASE", UsePickSet, "删除：删除选择的对象", run_erase },
    { "MOVE", UsePickSet, "移动：按基点和第二点移动选择的对象", run_move },
    { "COPY", UsePickSet, "复制：复制选择的对象一次，重复(M)复制多次", run_copy },
    { "ROTATE", UsePickSet, "旋转：绕基点旋转选择的对象", run_rotate },
    { "SCALE", UsePickSet, "缩放：以基点按比例因子缩放选择的对象", run_scale },
    { "EXPLODE", UsePickSet, "分解：把块参照分解为块中的对象", run_explode },
    { "LIST", UsePickSet, "列表：列出选择的对象的图层、颜色、句柄和几何数据", run_list },
    { "ID", Transparent, "点坐标：显示一个点在当前 UCS 中的坐标", run_id },
    { "DIST", Transparent, "距离：两点间的距离、角度和增量", run_dist },
    { "U", 0, "放弃：放弃上一个改变了图形的命令", run_u },
    { "UNDO", 0, "放弃多步：放弃最近的若干个命令", run_undo },
    { "REDO", 0, "重做：恢复最近一次放弃的命令", run_redo },
};

}

// The closures keep references to line, input and commands, which must therefore outlive the
// commands stored in the stack. current_drawing is copied into each closure.
void add_drafting_commands(CommandStack& commands, CommandLine& line, EditorInput& input, std::function<DrawingState*()> current_drawing)
{
    auto const add = [&](std::string name, int flags, std::function<void()> function, std::string description) {
        // The name is given twice, as global and as local name, so run_help() prints no second
        // name in brackets.
        auto const added = commands.add({ std::string(host_command_group), name, name, flags, std::move(function), std::move(description) });
        VERIFY(!added.is_error());
    };
    for (auto const& row : drafting_commands) {
        // run is copied out of the row, so the closure does not depend on the loop's reference.
        add(row.name, row.flags, [&line, &input, current_drawing, run = row.run] {
            // The drawing is looked up at each run, as another may be open by then. The context is
            // a temporary that ends with the call, so a command must not keep a reference to it.
            if (DrawingState* drawing = current_drawing())
                run({ line, input, *drawing });
        }, row.description);
    }
    for (char const* name : { "HELP", "?" })
        add(name, Transparent, [&line, &commands] { run_help(line, commands); }, "帮助：列出全部命令、所在的组和说明");
}

}
