/*
 * Passes on the reflected fields of MyCollButton without adding any.
 */
#include "game/shell/MyUIBtn.h"

#include "engine/core/FieldTable.h"

void MyUIBtn::Reflect(eng::FieldTable<MyUIBtn>& t) { t.Inherit<MyCollButton>(); }
