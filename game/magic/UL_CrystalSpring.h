#pragma once
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class UL_CrystalVessel;
class UL_WaterVessel;

// The lab's dry spring: when the last of its four sockets has its crystal, it opens and the water
// rises. Its state follows from the crystals' saved states alone.
class UL_CrystalSpring : public eng::MonoBehaviour {
public:
    static constexpr const char* kDry = "hd";
    static constexpr const char* kOpening = "dj";
    static constexpr const char* kOpen = "dj_hd";

    eng::Ref<eng::Armature> springUAC;
    std::vector<eng::Ref<UL_CrystalVessel>> crystalVessels;
    eng::Ref<UL_WaterVessel> waterVessel;
    bool isUnlock = false;

    void Start() override;
    // True when every socket's crystal is used.
    bool DecideUnlock() const;
    // A socket's crystal has settled.
    void Unlock();

    static void Reflect(eng::FieldTable<UL_CrystalSpring>& t);
};
