#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteField.h"
#include "engine/render/SpriteRenderer.h"

// A flicker (a candle flame): the sprite swaps between its own picture and `target` every `time`
// seconds until `isactive` is set.
class Luz : public eng::MonoBehaviour {
public:
    eng::SpriteField target;
    std::shared_ptr<eng::Sprite> my;
    float time = 0.01f;
    bool isactive = false;
    eng::Ref<eng::SpriteRenderer> spriteRenderer;

    void Start() override;
    void OnDestroy() override { isactive = true; }

    static void Reflect(eng::FieldTable<Luz>& t);

private:
    eng::Routine Flicker();
};
