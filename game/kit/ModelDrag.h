#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/kit/Dimensionality.h"

// A toy that follows the finger anywhere it is dragged, `offset` away from it, and stays where it
// is let go. It keeps only the collider kind of its `dimensionality`. The camera does not pan
// while it is held, so the toy stays under the finger.
class ModelDrag : public eng::MonoBehaviour {
public:
    Dimensionality dimensionality = Dimensionality::_2D;
    eng::Ref<eng::BoxCollider2D> box2D;
    eng::Ref<eng::BoxCollider> box;
    bool isClick = false;
    eng::Vector3 offset{0, 0, 0};

    void Start() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

    static void Reflect(eng::FieldTable<ModelDrag>& t);
};
