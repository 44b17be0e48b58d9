/*
 * Places the pooled star effect at a marker, and does nothing when either the effect or the marker
 * is missing.
 */
#include "game/magic/SpawnStarAbove.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/GameObjectPool.h"
#include "game/interaction/MyGlobal.h"

void SpawnStarAbove(const eng::Transform* marker) {
    eng::GameObject* effect = MyGlobal::Instance()->StarColor_Effect();
    if (!effect || !marker) return;
    eng::Vector3 at = marker->position();
    // Extents are half the size: a marker at y 2 with a sprite 1 high gives 2.5.
    if (const auto* sprite = marker->gameObject()->GetComponent<eng::SpriteRenderer>()) at.y += sprite->bounds().extents().y;
    GameObjectPool::Instance()->CreateObject(effect, at);
}
