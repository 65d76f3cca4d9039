// Corner picks over the editor's input requests.
#include "host/sdk/AcEdPicks.h"

#include "host/editor/EditorInput.h"
#include "host/sdk/EditorServices.h"
#include "host/sdk/InputStatusCode.h"

int acedGetCorner(ads_point const basePoint, char const* prompt, ads_point result)
{
    auto* services = sdk::EditorServices::running();
    if (!services || !basePoint || !result)
        return RTERROR;
    auto const input = services->input().get_corner(prompt ? prompt : "", { basePoint[0], basePoint[1], basePoint[2] });
    services->last_keyword = input.keyword;
    if (input.status == editor::InputStatus::Normal) {
        result[0] = input.value.x;
        result[1] = input.value.y;
        result[2] = input.value.z;
    }
    return sdk::input_status_code(input.status);
}
