#pragma once
#include <optional>

#include "game/framework/LToolStatesEnum.h"
#include "game/framework/LToolsEnum.h"
#include "game/interaction/_MyTitleEnum.h"

// Reading and writing the saved state of quest items, and the name link between an item and the
// receptor title of the same name.
namespace LToolStates {

// The saved state; an item the record lacks counts as not yet collected.
LToolStatesEnum Get(LToolsEnum tool);
// Sets the state and stores the record at once, so the change is on disk before the next frame.
void Set(LToolsEnum tool, LToolStatesEnum state);

// The receptor title of the same member name, and back; nullopt for a title that names no item.
_MyTitleEnum TitleOf(LToolsEnum tool);
std::optional<LToolsEnum> ToolOf(_MyTitleEnum title);

// The hint items (the patchment and the three reels) open a picture instead of being dragged out.
bool CanDrag(LToolsEnum tool);

}  // namespace LToolStates
