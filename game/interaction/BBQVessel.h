#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/AudioSourceItem.h"
#include "game/interaction/Vessel.h"

// A grill with fire: fire particles and the "bbq" loop while it holds food; foods that need it
// turn over while they lie on it.
class BBQVessel : public Vessel {
public:
    eng::Ref<eng::ParticleSystem> mypartic;
    AudioSourceItemHandle sourceItem;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    Goods* PutInSth(Goods* inGoods) override;
    void GetOutVessel(Goods* outGoods) override;

    static void Reflect(eng::FieldTable<BBQVessel>& t);

private:
    void OnAdded();
    void OnRemoved();
    void PlayLoop();
    void StopLoop();
    static void Turn(Goods* item, float z);
};
