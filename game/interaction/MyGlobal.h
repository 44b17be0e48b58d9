#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/time/Routine.h"
#include "engine/tween/Tween.h"
#include "game/framework/CallBack.h"
#include "game/framework/MonoSingleton.h"
#include "game/framework/SceneNameType.h"

// The per-scene state of the main engine scene: which scene object is current, every registered
// scene object, the current scene's bounds, the open overlay, and the arrival handler that sets
// music, bounds, camera, banner, rating prompt and room analytics on every arrival.
class MyGlobal : public MonoSingleton<MyGlobal> {
public:
    eng::Ref<eng::Transform> ondragParent;
    // The open overlay; set exactly while one is open.
    eng::Ref<eng::GameObject> Gameobj;
    // Destroys the open overlay and gives the room back its touches and camera pan.
    void CloseOverlay();
    int ondragZPos = -10;
    eng::Ref<eng::Transform> leftRange;
    eng::Ref<eng::Transform> rightDownRange;
    eng::Tween camMoveYTween;
    eng::Ref<eng::Camera> referenceCamera;
    eng::Ref<eng::BoxCollider> LoadingMask;
    SceneNameType ActiveScene_Enum = SceneNameType::None;
    std::vector<eng::Ref<eng::GameObject>> sceneObj;
    std::map<SceneNameType, eng::Ref<eng::GameObject>> allSceneObj;
    std::vector<SceneNameType> hideBanshiScenes;
    std::vector<SceneNameType> hideLToolBanScenes;
    std::vector<SceneNameType> hideBackBtnScenes;
    std::vector<SceneNameType> unUseDayLightScenes;

    eng::Transform* ActiveScene_Tf() const;
    // The loading mask is up from the start of a scene switch to its end: it swallows every new
    // touch, of every camera's colliders and of the touch router.
    void SetLoadingMask(bool on);
    // Asks without making a per-scene state where there is none (a bare room in a test).
    static bool LoadingMaskOn() { return HasInstance() && Instance()->loadingMaskOn_; }
    // Calls the completion once the doll tray is under the main camera, or at once without one
    // when its template cannot be loaded.
    void LoadBanShi(const CallBack<>& completion);
    // Lowers (true) or raises the camera for the doll tray.
    void MoveY(bool down, float duration);
    // Keeps a dropped thing inside the camera's view.
    eng::Vector2 Fit_InScreen(const eng::BoxCollider* collider, const eng::Vector2& p);
    // Keeps a dropped item inside the scene's bounds; a missing bound clamps nothing.
    eng::Vector2 Fit_InScene(const eng::BoxCollider* touchCollider, const eng::Vector2& p);

    eng::GameObject* Smoke_Food() { return EffectTemplate("Effect/Smoke_Food"); }
    eng::GameObject* UISmoke_Effect() { return EffectTemplate("Effect/Smoke_UI"); }
    eng::GameObject* ChangeClothes_Effect() { return EffectTemplate("Effect/ChangeClothes"); }
    eng::GameObject* ShowSpecial_Effect() { return EffectTemplate("Effect/ShowSpecial"); }
    eng::GameObject* HotSmoke_Effect() { return EffectTemplate("Effect/HotSmoke"); }
    eng::GameObject* StarColor_Effect() { return EffectTemplate("Effect/StarColor_"); }
    eng::GameObject* Smoke_HuaZhuang() { return EffectTemplate("Effect/Smoke_HuaZhuang"); }
    eng::GameObject* UnlockStarEffect() { return EffectTemplate("Effect/unlockStar"); }

    void Awake() override;
    void Start() override;

    static void Reflect(eng::FieldTable<MyGlobal>& t);

private:
    eng::Routine StartRoutine();
    void OnLoadSceneDone(SceneNameType scene);
    void PlaceCamera(SceneNameType scene);
    void UpdateRoomRecords(SceneNameType scene);
    eng::GameObject* EffectTemplate(const std::string& path);

    std::map<std::string, eng::Ref<eng::GameObject>> effects_;
    bool loadingMaskOn_ = false;
};
