#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/time/RoutineHandle.h"
#include "engine/ui/RaycastResult.h"
#include "game/framework/MonoSingleton.h"
#include "game/interaction/FoodEnum.h"
#include "game/interaction/_MyTitleEnum.h"
#include "game/framework/SceneNameType.h"

class CharaVessel;
class FoodTitle;

// The persistent root: it owns the scene switch (back stack, previous and next scene, the camera
// x left behind in each scene, whether an ad is due on arrival) and small shared services.
class DontDestory : public MonoSingleton<DontDestory> {
public:
    SceneNameType lastSceneName = SceneNameType::None;
    SceneNameType nextSceneName = SceneNameType::None;
    std::vector<SceneNameType> sceneNameLayer;
    std::map<SceneNameType, float> sceneCamPos;
    bool PlayAds = false;
    static inline bool isDay = true;
    // Every enabled food and cup descriptor by kind; a descriptor is listed exactly while enabled.
    static inline std::map<FoodEnum, std::vector<eng::Ref<FoodTitle>>> AllFoodTitleDic;
    // Every body-part receptor by title, listed once when it is created. Weak handles: a receptor
    // that dies (a mini figure, a pooled model) drops out of the list when it is next read.
    static inline std::map<_MyTitleEnum, std::vector<eng::Ref<CharaVessel>>> AllCharaVesselDic;

    void Init() override;
    void Start() override;

    // inOrOut true goes in (deeper); false goes out, and with None goes back to the top of the stack.
    void LoadSceneFakeAsync(SceneNameType next, bool inOrOut);
    void ShowLoading();
    void EnableScene(SceneNameType scene);
    void DisableAllScene();

    // From an accepted request until its loading screen closes; a request meanwhile is ignored.
    bool switching() const { return switching_; }
    // The loading screen calls it as it closes.
    void EndSwitch() { switching_ = false; }
    // True until GetMyData of the running switch has been raised.
    bool getMyDataPending() const { return getMyDataPending_; }
    // A switch whose scene object could not be loaded leaves the back stack as it was before.
    void RestoreBackStack() { sceneNameLayer = stackBeforeRequest_; }

    // Screen points in pixels, origin at the bottom left.
    static bool IsPointerHitUI(const eng::Vector2& position);
    static bool IsPointerHitUI(const eng::Vector2& position, const std::vector<eng::GameObject*>& ignore);
    static bool IsPointerHitUI(const eng::Vector2& position, const eng::GameObject* parent);
    static std::vector<eng::RaycastResult> UIHitsAt(const eng::Vector2& position);

    void PlayClickSound();
    static void OpenMarket_Link(const std::string& link);
    static void OpenMarket_BkgName(const std::string& package);
    static void OpenHuaweiMarket(const std::string& appPackage);
    static void RateToOther(const std::string& appPackage, const std::string& storePackage);
    float HalfScreenWidth_World();
    // A sprite over the whole texture, pivot at its centre, 100 texels a world unit.
    std::shared_ptr<eng::Sprite> Texture2D2Sprite(std::shared_ptr<eng::Texture2D> texture);

    static eng::SystemLanguage MyLanguage();
    // Every caller takes its English path; the device language is still read and cached.
    static bool Iszh() { return false; }

    static void Reflect(eng::FieldTable<DontDestory>&) {}

private:
    void RaiseGetMyData();

    std::vector<SceneNameType> stackBeforeRequest_;
    bool getMyDataPending_ = false;
    bool switching_ = false;
};
