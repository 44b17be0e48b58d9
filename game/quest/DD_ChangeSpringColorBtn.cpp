/*
 * Wires the stone at start: its sprite goes to the press tint, and a click passes waterColor to
 * the dragon, read at the click, so a later change of the field counts.
 */
#include "game/quest/DD_ChangeSpringColorBtn.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/quest/PressTint.h"

void DD_ChangeSpringColorBtn::Start() {
    MyCollButton::Start();
    SR.Reset(GetComponent<eng::SpriteRenderer>());
    TintWhilePressed(*this, SR.get());
    OnPressClick.Add(this, [this] {
        if (springDragon) springDragon->ChangeSpringColor(waterColor);
    });
}

void DD_ChangeSpringColorBtn::Reflect(eng::FieldTable<DD_ChangeSpringColorBtn>& t) {
    t.Inherit<MyCollButton>();
    t.Field("springDragon", &DD_ChangeSpringColorBtn::springDragon).Field("waterColor", &DD_ChangeSpringColorBtn::waterColor);
}
