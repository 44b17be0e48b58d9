/*
 * Carries a food through dragging, dropping, slicing and respawning. On a drop it tries a doll's
 * receptor, then combining or slicing, then an ordinary receptor, and stops at the first that
 * succeeds. The foodInfo record found in Start decides what it can become, and parentVessel tells
 * which receptor counts it. That link has to be released before the food respawns or gives way to
 * a slice, or the receptor's count would no longer match.
 */
#include "game/interaction/Food.h"

#include <glm/geometric.hpp>

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/DelayToInvoke.h"
#include "game/interaction/FoodCompose.h"
#include "game/interaction/FoodTitle.h"
#include "game/interaction/Food_Cut.h"
#include "game/interaction/HitSth.h"
#include "game/interaction/HitSth_Food.h"
#include "game/interaction/MyGlobal.h"
#include "game/interaction/Vessel.h"

namespace {
// Compared with squared lengths, so it stands for a length of 0.00001.
constexpr float kZeroSq = 1e-10f;
constexpr float kPoseSeconds = 0.5f;

bool IsZero(const eng::Vector3& v) { return glm::dot(v, v) < kZeroSq; }
}  // namespace

void Food::Reflect(eng::FieldTable<Food>& t) {
    t.Inherit<Goods>();
    t.Field("needRotate", &Food::needRotate)
        .Field("canClickCut", &Food::canClickCut)
        .Field("rotate", &Food::rotate)
        .Field("movetotate", &Food::movetotate);
}

FoodTitle* Food::foodTitle() {
    if (!foodTitle_) foodTitle_.Reset(GetComponent<FoodTitle>());
    return foodTitle_.get();
}

void Food::Start() {
    FindFoodInfo();
    Goods::Start();
    if (const eng::SpriteRenderer* sr = GetComponentInChildren<eng::SpriteRenderer>(true)) startColor = sr->color;
}

void Food::OnEnable() {
    Goods::OnEnable();
    // A dish appears inside the receptor of the food it was made on, and no receptor takes it in;
    // by the end of the frame it is counted there like anything the receptor holds.
    if (!startInVessel && transform()->parent() && transform()->parent()->gameObject()->GetComponent<Vessel>()) {
        // A weak handle, because the food may be destroyed before the end of the frame.
        eng::Ref<Food> self(this);
        StartCoroutine(DelayToInvoke::DelayToInvokeDoEndFrame([self] {
            if (self) self->CountInIfUntaken();
        }));
    }
}

// The parent is looked up again here since it may have changed during the frame. If parentVessel
// already names this receptor the food has been counted, and adding it again would count it twice.
void Food::CountInIfUntaken() {
    const eng::Transform* parent = transform()->parent();
    Vessel* v = parent ? parent->gameObject()->GetComponent<Vessel>() : nullptr;
    if (!v || parentVessel == v) return;
    ++v->itemCount;
    parentVessel.Reset(v);
}

void Food::FindFoodInfo() {
    FoodTitle* title = foodTitle();
    if (!title || title->foodName.empty()) return;
    title->foodInfo = FoodCompose::Instance()->FindFoodInfo(title->foodName);
    // A name that is missing from the table or appears there twice leaves foodInfo null, and such
    // a food can neither combine nor be sliced.
    if (!title->foodInfo)
        eng::Debug::LogError("食物名字跟存的数据不一样  " + gameObject()->name() + "   " + title->foodName);
}

void Food::OnTouchDrag() { ToHitVesselOnDrag(); }

void Food::ToHitVesselOnDrag() {
    hitSth()->_HitHand_OnDrag(this, hand_Tf);
    if (!hand_Tf && canInTrash) hitSth()->_HitVessel_OnDrag(this_Coll(), _MyTitleEnum::trash);
}

void Food::SetCanDrag(bool canDrag) {
    canTouch = canDrag;
    // A food that cannot be dragged leaves the registry, so pourers and combiners pass it by.
    if (FoodTitle* title = foodTitle()) title->set_enabled(canDrag);
}

void Food::MouseUp() {
    Goods::MouseUp();
    // The pose depends on parentVessel, so it is taken after the base class has handled the
    // release.
    TakeHandPose();
}

void Food::TakeHandPose() {
    if (!parentVessel || parentVessel->Mytitle != _MyTitleEnum::characters_hand) return;
    eng::Transform* t = transform();
    const eng::Transform* parent = t->parent();
    const eng::Transform* grand = parent ? parent->parent() : nullptr;
    // The side is read from the grandparent's name. A rotate of 30 about z turns the food to 30
    // under "LArm" and to -30 otherwise; movetotate is used unchanged for both.
    const bool leftHand = grand && grand->gameObject()->name() == "LArm";
    if (!IsZero(rotate)) {
        rotateTween.Kill();
        rotateTween = eng::DOLocalRotate(t, leftHand ? rotate : -rotate, kPoseSeconds);
    }
    if (!IsZero(movetotate)) {
        move_Tween.Kill();
        move_Tween = eng::DOLocalMove(t, movetotate, kPoseSeconds);
    }
}

void Food::ToHitAllVessel() {
    if (hitSth()->HitCharaVessel(this)) return;
    if (ComplateFood()) return;
    HitVessel();
}

// Combining is tried first and is not held back by UI under the finger. Slicing is, unless
// ignoreUI is set, and it also needs a tap: a release whose x and y match the start of the touch,
// with z left out.
bool Food::ComplateFood() {
    if (HitSth_Food::_CompoundFood(foodTitle(), MyGlobal::Instance()->Smoke_Food())) return true;
    if (!canClickCut || (hitUI && !ignoreUI)) return false;
    const eng::Vector2 moved = eng::Vector2(touchPos_W) - eng::Vector2(startTouchPos_W);
    if (glm::dot(moved, moved) < kZeroSq) return ClickCutFood();
    return false;
}

bool Food::ClickCutFood() {
    FoodTitle* title = foodTitle();
    if (!title || !FoodCompose::Instance()->CanCutFood({title})) return false;
    if (const eng::BoxCollider* box = this_Coll())
        hitSth()->CreateFoodEffect(MyGlobal::Instance()->Smoke_Food(), box->bounds().center, title->foodInfo->GetColor());
    Food* slice = HitSth_Food::CutFood(this);
    LeaveParentVessel();
    if (slice) slice->HitVessel();
    return slice != nullptr;
}

void Food::LeaveParentVessel() {
    Vessel* v = parentVessel.get();
    // parentVessel can still name a receptor the food has moved out of. Only a receptor that is
    // still above it in the hierarchy counts it out; otherwise just the link is cleared.
    if (v && transform()->IsChildOf(v->transform())) v->GetOutVessel(this);
    else parentVessel.Reset();
}

void Food::EatFoodCall(Vessel*) {}

// Sends back the ingredients before the dish itself. An ingredient that is a dish runs the same
// steps on its own foodElem, so a dish made of dishes unwinds down to its first foods.
void Food::RebuildAndInVessel() {
    if (!canRebuild) eng::Destroy(gameObject());
    if (FoodTitle* title = foodTitle()) {
        // Taken out first: a respawning ingredient may run this again on the same dish.
        auto made = std::move(title->foodElem);
        title->foodElem.clear();
        for (const eng::Ref<FoodTitle>& elem : made)
            if (elem)
                if (Food* food = elem->GetComponent<Food>()) food->RebuildAndInVessel();
    }
    // Done before the base class puts the food elsewhere, while the old receptor is still its
    // parent and can count it out.
    LeaveParentVessel();
    Goods::RebuildAndInVessel();
}

void Food::RebuildReset() {
    if (!canRebuild) eng::Destroy(gameObject());
    onFoodRebuild.Invoke(this);
    // Listeners are dropped after one call, so whoever wants to hear of the next rebuild has to
    // subscribe again.
    onFoodRebuild.Clear();
    Goods::RebuildReset();
    if (eng::SpriteRenderer* sr = GetComponentInChildren<eng::SpriteRenderer>(true)) sr->color = startColor;
    gameObject()->SetActive(true);
}
