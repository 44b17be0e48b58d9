#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/SceneNameType.h"

// The day-and-night switch of a scene, tapped through the MyCollButton on its object: the day
// and night pictures cross-fade, the objects of the new time of day show, the app-wide flag
// DontDestory::isDay flips and the darkness layer follows. Every arrival shows the current time
// of day at once, so a scene entered later shows what was chosen elsewhere.
class ChangeWeather : public eng::MonoBehaviour {
public:
    static constexpr float kFadeSeconds = 1;

    std::vector<eng::Ref<eng::SpriteRenderer>> day;
    // Entry k cross-fades with day entry k.
    std::vector<eng::Ref<eng::SpriteRenderer>> night;
    std::vector<eng::Ref<eng::GameObject>> day_Objs;
    std::vector<eng::Ref<eng::GameObject>> night_Objs;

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
    void FadePictures(bool toDay);

    bool isFinished_ = true;
};
