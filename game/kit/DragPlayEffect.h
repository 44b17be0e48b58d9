#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/AudioSourceItem.h"
#include "game/framework/SoundType.h"

class Goods;

// A trail while the item is carried: the particles emit (by time, and by the distance the item
// travels) and a sound loops only between touch down and touch up.
class DragPlayEffect : public eng::MonoBehaviour {
public:
    eng::Ref<eng::ParticleSystem> part;
    SoundType playSound = SoundType::none;
    AudioSourceItemHandle sourceItem;
    // The time rate the scene gave the trail, read on the first frame; the distance rate
    // (particles per world unit travelled) is scene data of this behaviour.
    float playRateOverTime = 0;
    float playRateOverDistance = 0;
    eng::Ref<Goods> goods;

    void Start() override;
    void Update() override;

    static void Reflect(eng::FieldTable<DragPlayEffect>& t);

private:
    void OnDown();
    void OnUp();
    void SetRates(float overTime, bool overDistance);

    bool emitByDistance_ = false;
    float distanceCarry_ = 0;
    eng::Vector3 lastPos_{0, 0, 0};
};
