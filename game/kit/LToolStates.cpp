#include "game/kit/LToolStates.h"

#include "engine/core/Enum.h"
#include "game/framework/MyDataInfo.h"
#include "game/framework/SaveReadInfo.h"

namespace LToolStates {

LToolStatesEnum Get(LToolsEnum tool) {
    const auto& states = SaveReadInfo::Instance()->DataInfo().LToolItemInfos;
    const auto entry = states.find(tool);
    return entry == states.end() ? LToolStatesEnum::ToUse : entry->second;
}

void Set(LToolsEnum tool, LToolStatesEnum state) {
    SaveReadInfo* save = SaveReadInfo::Instance();
    save->DataInfo().LToolItemInfos[tool] = state;
    save->CreateJson();
}

_MyTitleEnum TitleOf(LToolsEnum tool) {
    // Every item has a title of its own name (the enum tables are written so); the value differs.
    return *eng::ParseEnum<_MyTitleEnum>(eng::EnumName(tool));
}

std::optional<LToolsEnum> ToolOf(_MyTitleEnum title) { return eng::ParseEnum<LToolsEnum>(eng::EnumName(title)); }

bool CanDrag(LToolsEnum tool) {
    return tool != LToolsEnum::Patchment && tool != LToolsEnum::Reel_Purple && tool != LToolsEnum::Reel_Blue &&
           tool != LToolsEnum::Reel_Yellow;
}

}  // namespace LToolStates
