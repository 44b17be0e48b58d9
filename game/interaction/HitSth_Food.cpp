/*
 * Turns the release of a food into a dish or into slices. _CompoundFood gathers the foods whose
 * boxes overlap the released one, front to back, and gives that list to Combine; only when Combine
 * finds no partner does Cut try the same list. Combine starts tweens and leaves the making of the
 * dish to their completion, so its true means that merging has begun, not that the dish exists.
 * Cut swaps whole foods for slices at once through CutFood, then tries to put one slice into the
 * other's pile. _HitSthOnDrag is a separate query that changes no food.
 */
#include "game/interaction/HitSth_Food.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/AudioManager.h"
#include "game/framework/GameObjectPool.h"
#include "game/framework/MyUtil.h"
#include "game/interaction/Food.h"
#include "game/interaction/FoodCompose.h"
#include "game/interaction/FoodTitle.h"
#include "game/interaction/Food_Cut.h"
#include "game/interaction/HitSth.h"
#include "game/interaction/Vessel.h"
#include "game/interaction/DontDestory.h"

namespace {
// Shared by the move and both shrinks, so the released food reaches its partner as the two vanish.
constexpr float kMergeSeconds = 0.2f;

// Null when the title has no goods or the goods have no collider, so callers test the result; the
// title itself must not be null.
eng::BoxCollider* BoxOf(FoodTitle* title) {
    Goods* g = title->FoodGoods();
    return g ? g->this_Coll() : nullptr;
}

// Every registered food whose box overlaps the released one's in x and y, nearest the camera first.
void Overlapping(FoodTitle* released, std::vector<FoodTitle*>& out) {
    out.clear();
    const eng::BoxCollider* mine = BoxOf(released);
    if (!mine) return;
    const eng::Bounds area = mine->bounds();
    for (auto& [kind, titles] : DontDestory::AllFoodTitleDic)
        for (const eng::Ref<FoodTitle>& t : titles) {
            // A registered reference may be empty, so it is tested before its box is read. The
            // released food is not filtered out here; Combine and Cut skip it themselves.
            const eng::BoxCollider* box = t ? BoxOf(t.get()) : nullptr;
            if (box && MyUtil::Intersects_IgnoreZ(box->bounds(), area)) out.push_back(t.get());
        }
    // Smaller z counts as nearer: a food at z -0.5 is tried before one at 0.3. Equal depths keep
    // the order of the registry.
    std::stable_sort(out.begin(), out.end(), [](FoodTitle* a, FoodTitle* b) {
        return a->transform()->position().z < b->transform()->position().z;
    });
}

// False for a whole food and for a slice lying on its own.
bool InPile(Goods* g) {
    const auto* slice = dynamic_cast<Food_Cut*>(g);
    return slice && slice->isPile;
}

// Does nothing without an effect, a box or food info, since the position comes from the box centre
// and the tint from the info.
void Smoke(const eng::GameObject* effect, FoodTitle* title) {
    const eng::BoxCollider* box = BoxOf(title);
    if (!effect || !box || !title->foodInfo) return;
    HitSth::Instance()->CreateFoodEffect(effect, box->bounds().center, title->foodInfo->GetColor());
}

// The dish appears where the other food lay, under what held it then.
void MakeDish(eng::GameObject* dishTemplate, eng::Ref<FoodTitle> released, eng::Ref<FoodTitle> other,
              eng::Vector3 otherScale, eng::Ref<eng::Transform> otherParent) {
    // This runs when the shrink ends, so the other food may be gone by now; without it there is no
    // place for the dish and none is made.
    Goods* otherGoods = other ? other->FoodGoods() : nullptr;
    if (!dishTemplate || !otherGoods) return;
    eng::Transform* at = otherGoods->transform();
    // The parent remembered at the start is preferred, because the food has left its receptor
    // since; its current parent is used only when that one is gone.
    eng::GameObject* dish = GameObjectPool::Instance()->CreateObject(
        dishTemplate->name(), dishTemplate, at->position(), glm::identity<eng::Quaternion>(),
        otherParent ? otherParent.get() : at->parent());
    if (!dish) return;
    if (Goods* g = dish->GetComponent<Goods>()) g->set_ThisSortingOrder(otherGoods->ThisSortingOrder());
    // The other food has shrunk to 0 by now, so the dish takes the scale saved before the shrink.
    dish->transform()->set_localScale(otherScale);
    if (FoodTitle* title = dish->GetComponent<FoodTitle>()) {
        title->foodElem.push_back(released);
        title->foodElem.push_back(other);
    } else {
        eng::Debug::LogError("HitSth: the dish " + dish->name() + " has no FoodTitle to list its ingredients");
    }
}

// Starts the merge with the first food in the list that passes every test and ignores the rest.
// Returning false means nothing was changed, which lets Cut go through the same list.
bool Combine(FoodTitle* released, const std::vector<FoodTitle*>& near, const eng::GameObject* effect) {
    Goods* mine = released->FoodGoods();
    FoodCompose* table = FoodCompose::Instance();
    for (FoodTitle* t : near) {
        Goods* other = t->FoodGoods();
        // Slices in a pile never become ingredients. When the released one is in a pile, each
        // candidate is skipped and the result is false.
        if (t == released || !other || InPile(mine) || InPile(other)) continue;
        if (!t->canComplate || !released->canComplate || !t->isActiveAndEnabled()) continue;
        // A food another finger carries would be listed in the dish while it is carried away.
        if (other->FingerID != -1) continue;
        const std::shared_ptr<FoodInfo> dish = table->CanComFood(released, t);
        if (!dish) continue;
        // A recipe alone is not enough: without a template for the dish the pair is passed over
        // before anything is touched.
        const auto dishTemplate = table->comFoodObjs.find(dish->id);
        if (dishTemplate == table->comFoodObjs.end() || !dishTemplate->second) continue;

        eng::Debug::Log(released->ToString() + "***" + t->ToString());
        AudioManager::Instance()->PlaySound(SoundType::food);
        // Neither food can be picked up while it shrinks.
        mine->SetCanDrag(false);
        other->SetCanDrag(false);
        mine->move_Tween.Kill();
        mine->move_Tween = eng::DOMove(mine->transform(), other->transform()->position(), kMergeSeconds);
        Smoke(effect, released);
        Smoke(effect, t);
        // Scale and parent are read before GetOutVessel and the shrink, as MakeDish needs the
        // values from before the merge.
        const eng::Vector3 otherScale = other->transform()->localScale();
        eng::Ref<eng::Transform> otherParent(other->transform()->parent());
        // An ingredient is no item of its receptor any more: a full receptor must not push it out.
        if (Vessel* holder = other->parentVessel.get()) holder->GetOutVessel(other);
        other->scaleTween.Kill();
        other->scaleTween = eng::DOScale(other->transform(), 0.0f, kMergeSeconds);
        mine->scaleTween.Kill();
        eng::Ref<eng::GameObject> dishRef = dishTemplate->second;
        eng::Ref<FoodTitle> releasedRef(released), otherRef(t);
        // The callback runs 0.2 s after this function has returned, so it captures its values by
        // copy, and the foods and template as references it can test.
        mine->scaleTween = eng::DOScale(mine->transform(), 0.0f, kMergeSeconds).OnComplete([=] {
            MakeDish(dishRef.get(), releasedRef, otherRef, otherScale, otherParent);
        });
        return true;
    }
    return false;
}

// The top slice of the pile a slice belongs to.
Food_Cut* TopSlice(Food_Cut* slice) {
    // The last slice found under this one is taken as the top; with none found, the slice itself
    // is returned.
    std::vector<Food_Cut*> pile;
    slice->gameObject()->GetComponentsInChildren(pile);
    return pile.empty() ? slice : pile.back();
}

// Slices the released food together with the first suitable neighbour. In the loop, a is the
// released food's slice and b the neighbour's, null while that food is still whole.
bool Cut(FoodTitle* released, const std::vector<FoodTitle*>& near, const eng::GameObject* effect) {
    Goods* mine = released->FoodGoods();
    FoodCompose* table = FoodCompose::Instance();
    for (FoodTitle* t : near) {
        Food_Cut* a = dynamic_cast<Food_Cut*>(mine);
        Food_Cut* b = t->GetComponent<Food_Cut>();
        if (b) {
            // A pile is met at its top slice, and t moves to that slice's title, which may be null
            // and is tested below.
            b = TopSlice(b);
            t = b->foodTitle();
        }
        // Two foods that are both slices already have nothing left to cut.
        if (!t || t == released || !t->isActiveAndEnabled() || (a && b)) continue;
        if (!table->CanCutFood({released, t})) continue;
        Food* otherFood = t->GetComponent<Food>();
        if (!otherFood) continue;

        eng::Debug::Log(released->ToString() + "***" + t->ToString());
        AudioManager::Instance()->PlaySound(SoundType::food);
        mine->move_Tween.Kill();
        mine->move_Tween = eng::DOMove(mine->transform(), otherFood->transform()->position(), kMergeSeconds);
        // Smoke rises only from a food that is still whole, and before CutFood hides it.
        if (!a) Smoke(effect, released);
        if (!b) Smoke(effect, t);
        // The static_cast holds because _CompoundFood has checked that the released goods are a
        // Food.
        if (!a) a = HitSth_Food::CutFood(static_cast<Food*>(mine));
        if (!b) b = HitSth_Food::CutFood(otherFood);
        if (!a) return true;
        // The released slice goes onto the neighbour's pile if that accepts it, otherwise the
        // neighbour's onto the released one's. If neither fits, or the neighbour gave no slice,
        // the released slice looks for a receptor by itself.
        if (b && b->pileVessel && b->pileVessel->CanInVessel(a)) b->pileVessel->InVessel(a);
        else if (b && a->pileVessel && a->pileVessel->CanInVessel(b)) a->pileVessel->InVessel(b);
        else a->HitVessel();
        return true;
    }
    return false;
}

}  // namespace

// The dynamic_cast also rejects a title without goods, so Combine and Cut can use the goods
// unchecked.
bool HitSth_Food::_CompoundFood(FoodTitle* foodTitle, const eng::GameObject* foodEffect) {
    if (!foodTitle || !dynamic_cast<Food*>(foodTitle->FoodGoods())) return false;
    // Not re-entered before it returns, so the list is kept between releases.
    static std::vector<FoodTitle*> near;
    Overlapping(foodTitle, near);
    return Combine(foodTitle, near, foodEffect) || Cut(foodTitle, near, foodEffect);
}

// With a null coll the list is left empty. The carried food's own box is not excluded: it appears
// if its kind is listed, and a kind listed twice gives its boxes twice.
void HitSth_Food::_HitSthOnDrag(const eng::BoxCollider* coll, const std::vector<FoodEnum>& kinds,
                                std::vector<eng::BoxCollider*>& out) {
    out.clear();
    if (!coll) return;
    const eng::Bounds area = coll->bounds();
    for (FoodEnum kind : kinds)
        for (const eng::Ref<FoodTitle>& t : FoodTitle::Registered(kind))
            if (eng::BoxCollider* box = t->GetComponent<eng::BoxCollider>();
                box && MyUtil::Intersects_IgnoreZ(box->bounds(), area))
                out.push_back(box);
}

Food_Cut* HitSth_Food::CutFood(Food* food) {
    FoodTitle* title = food ? food->foodTitle() : nullptr;
    if (!title || !title->foodInfo) return nullptr;
    const auto& slices = FoodCompose::Instance()->cutFoodObjs;
    const auto found = slices.find(title->foodInfo->id);
    // Checked before the food is hidden: without a slice it would just vanish.
    if (found == slices.end() || !found->second) return nullptr;
    eng::GameObject* sliceTemplate = found->second.get();

    // The food is hidden, not destroyed: its transform still supplies the slice's position and
    // parent, and its title is kept as the slice's ingredient.
    food->SetCanDrag(false);
    food->gameObject()->SetActive(false);
    eng::Transform* at = food->transform();
    eng::GameObject* made = GameObjectPool::Instance()->CreateObject(sliceTemplate->name(), sliceTemplate, at->position(),
                                                                     glm::identity<eng::Quaternion>(), at->parent());
    if (!made) return nullptr;
    made->SetActive(true);
    // The slice starts at scale 1, whatever scale the food had.
    made->transform()->set_localScale({1, 1, 1});
    Food_Cut* slice = made->GetComponent<Food_Cut>();
    slice->set_ThisSortingOrder(food->ThisSortingOrder());
    if (FoodTitle* sliceTitle = slice->foodTitle()) sliceTitle->foodElem.emplace_back(title);
    return slice;
}
