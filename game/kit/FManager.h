#pragma once
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteField.h"

// Falling petals: every half second a new petal (a child with a flower) appears somewhere in the
// local area [left, right] x [up, down], until there are 11; from then on the petals recycle.
class FManager : public eng::MonoBehaviour {
public:
    static constexpr float kSpawnPeriod = 0.5f;
    static constexpr int kMaxChildrenBeforeSpawn = 10;

    std::vector<eng::SpriteField> sprites;
    float time = 0;
    eng::Ref<eng::GameObject> tmpsprite;
    float left = 0, right = 0, up = 0, down = 0;

    void Update() override;
    // A random picture of `sprites`, or none when there are none.
    std::shared_ptr<eng::Sprite> RandomSprite() const;
    // A random point of the spawn area, at depth z (local).
    eng::Vector3 RandomPoint(float z) const;

    static void Reflect(eng::FieldTable<FManager>& t) {
        t.Field("sprites", &FManager::sprites)
            .Field("left", &FManager::left)
            .Field("right", &FManager::right)
            .Field("up", &FManager::up)
            .Field("down", &FManager::down);
    }
};
