#pragma once
#include <string>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// The great stone pan of the ruins: once its four statues hold their relics, the magic light comes
// on, the two rings turn and the yellow crystal grows out of the pan.
class RM_Pan : public eng::MonoBehaviour {
public:
    static constexpr float kExtraDelay = 0.2f;
    static constexpr float kCrystalDelay = 1.5f;
    static constexpr float kCrystalGrowSeconds = 0.5f;

    // Prefab path of the glow that sweeps up a statue.
    std::string statueShowEffect;
    eng::Ref<eng::GameObject> magicLight;
    eng::Ref<eng::Transform> crystalTf;
    eng::Ref<eng::Transform> circle1Tf;
    eng::Ref<eng::Transform> circle2Tf;

    void Start() override;
    void DecideAllUnlock(float delay);

    // Every relic of the pan is used up.
    static bool AllRelicsUsed();
    // Every relic of the pan has been collected or used up.
    static bool AllRelicsFound();

    static void Reflect(eng::FieldTable<RM_Pan>& t);

private:
    void StartCircles();
    void Unlock();
};
