/*
 * Settles a scene's horizontal bounds once in Start, then lends its camSmothDis to the shared
 * MoveCam while enabled and puts 1 back when disabled.
 */
#include "game/interaction/FitLeftRightPoint.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/interaction/MoveCam.h"
#include "game/interaction/SceneProperty.h"

namespace {
constexpr float kNarrowSceneBand = 0.1f;
}

void FitLeftRightPoint::Start() {
    eng::Transform* left = transform()->Find("Left");
    eng::Transform* right = transform()->Find("Right");
    const float halfW = SceneProperty::Instance()->HalfScreenWidth_World();
    // Only the right bound is tested: with halfW 9 and Right at 7, the bounds move to -9 and 9.
    if (left && right && right->position().x < halfW) {
        left->set_position({-halfW, left->position().y, 0});
        right->set_position({halfW, right->position().y, 0});
        camSmothDis = kNarrowSceneBand;
    }
    // An OnEnable before Start does nothing, as camSmothDis may still change; Start hands it over
    // itself.
    isInit = true;
    MoveCam::Instance()->smothDis = camSmothDis;
}

void FitLeftRightPoint::OnEnable() {
    if (isInit) MoveCam::Instance()->smothDis = camSmothDis;
}

void FitLeftRightPoint::OnDisable() {
    if (MoveCam::HasInstance()) MoveCam::Instance()->smothDis = 1;
}

void FitLeftRightPoint::Reflect(eng::FieldTable<FitLeftRightPoint>& t) {
    t.Field("camSmothDis", &FitLeftRightPoint::camSmothDis);
}
