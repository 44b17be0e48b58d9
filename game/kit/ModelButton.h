#pragma once
#include <limits>

#include "engine/data/DataEvent.h"
#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "game/kit/_Space.h"

// A prop that is a button for any finger: a touch that begins on it and ends (anywhere) raises
// MyOnClick, which scene data binds to what the prop does.
class ModelButton : public eng::MonoBehaviour {
public:
    static constexpr int kNoFinger = std::numeric_limits<int>::min();

    eng::Ref<eng::BoxCollider> Box;
    eng::Ref<eng::Collider2D> Box2D;
    _Space _space = _Space::_3D;
    eng::DataEvent MyOnClick;
    int FingerID = kNoFinger;

    void Awake() override;
    void Update() override;
    // Gives the button the collider of its kind when it has none.
    void AddColl();

    static void Reflect(eng::FieldTable<ModelButton>& t);

private:
    bool IsOver(const eng::Vector2& screen) const;
};
