/*
 * Turns a press on the flag into a toggle of the linked shelf, asking for the opposite of isOpened
 * as it stands at that moment.
 */
#include "game/quest/DD_FlagItem.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/quest/PressTint.h"

void DD_FlagItem::Start() {
    MyCollButton::Start();
    SR.Reset(GetComponent<eng::SpriteRenderer>());
    TintWhilePressed(*this, SR.get());
    OnPressClick.Add(this, [this] {
        if (boneShelf) boneShelf->ChangeState(!boneShelf->isOpened);
    });
}

void DD_FlagItem::Reflect(eng::FieldTable<DD_FlagItem>& t) {
    t.Inherit<MyCollButton>();
    t.Field("boneShelf", &DD_FlagItem::boneShelf);
}
