#pragma once
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/interaction/MyCollButton.h"

// The weather ball of the ruins: each tap cross-fades the sky and landscape of the current weather
// into those of the next one, in a cycle.
class RM_ChangeWeather : public MyCollButton {
public:
    static constexpr float kFadeSeconds = 1;
    static constexpr float kPressScale = 0.9f;
    static constexpr float kPressSeconds = 0.1f;
    static constexpr float kFrontZ = -0.01f;

    // The scene objects of one weather.
    struct WeatherItem {
        std::vector<eng::Ref<eng::Transform>> weatherTfs;
        static void Reflect(eng::FieldTable<WeatherItem>& t) { t.Field("weatherTfs", &WeatherItem::weatherTfs); }
    };

    int nowWeatherIndex = 0;
    std::vector<WeatherItem> weatherList;
    eng::Ref<eng::Transform> ballTf;

    void Start() override;
    void SwitchWeather();

    static void Reflect(eng::FieldTable<RM_ChangeWeather>& t);

private:
    static void Show(const WeatherItem& weather, bool show);
    static void FadeIn(const WeatherItem& weather);
    void PressBall(float scale);
};
