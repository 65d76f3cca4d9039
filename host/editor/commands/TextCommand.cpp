// A style of fixed height gives every text its height; otherwise the height last used is offered.
#include "host/editor/commands/TextCommand.h"

#include "host/db/Text.h"
#include "host/db/TextStyleRecord.h"
#include "host/editor/EditorInput.h"
#include "host/editor/commands/CommandContext.h"
#include "host/editor/commands/NewEntity.h"

namespace editor {

// Draws one line of text from a run of prompts: start point, height, rotation, contents. Any
// prompt given up ends the command before the entity is made, so neither the drawing nor the style
// has changed by then. The height prompt appears only for a style without a fixed height, and the
// height used then becomes that style's next offer.
void run_text(CommandContext const& context)
{
    db::TextStyleRecord& style = context.database().current_text_style();
    bool const fixed_height = style.height > 0;
    double const offered_height = fixed_height ? style.height : style.last_height;
    context.print("\n当前文字样式: \"" + style.name() + "\"  文字高度: " + context.length_text(offered_height));
    auto const start = context.input.get_point("\n指定文字的起点:");
    if (start.status != InputStatus::Normal)
        return;
    double height = offered_height;
    if (!fixed_height) {
        context.input.init_get(NoZero | NoNegative, "");
        // Enter at this prompt gives None and keeps the offered height.
        auto const typed = context.input.get_distance("\n指定高度 <" + context.length_text(offered_height) + ">:", start.value);
        if (typed.status == InputStatus::Normal)
            height = typed.value;
        else if (typed.status != InputStatus::None)
            return;
    }
    auto const rotation = context.input.get_angle("\n指定文字的旋转角度 <0>:", start.value);
    if (rotation.status != InputStatus::Normal && rotation.status != InputStatus::None)
        return;
    auto const contents = context.input.get_text("\n输入文字:");
    if (contents.status != InputStatus::Normal || contents.value.empty())
        return;
    auto text = std::make_unique<db::Text>(context.to_world(start.value), height, contents.value);
    // The angle is answered relative to the UCS: with the UCS turned 90 degrees, 30 is stored as
    // 120, and Enter as 90.
    text->rotation = base::normalized_angle(context.ucs_angle() + (rotation.status == InputStatus::Normal ? rotation.value : 0));
    text->style = &style;
    add_drawn(context.database(), std::move(text));
    if (!fixed_height) {
        // The style is recorded before it changes, so that undo has the old last height to return
        // to.
        context.database().keep_for_undo(style);
        style.last_height = height;
    }
}

}
