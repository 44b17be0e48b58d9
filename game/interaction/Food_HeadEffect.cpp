/*
 * Shows an effect on the head of the doll that ate the food. The property setter loads the
 * template from its path; EatFoodCall looks for the doll at or above the target receptor, then
 * leaves a delayed call that finds the "Head" child and asks the pool for a copy. Without a doll
 * or a template the food is simply eaten.
 */
#include "game/interaction/Food_HeadEffect.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/data/Resources.h"
#include "game/interaction/IChara.h"
#include "game/framework/CoroutineUtils.h"
#include "game/framework/DelayToInvoke.h"
#include "game/framework/FindHelper.h"
#include "game/framework/GameObjectPool.h"
#include "game/interaction/Vessel.h"

namespace {
constexpr float kEffectDelay = 0.5f;
constexpr float kBelowHead = 0.1f;
constexpr int kEffectSibling = 2;

eng::Transform* DollOf(Vessel* target) {
    for (eng::Transform* t = target ? target->transform() : nullptr; t; t = t->parent())
        if (t->gameObject()->GetComponent<IChara>()) return t;
    return nullptr;
}

void PutOnHead(eng::Transform* head, eng::GameObject* effect) {
    const eng::Vector3 at = head->position() - eng::Vector3(0, kBelowHead, 0);
    eng::GameObject* e =
        GameObjectPool::Instance()->CreateObject(effect->name(), effect, at, glm::identity<eng::Quaternion>(), head);
    if (!e) return;
    e->SetActive(true);
    e->set_name(effect->name());
    e->transform()->SetSiblingIndex(kEffectSibling);
}
}  // namespace

void Food_HeadEffect::Reflect(eng::FieldTable<Food_HeadEffect>& t) {
    t.Inherit<Food>();
    t.Property<std::string>(
        "effect", [](const Food_HeadEffect& f) { return f.effectPath_; },
        [](Food_HeadEffect& f, const std::string& path) {
            f.effectPath_ = path;
            // An empty path clears the template quietly; a path that yields nothing leaves it null
            // and logs an error.
            f.effect.Reset(path.empty() ? nullptr : eng::Resources::Load<eng::GameObject>(path));
            if (!path.empty() && !f.effect) eng::Debug::LogError("Food_HeadEffect: no effect template \"" + path + "\"");
        });
}

void Food_HeadEffect::EatFoodCall(Vessel* target) {
    Food::EatFoodCall(target);
    eng::Transform* doll = DollOf(target);
    if (!doll || !effect) return;
    eng::Ref<eng::Transform> dollRef(doll);
    eng::Ref<eng::GameObject> effectRef = effect;
    // The call captures neither this food nor raw pointers, so it can outlive the food, and it
    // gives up if the doll or the template is gone by then.
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo(
        [dollRef, effectRef] {
            if (!dollRef || !effectRef) return;
            if (eng::Transform* head = FindHelper::FindChild(dollRef.get(), "Head")) PutOnHead(head, effectRef.get());
        },
        kEffectDelay));
}
