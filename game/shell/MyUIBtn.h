#pragma once
#include "game/interaction/MyCollButton.h"

// The collider button for objects that use 2D colliders: the same settings and events; its
// first-frame set-up adds a 2D box collider when the object has none, and it keeps its
// listeners when destroyed.
class MyUIBtn : public MyCollButton {
public:
    void Start() override { EnsureCollider(true); }
    void OnDestroy() override {}

    static void Reflect(eng::FieldTable<MyUIBtn>& t);
};
