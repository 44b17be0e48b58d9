#pragma once
#include <map>
#include <string>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/framework/MonoSingleton.h"
#include "game/framework/SceneNameType.h"

// The darkness of the scenes: one black layer over the whole view whose alpha is the current
// darkness. Lamps and the day-and-night switch move it in steps; each scene's darkness is
// remembered without the night share and the share is added again on every arrival at night.
class MyGlobalLight : public MonoSingleton<MyGlobalLight> {
public:
    // Resource name of the plain black picture of the layer.
    std::string darkSpr;
    float maxDark = 0.75f;
    eng::Ref<eng::SpriteRenderer> darkSR;
    float stepA = 0.05f;
    float dayNightMultiple = 6;
    float endFade = 0;
    eng::Tween fadeTwen;
    // Remembered per scene for the life of the app; alpha may be negative (drawn as transparent).
    std::map<SceneNameType, eng::Color> eachSceneLight;

    // Lamps: one or more steps darker (addDark) or lighter, within 0 and maxDark.
    void ChangeLight(bool addDark, int multiple);
    // The day-and-night switch, after it has toggled DontDestory::isDay.
    void ChangeSunLight(bool toNight);
    // On arrival: the night share is added with no upper limit.
    void InitLight(bool toNight);

    void Awake() override;
    void Start() override;

    static void Reflect(eng::FieldTable<MyGlobalLight>& t);

private:
    void Step(float delta);
    void FadeTo();
    void SetLayerColor(const eng::Color& c);
    void OnGetMyData();
    void OnLoadSceneDone(SceneNameType scene);
    float NightShare() const { return stepA * dayNightMultiple; }
};
