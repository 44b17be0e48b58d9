/*
 * Spawns petal children on a timer. Update counts frame time up to the spawn period, then creates
 * a petal at a random point with a random sprite, provided there are sprites and the child limit
 * is not passed.
 */
#include "game/kit/FManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/kit/flower.h"

void FManager::Update() {
    if (time < kSpawnPeriod) {
        time += eng::Time::deltaTime();
        // While the return below holds a spawn back, time keeps its full value, so the conditions
        // are tested again each frame and not after another half second.
        return;
    }
    // Nothing to show: no petals at all rather than labelled boxes falling.
    if (sprites.empty() || transform()->childCount() > kMaxChildrenBeforeSpawn) return;
    time = 0;
    eng::GameObject* petal = eng::GameObject::Create("Petal", transform());
    petal->transform()->set_localPosition(RandomPoint(0));
    // The random point is local, but the depth is then set in world space to the manager's own.
    eng::Vector3 p = petal->transform()->position();
    p.z = transform()->position().z;
    petal->transform()->set_position(p);
    petal->AddComponent<eng::SpriteRenderer>()->set_sprite(RandomSprite());
    petal->AddComponent<flower>();
    tmpsprite.Reset(petal);
}

std::shared_ptr<eng::Sprite> FManager::RandomSprite() const {
    if (sprites.empty()) return nullptr;
    return sprites[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(sprites.size())))].sprite;
}

eng::Vector3 FManager::RandomPoint(float z) const {
    // The vertical bounds are sorted here, so up and down may be authored in either order.
    return {eng::Random::Range(left, right), eng::Random::Range(std::min(up, down), std::max(up, down)), z};
}
