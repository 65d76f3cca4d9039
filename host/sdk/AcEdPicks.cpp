// Corners, entity picks and selection sets over the editor's input requests.
#include "host/sdk/AcEdPicks.h"

#include "host/editor/EditorInput.h"
#include "host/sdk/AcDbHostApplicationServices.h"
#include "host/sdk/AdsName.h"
#include "host/sdk/EditorServices.h"
#include "host/sdk/InputStatusCode.h"
#include "host/sdk/AdsPoint.h"
#include "host/sdk/Internals.h"
#include "host/sdk/Resbuf.h"

#include <optional>
#include <string_view>

namespace {

// Used when acedEntSel gets no prompt and when acedSSGet gets a null or empty mode.
constexpr char const* select_prompt = "\n选择对象: ";
constexpr int layer_group = 8;

// The ads name of an entity of the working database.
bool name_entity(db::Handle handle, ads_name name)
{
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (!database)
        return false;
    // An array parameter is really a pointer, while acdbGetAdsName needs a reference to the array
    // itself. The cast restores that type, so name must point to a full ads_name.
    ads_name& target = *reinterpret_cast<ads_name*>(name);
    return acdbGetAdsName(target, sdk::Internals::idOf(*database, handle)) == Acad::eOk;
}

// Turns the modes that need no user input into a request for select_by. An empty result means an
// unsupported mode or a wrong mix of arguments, which acedSSGet reports as RTERROR.
std::optional<editor::SelectionSpec> spec_of(std::string_view mode, void const* pt1, void const* pt2, resbuf const* filter)
{
    editor::SelectionSpec spec;
    if (mode == "W" || mode == "C") {
        // Window and crossing need both corners and take no filter; a filter is refused rather
        // than silently ignored.
        if (!pt1 || !pt2 || filter)
            return std::nullopt;
        // The corners arrive untyped because acedSSGet uses the same parameters for prompts. Only
        // x and y are read.
        auto const* first = static_cast<double const*>(pt1);
        auto const* second = static_cast<double const*>(pt2);
        spec.mode = mode == "W" ? editor::SelectionSpec::Mode::Window : editor::SelectionSpec::Mode::Crossing;
        spec.first_corner = { first[0], first[1] };
        spec.second_corner = { second[0], second[1] };
        return spec;
    }
    if (mode != "X")
        return std::nullopt;
    if (!filter) {
        spec.mode = editor::SelectionSpec::Mode::All;
        return spec;
    }
    // Exactly one node is supported. A filter with a second condition is refused, since dropping
    // that condition would select too much.
    if (filter->restype != layer_group || filter->rbnext)
        return std::nullopt;
    spec.mode = editor::SelectionSpec::Mode::Layer;
    spec.layer = filter->resval.rstring;
    return spec;
}

// The entities the mode chooses; nothing with the result code when there is no selection.
std::optional<std::vector<db::Handle>> chosen_entities(editor::EditorInput& input, char const* mode, void const* pt1, void const* pt2, resbuf const* filter, int& code)
{
    // Set first so that every early return without a selection reports an error. Only the
    // interactive branch replaces it, for example with the code for a cancelled request.
    code = RTERROR;
    std::string_view const mode_text = mode ? mode : "";
    if (mode_text.empty() || mode_text == ":$") {
        char const* prompt = select_prompt;
        if (!mode_text.empty()) {
            // In this mode pt1 is an array of texts and not a point. Only its first entry is read
            // here.
            auto const* prompts = static_cast<char const* const*>(pt1);
            if (!prompts || !prompts[0])
                return std::nullopt;
            prompt = prompts[0];
        }
        auto selection = input.select(prompt);
        code = sdk::input_status_code(selection.status);
        if (selection.status != editor::InputStatus::Normal)
            return std::nullopt;
        return std::move(selection.value);
    }
    // Handled before spec_of, which does not know this mode. Points and filter are ignored, and an
    // empty result becomes RTERROR in acedSSGet.
    if (mode_text == "I")
        return input.take_pick_first();
    auto const spec = spec_of(mode_text, pt1, pt2, filter);
    if (!spec)
        return std::nullopt;
    auto selected = input.select_by(*spec);
    if (selected.is_error())
        return std::nullopt;
    return selected.release_value();
}

// Finds the stored set by the key in set[0]; null when no host runs, the name is null or the key
// is not found. The pointer refers to the store's own list, so it must not be kept across a call
// that frees the set.
std::vector<db::Handle> const* kept_set(ads_name const set)
{
    auto* services = sdk::EditorServices::running();
    return services && set ? services->input().selection_sets().find(set[0]) : nullptr;
}

}

int acedGetCorner(ads_point const basePoint, char const* prompt, ads_point result)
{
    auto* services = sdk::EditorServices::running();
    // Unlike in acedGetPoint, the base point is required, as it is the rectangle's fixed corner.
    if (!services || !basePoint || !result)
        return RTERROR;
    auto const input = services->input().get_corner(prompt ? prompt : "", sdk::pointOf(basePoint));
    services->last_keyword = input.keyword;
    if (input.status == editor::InputStatus::Normal)
        sdk::copyPoint(input.value, result);
    return sdk::input_status_code(input.status);
}

int acedEntSel(char const* prompt, ads_name entity, ads_point point)
{
    auto* services = sdk::EditorServices::running();
    if (!services || !entity || !point)
        return RTERROR;
    auto const input = services->input().pick_entity(prompt ? prompt : select_prompt);
    // Stored before the status test, because a keyword answer is not Normal and leaves at the next
    // return.
    services->last_keyword = input.keyword;
    if (input.status != editor::InputStatus::Normal)
        return sdk::input_status_code(input.status);
    // The entity is named before the point is copied, so a failure here leaves the caller's point
    // unchanged.
    if (!name_entity(input.value.entity, entity))
        return RTERROR;
    sdk::copyPoint(input.value.point, point);
    return RTNORM;
}

int acedSSGet(char const* mode, void const* pt1, void const* pt2, resbuf const* filter, ads_name set)
{
    auto* services = sdk::EditorServices::running();
    if (!services || !set)
        return RTERROR;
    int code = RTERROR;
    auto chosen = chosen_entities(services->input(), mode, pt1, pt2, filter, code);
    if (!chosen)
        return code;
    // A request can end normally with nothing chosen. That is an error too, so no empty set is
    // stored and the caller has nothing to free.
    if (chosen->empty())
        return RTERROR;
    // The entities move into the store, and the caller's name holds just the key to them. It is
    // written only on success, and the set stays stored until acedSSFree is called with it.
    set[0] = services->input().selection_sets().keep(std::move(*chosen));
    set[1] = 0;
    return RTNORM;
}

int acedSSLength(ads_name const set, std::int32_t* length)
{
    auto const* entities = kept_set(set);
    if (!entities || !length)
        return RTERROR;
    *length = static_cast<std::int32_t>(entities->size());
    return RTNORM;
}

int acedSSName(ads_name const set, std::int32_t index, ads_name entity)
{
    auto const* entities = kept_set(set);
    // The sign is tested before the conversion to an unsigned type. With three entities, indexes 0
    // to 2 are valid; -1 and 3 are RTERROR.
    if (!entities || !entity || index < 0 || static_cast<std::size_t>(index) >= entities->size())
        return RTERROR;
    return name_entity((*entities)[static_cast<std::size_t>(index)], entity) ? RTNORM : RTERROR;
}

int acedSSFree(ads_name const set)
{
    auto* services = sdk::EditorServices::running();
    // RTNORM is returned only if the store reports that it freed a set under this key.
    return services && set && services->input().selection_sets().free(set[0]) ? RTNORM : RTERROR;
}
