/*
 * Turns a Food into a mini-play item by passing its handling to mini. Setup and pick-up also run
 * Food's own steps, while following and dropping are left to mini alone.
 */
#include "game/dolls/Food_mini.h"

#include "engine/core/FieldTable.h"

Food_mini::Food_mini() {
    using T = _MyTitleEnum;
    hitTitles = {T::ground_mini, T::groundVessel_mini, T::rock_mini, T::chair_mini, T::shelf_mini, T::food_mini};
    hitCharaTitles = {T::character_Mouth};
}

void Food_mini::InitAll() {
    // The hook is in place before Food's own setup runs.
    mini.Hook(*this);
    Food::InitAll();
}

void Food_mini::MouseDown() {
    Food::MouseDown();
    mini.PickUp(*this);
}

void Food_mini::SetPosition(const eng::Vector3& posW) { mini.Follow(*this, posW); }

void Food_mini::DropInGroundLine(const eng::Vector2& p) { mini.Drop(*this, p); }

void Food_mini::Reflect(eng::FieldTable<Food_mini>& t) { t.Inherit<Food>(); }
