#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Bounds2D.h"

// Small helpers of the recipe controllers.
namespace CF_Step {

inline void Show(const eng::Component* step) {
    if (step) step->gameObject()->SetActive(true);
}

// Runs `then` once the step is done; a missing step is a scene-data fault the caller logs.
template <class Step, class Fn>
void WhenDone(const eng::Ref<Step>& step, const eng::Object* owner, Fn then) {
    if (step) step->onFin.Add(owner, then);
}

inline eng::Bounds2D AreaOf(const eng::Ref<eng::BoxCollider2D>& box) { return box ? box->bounds() : eng::Bounds2D{}; }

}  // namespace CF_Step
