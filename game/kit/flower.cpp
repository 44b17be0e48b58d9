/*
 * Drops a petal a little each frame and reuses the same object once it is below the floor, with
 * sprite and place drawn from the parent's FManager. Without that manager it just keeps falling.
 */
#include "game/kit/flower.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game/kit/FManager.h"

void flower::Start() {
    if (transform()->parent()) fManager.Reset(transform()->parent()->gameObject()->GetComponent<FManager>());
    DrawSpeeds();
}

void flower::DrawSpeeds() {
    speedx = eng::Random::Range(-0.5f, 0.5f);
    speedy = eng::Random::Range(0.5f, 1.0f);
}

void flower::Update() {
    eng::Transform* t = transform();
    t->Translate({speedx * kStep, -speedy * kStep, 0});
    if (t->localPosition().y > kFloorY || !fManager) return;
    DrawSpeeds();
    if (auto* sr = GetComponent<eng::SpriteRenderer>()) sr->set_sprite(fManager->RandomSprite());
    t->set_localPosition(fManager->RandomPoint(0));
    eng::Vector3 p = t->position();
    // Set after the local position, so the petal ends at its parent's world depth whatever z
    // RandomPoint gave.
    p.z = t->parent()->position().z;
    t->set_position(p);
}
