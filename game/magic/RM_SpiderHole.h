#pragma once
#include <string>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/RoutineHandle.h"
#include "game/interaction/MyCollButton.h"

// The spider hole of the ruins: a tap sends the spider down with a catch in its grip, which drops to
// the floor after a moment. The first catch is the ox horn relic; then the ordinary catches follow in
// turn. The spider's clip ending lets the hole be tapped again.
class RM_SpiderHole : public MyCollButton {
public:
    static constexpr const char* kRunAnimation = "dj";
    static constexpr const char* kGripBone = "body";
    static constexpr float kDropSeconds = 0.2f;

    eng::Ref<eng::GameObject> spiderObj;
    eng::Ref<eng::GameObject> eyeObj;
    // Prefab paths; entry 0 is the ox horn's quest object.
    std::vector<std::string> stuffs;
    // Shared by every spider hole for the whole run of the app.
    static inline int nowStuffIndex = 0;
    static inline bool isUnlockOxHor = false;

    void Start() override;
    void MouseClick();
    void SetCanClick(bool can);

    static void Reflect(eng::FieldTable<RM_SpiderHole>& t);

private:
    eng::GameObject* TakeCatch(eng::Transform* point);
    void AdvanceIndex();
    static void DropCatch(eng::Ref<eng::GameObject> catchObj, eng::Ref<eng::Transform> spider);

    eng::Ref<eng::Armature> spiderUAC_;
    eng::RoutineHandle follow_;
};
