#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/SceneNameType.h"

// The day-and-night switch of a scene, tapped on its sun disc (or, in a scene without one, through
// the MyCollButton on its object): the day and night pictures cross-fade, the disc sets and rises
// as the moon (or the sun), the objects of the new time of day show, the app-wide flag
// DontDestory::isDay flips and the darkness layer follows. Every arrival shows the current time
// of day at once, so a scene entered later shows what was chosen elsewhere.
class ChangeWeather : public eng::MonoBehaviour {
public:
    static constexpr float kFadeSeconds = 1;
    static constexpr float kSetSeconds = 1.2f;
    static constexpr float kRiseSeconds = 1;
    // The disc sets towards the left and rises again from the right.
    static constexpr float kSetX = -14;
    static constexpr float kRiseFromX = 12;

    std::vector<eng::Ref<eng::SpriteRenderer>> day;
    // Entry k cross-fades with day entry k.
    std::vector<eng::Ref<eng::SpriteRenderer>> night;
    std::vector<eng::Ref<eng::GameObject>> day_Objs;
    std::vector<eng::Ref<eng::GameObject>> night_Objs;
    bool haveSunMoon = true;
    eng::Ref<eng::GameObject> sun_Spr;
    eng::Ref<eng::GameObject> moon_Spr;
    // The disc; it carries a Sun_Btn and a 2D collider.
    eng::Ref<eng::Transform> sun_Tf;

    void Awake() override;
    void Start() override;
    // Shows the current time of day without fading.
    void InitDay();
    // The tap: ignored while a change is still fading.
    void ChangeDay();

    bool isFinished() const { return isFinished_; }

    static void Reflect(eng::FieldTable<ChangeWeather>& t);

private:
    void ShowObjects(bool isDay);
    void ShowDisc(bool isDay);
    void FadePictures(bool toDay);
    void SetDisc(bool toDay);
    void RiseDisc(bool toDay);

    eng::Vector3 sunStartPos{0, 0, 0};
    bool isFinished_ = true;
};
