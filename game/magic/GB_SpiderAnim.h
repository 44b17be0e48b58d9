#pragma once
#include <string>

#include "engine/anim/Armature.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "game/interaction/MyCollButton.h"

// The ground base's spider: a tap sends it down its thread, the next one back up; taps while it
// climbs are ignored.
class GB_SpiderAnim : public MyCollButton {
public:
    static constexpr const char* kUp = "hd";
    static constexpr const char* kClimbDown = "dj";
    static constexpr const char* kDown = "dj1";
    static constexpr const char* kClimbUp = "dj2";

    eng::Ref<eng::Armature> spiderUAC;

    void Start() override;
    void Tap();

    static void Reflect(eng::FieldTable<GB_SpiderAnim>& t);

private:
    void Climbed(const std::string& animationName);
};
