/*
 * Has no fields of its own to register, only the inherited ones.
 */
#include "game/quest/DD_BoneShelf.h"

#include "engine/core/FieldTable.h"

void DD_BoneShelf::Reflect(eng::FieldTable<DD_BoneShelf>& t) { t.Inherit<OpenCloseShelf>(); }
