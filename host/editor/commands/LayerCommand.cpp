// -LAYER: Make, Set, New, ON, OFF, Color, Freeze, Thaw, LOck and Unlock on layers named in lists.
// What the database refuses (freezing the current layer, making a frozen one current) is said
// with its reason and the other layers of the list still change.
#include "host/editor/commands/LayerCommand.h"

#include "host/base/AsciiCase.h"
#include "host/base/NumberParsing.h"
#include "host/base/Utf8Text.h"
#include "host/editor/CommandLine.h"
#include "host/editor/DrawingState.h"
#include "host/editor/EditorInput.h"
#include "host/editor/commands/LayerNameList.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>

namespace editor {

namespace {

// The letters in parentheses are the capitals of the keywords that run gives to init_get, LO for
// LOck among them. A new option needs its entry here, in that list and in run_option.
constexpr std::string_view main_prompt = "\n输入选项 [生成(M)/设置(S)/新建(N)/开(ON)/关(OFF)/颜色(C)/冻结(F)/解冻(T)/锁定(LO)/解锁(U)]:";

struct ColourName {
    std::string_view english;
    std::string_view chinese;
    int index;
};
// A layer takes these indices as they stand, so a name and its number are the same choice: "red",
// "红" and "1" all give 1.
constexpr std::array<ColourName, 7> colour_names { {
    { "red", "红", 1 },
    { "yellow", "黄", 2 },
    { "green", "绿", 3 },
    { "cyan", "青", 4 },
    { "blue", "蓝", 5 },
    { "magenta", "洋红", 6 },
    { "white", "白", 7 },
} };

// Names are tried before numbers; the English ones match in either case, the Chinese ones exactly.
// "30" gives 30, while "0", "256" and a word not in the table give nothing. ByBlock (0) and
// ByLayer (256) therefore cannot be given to a layer here.
std::optional<int> colour_index(std::string const& typed)
{
    for (auto const& name : colour_names)
        if (base::equals_ignoring_ascii_case(typed, name.english) || typed == name.chinese)
            return name.index;
    auto const number = base::parse_integer(typed);
    if (!number || *number < 1 || *number > 255)
        return std::nullopt;
    // The range check above has already bounded the number, so narrowing it to int loses nothing.
    return static_cast<int>(*number);
}

std::string quoted(std::string_view name) { return "“" + base::excerpt(name) + "”"; }

// One run of the command. run asks for an option and run_option carries it out; the options that
// take a list of existing layers all end in apply, which does the matching, the undo record and
// the refusals. It holds references only, so the line, input and database must outlive it.
class LayerEdit {
public:
    LayerEdit(CommandLine& line, EditorInput& input, db::Database& database)
        : m_line(line)
        , m_input(input)
        , m_database(database)
    {
    }

    void run()
    {
        while (true) {
            m_input.init_get(0, "Make Set New ON OFF Color Freeze Thaw LOck Unlock");
            auto const option = m_input.get_keyword(main_prompt);
            // Enter and cancel both end the command here. The options report no status back, so
            // cancelling one of their prompts only returns to this one.
            if (option.status != InputStatus::Normal)
                return;
            run_option(option.value);
        }
    }

private:
    // The words are compared in the exact spelling of the init_get list, hence "LOck". The last
    // branch takes whatever is left, which is Unlock today: a keyword added to the list without a
    // branch of its own would unlock layers.
    void run_option(std::string const& option)
    {
        if (option == "Make")
            make();
        else if (option == "Set")
            set_current();
        else if (option == "New")
            add_new();
        else if (option == "Color")
            colour();
        else if (option == "ON")
            change_each("\n输入要打开的图层名列表:", [](db::LayerRecord& layer) { layer.set_on(true); });
        else if (option == "OFF")
            change_each("\n输入要关闭的图层名列表:", [](db::LayerRecord& layer) { layer.set_on(false); });
        else if (option == "Freeze")
            change_each("\n输入要冻结的图层名列表:", [this](db::LayerRecord& layer) { return m_database.set_frozen(layer, true); });
        else if (option == "Thaw")
            change_each("\n输入要解冻的图层名列表:", [this](db::LayerRecord& layer) { return m_database.set_frozen(layer, false); });
        else if (option == "LOck")
            change_each("\n输入要锁定的图层名列表:", [](db::LayerRecord& layer) { layer.set_locked(true); });
        else
            change_each("\n输入要解锁的图层名列表:", [](db::LayerRecord& layer) { layer.set_locked(false); });
    }

    std::string current_name() const { return m_database.current_layer().name(); }

    // The layer of the name, made when the drawing has none; null, and said why, when the name cannot be a layer's.
    db::LayerRecord* existing_or_new(std::string const& name)
    {
        // Looked up before the name is checked, so a layer the drawing already has can be used
        // even if its name would be refused for a new one.
        if (auto* layer = m_database.layers().find(name))
            return layer;
        if (!db::is_usable_layer_name(name)) {
            m_line.print("\n图层名" + quoted(name) + "无效: 不能含有 < > / \\ \" : ; ? * | = `。");
            return nullptr;
        }
        // The new record is handed over to the database; callers only borrow the pointer returned
        // below. A refusal is printed here, so they need no message of their own for null.
        auto added = m_database.add_record(m_database.layers(), std::make_unique<db::LayerRecord>(name));
        if (added.is_error()) {
            m_line.print("\n" + added.error().message());
            return nullptr;
        }
        return added.value();
    }

    void make_current(db::LayerRecord& layer)
    {
        if (auto made = m_database.set_current_layer(layer); made.is_error())
            m_line.print("\n" + made.error().message());
    }

    // An existing name is not an error: Make then does the same as Set. Enter leaves the current
    // layer as it is. If the database refuses to make the layer current, a layer created just
    // before stays in the drawing.
    void make()
    {
        auto const name = m_input.get_text("\n输入新图层的名称(成为当前图层) <" + current_name() + ">:");
        if (name.status != InputStatus::Normal)
            return;
        if (auto* layer = existing_or_new(name.value))
            make_current(*layer);
    }

    void set_current()
    {
        auto const name = m_input.get_text("\n输入要置为当前的图层名 <" + current_name() + ">:");
        if (name.status != InputStatus::Normal)
            return;
        // Unlike Make, Set never creates a layer: an unknown name is reported and nothing changes.
        auto* layer = m_database.layers().find(name.value);
        if (!layer) {
            m_line.print("\n找不到图层" + quoted(name.value) + "。");
            return;
        }
        make_current(*layer);
    }

    void add_new()
    {
        auto const list = m_input.get_text("\n输入新图层的名称列表:");
        if (list.status != InputStatus::Normal)
            return;
        for (auto const& name : split_name_list(list.value)) {
            // Checked name by name as the list is worked through, so "A,A" creates A and then
            // reports it as existing. A name that is refused does not stop those after it.
            if (m_database.layers().find(name))
                m_line.print("\n图层" + quoted(name) + "已存在。");
            else
                existing_or_new(name);
        }
    }

    // The colour is settled before the layers are asked for, so an invalid one ends the option
    // without a second prompt.
    void colour()
    {
        auto const typed = m_input.get_text("\n输入颜色名或颜色号 (1-255):");
        if (typed.status != InputStatus::Normal)
            return;
        auto const index = colour_index(typed.value);
        if (!index) {
            m_line.print("\n颜色" + quoted(typed.value) + "无效: 输入 1 到 255 的颜色号或颜色名 (红、黄、绿、青、蓝、洋红、白)。");
            return;
        }
        auto const list = m_input.get_text("\n输入使用颜色 " + std::to_string(*index) + " 的图层名列表 <" + current_name() + ">:");
        // Enter stands for the current layer shown in the prompt, while a cancel matches neither
        // branch and changes nothing. The lambda may hold index by reference because apply calls
        // it before this method returns.
        if (list.status == InputStatus::None)
            return apply(current_name(), [&](db::LayerRecord& layer) { return layer.set_colour(*index); });
        if (list.status == InputStatus::Normal)
            apply(list.value, [&](db::LayerRecord& layer) { return layer.set_colour(*index); });
    }

    // Here Enter changes nothing, as there is no default layer as in colour. Change may return
    // nothing or a result that can be an error; apply handles both.
    template<typename Change>
    void change_each(std::string_view prompt, Change change)
    {
        auto const list = m_input.get_text(prompt);
        if (list.status == InputStatus::Normal)
            apply(list.value, change);
    }

    // Every layer the list names, each said when the database refuses it; a pattern that finds no layer is said too.
    template<typename Change>
    void apply(std::string const& list, Change change)
    {
        // All names are matched before the first change, so the messages about unmatched patterns
        // come ahead of any refusal.
        auto const matches = match_layers(m_database.layers(), list);
        for (auto const& pattern : matches.unmatched)
            m_line.print("\n找不到匹配" + quoted(pattern) + "的图层。");
        for (db::LayerRecord* layer : matches.layers) {
            // Must come before the change, so that what is kept for undo is the layer's former
            // state.
            m_database.keep_for_undo(*layer);
            // A void result cannot be stored in a variable, so the two kinds of change need
            // separate branches at compile time. decltype only looks at the type of the call and
            // does not run the change.
            if constexpr (std::is_void_v<decltype(change(*layer))>) {
                change(*layer);
            } else if (auto changed = change(*layer); changed.is_error()) {
                m_line.print("\n" + changed.error().message());
                // A refused change skips note_change but not the remaining layers.
                continue;
            }
            m_database.note_change();
        }
    }

    CommandLine& m_line;
    EditorInput& m_input;
    db::Database& m_database;
};

}

void run_layer(CommandLine& line, EditorInput& input, DrawingState* drawing)
{
    // Without a drawing there is no layer table to work on, so the command ends without a prompt.
    if (!drawing)
        return;
    LayerEdit(line, input, drawing->database()).run();
}

}
