// One line a command, in the words of its prompt line, then what it does to the drawing.
#include "module/resources/CommandHelp.h"

AcRxCommandHelp const kCommandHelp[] = {
    { "SYSTEMINIT", "系统初始化：设定图形的系统比例和系统字高" },
    { "DRAWFRAME", "绘制图框：按图幅、方向和比例绘制图框，插入图签栏和会签栏" },
    { "SETCOORDINATE", "设置坐标：建立、编辑施工坐标系并将其设为当前 UCS" },
    { "DRAWCOORNET", "绘制坐标网：在坐标系中绘制十字坐标网或方格网及其坐标标注" },
    { "LAYERMANAGE", "层处理器：打开图层工具面板" },
    { "ONALLLAYER", "显示全部层：打开所有图层" },
    { "SELONELAYER", "设定当前层：打开所选实体的图层并设为当前层" },
    { "ONONELAYER", "显示指定层：只显示所选实体的图层，关闭其余图层" },
    { "OFFONELAYER", "关闭指定层：关闭所选实体的图层" },
    { "DELETELAYER", "删除指定层：删除所选实体的图层及其上的全部实体" },
    { "MEMORYLAYER", "层显示记忆：把各图层的开关状态存为命名状态，再恢复、编辑或删除" },
    { "UNITELAYER", "层合并：把勾选的源图层合并到目标图层" },
    { "DECOMPOSELAYER", "层分解：把选取的实体移到目标图层，没有该层时新建" },
    { nullptr, nullptr },
};
