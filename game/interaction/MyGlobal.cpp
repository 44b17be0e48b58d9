/*
 * Keeps the state of the scene in play and runs its start-up. Awake finds the active scene object
 * and maps scene names to objects; StartRoutine waits for the doll tray, then raises LoadSceneDone
 * and, after a pause, CloseLoading, on which other components set themselves up. The LoadSceneDone
 * handler chooses banner and music, refreshes leftRange and rightDownRange and places the camera
 * at the end of the frame. Fit_InScene and MoveCam clamp against those two bounds, so they have to
 * match the active scene.
 */
#include "game/interaction/MyGlobal.h"

#include <filesystem>

#include "engine/core/FieldTable.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/render/Screen.h"
#include "engine/time/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/AudioManager.h"
#include "game/framework/CoroutineUtils.h"
#include "game/framework/DelayToInvoke.h"
#include "game/framework/MyEvent.h"
#include "game/framework/SaveReadInfo.h"
#include "game/interaction/HitSth.h"
#include "game/interaction/MoveCam.h"
#include "game/interaction/MoveCam.h"
#include "game/interaction/MyGroundLine.h"
#include "game/interaction/SceneProperty.h"
#include "game/interaction/TouchFrame.h"
#include "game/interaction/AdMobBannerAds.h"
#include "game/framework/GetHighPraise.h"
#include "game/framework/MyFlurry.h"
#include "game/framework/DevStartScene.h"
#include "game/interaction/DontDestory.h"
#include "game/framework/RoomAnalytics.h"
#include "game/framework/FindHelper.h"

namespace {

constexpr const char* kTrayTemplate = "Banshi/RenBanshiCanvas";
constexpr float kCloseLoadingDelay = 0.5f;

eng::Camera* EngineMainCamera() { return eng::Camera::main(); }

// The side-scrolling camera of the scene, when the scene has one (asking would make one).
MoveCam* SceneMoveCam() {
    return MoveCam::HasInstance() || eng::FindObjectOfType<MoveCam>() ? MoveCam::Instance() : nullptr;
}

// Looks at direct children only and returns the first exact match, so a deeper object of the same
// name is not picked up. A null parent gives null.
eng::Transform* DirectChild(eng::GameObject* parent, std::string_view name) {
    if (!parent) return nullptr;
    for (eng::Transform* c : parent->transform()->children())
        if (c->gameObject()->name() == name) return c;
    return nullptr;
}

// The touch router, the camera and the placement singletons live with the per-scene state, so
// every room has them however the main scene was authored.
template <class... T>
void EnsureBeside(eng::GameObject* go) {
    ((go->GetComponent<T>() || eng::FindObjectOfType<T>() ? void() : void(go->AddComponent<T>())), ...);
}

// A component is added only when neither this object nor the rest of the world has one, so
// authored instances keep their settings.
void EnsureInteractionSingletons(eng::GameObject* go) { EnsureBeside<TouchFrame, MoveCam, HitSth, MyGroundLine>(go); }

SoundType MusicOf(SceneNameType scene) {
    // The start screen borrows the room selection's track. SelectRoom itself maps to the same
    // value through the name rule below, so moving between the two does not restart the music.
    if (scene == SceneNameType::Main_Start) return SoundType::SelectRoom_Bg;
    // The track is found by name, scene name plus "_Bg"; a scene without such a SoundType gets
    // none.
    return eng::ParseEnum<SoundType>(eng::EnumName(scene) + "_Bg").value_or(SoundType::none);
}

}  // namespace

void MyGlobal::Reflect(eng::FieldTable<MyGlobal>& t) {
    t.Field("ondragZPos", &MyGlobal::ondragZPos)
        .Field("referenceCamera", &MyGlobal::referenceCamera)
        .Field("sceneObj", &MyGlobal::sceneObj)
        .Field("hideBanshiScenes", &MyGlobal::hideBanshiScenes)
        .Field("hideLToolBanScenes", &MyGlobal::hideLToolBanScenes)
        .Field("hideBackBtnScenes", &MyGlobal::hideBackBtnScenes)
        .Field("unUseDayLightScenes", &MyGlobal::unUseDayLightScenes);
}

void MyGlobal::Awake() {
    // Has to come before the MainCam() call further down, which goes through this function.
    SceneProperty::Instance()->SetMainCam_Func = EngineMainCamera;
    // The first active object whose name is a scene name decides the starting scene; later active
    // ones are ignored.
    for (const eng::Ref<eng::GameObject>& obj : sceneObj) {
        SceneNameType member{};
        if (obj && obj->activeSelf() && eng::TryParseEnum(obj->name(), member)) {
            ActiveScene_Enum = member;
            break;
        }
    }
    if (eng::Camera* cam = SceneProperty::Instance()->MainCam()) ondragParent.Reset(cam->transform());
    for (const eng::Ref<eng::GameObject>& obj : sceneObj) {
        SceneNameType member{};
        // Two objects with the same scene name share one entry, and the later one in sceneObj
        // wins.
        if (obj && eng::TryParseEnum(obj->name(), member)) allSceneObj[member] = obj;
        else if (obj) eng::Debug::LogError("MyGlobal: the scene object " + obj->name() + " is named by no scene");
    }
    MyEvent::Instance()->LoadSceneDone.Add(this, [this](SceneNameType scene) { OnLoadSceneDone(scene); });
    EnsureInteractionSingletons(gameObject());
}

void MyGlobal::Start() { StartCoroutine(StartRoutine()); }

eng::Routine MyGlobal::StartRoutine() {
    if (eng::Camera* cam = SceneProperty::Instance()->MainCam())
        if (eng::Transform* mask = FindHelper::FindChild(cam->transform(), "LoadingMask"))
            LoadingMask.Reset(mask->gameObject()->GetComponent<eng::BoxCollider>());
    co_await eng::NextFrame();
    // Shared between this coroutine and the callback, which may run at once inside LoadBanShi or
    // frames later when the template has loaded.
    auto trayReady = std::make_shared<bool>(false);
    LoadBanShi([trayReady] { *trayReady = true; });
    auto ready = [trayReady] { return *trayReady; };
    co_await eng::WaitUntil(ready);
    co_await eng::NextFrame();
    // LoadSceneDone must precede CloseLoading: its handlers set the bounds, the camera path and
    // the camera position, and MoveBg records its origins from that position on CloseLoading.
    MyEvent::Instance()->_LoadSceneDone(ActiveScene_Enum);
    co_await eng::WaitForSeconds(kCloseLoadingDelay);
    MyEvent::Instance()->_CloseLoading(ActiveScene_Enum);
    if (eng::World::Current().IsSceneLoaded("Loading")) eng::World::Current().UnloadSceneAsync("Loading");
    // The development start scene is entered as an ordinary switch after the normal start-up has
    // finished, and skipped when it is already the active one.
    if (auto dev = DevStartScene::Take(); dev && *dev != ActiveScene_Enum) DontDestory::Instance()->LoadSceneFakeAsync(*dev, true);
}

// Null when the active scene has no entry or its object has been destroyed, so callers must check.
eng::Transform* MyGlobal::ActiveScene_Tf() const {
    auto it = allSceneObj.find(ActiveScene_Enum);
    return it != allSceneObj.end() && it->second ? it->second->transform() : nullptr;
}

void MyGlobal::SetLoadingMask(bool on) {
    // Recorded apart from the collider, so the state is right even in a scene where no LoadingMask
    // was found.
    loadingMaskOn_ = on;
    if (LoadingMask) LoadingMask->set_enabled(on);
}

// Makes sure the camera carries a tray, then calls completion. The early exits and the failed load
// call it too, because StartRoutine waits on it and would otherwise not raise the scene events.
void MyGlobal::LoadBanShi(const CallBack<>& completion) {
    eng::Camera* cam = SceneProperty::Instance()->MainCam();
    // An existing tray is reused only when active in the hierarchy.
    if (cam)
        if (eng::Transform* tray = cam->transform()->Find("BanShi"); tray && tray->gameObject()->activeInHierarchy()) {
            completion();
            return;
        }
    // Until the doll tray exists as data the scene starts without one; a missing tray must never
    // keep the loading screen up.
    if (!cam || !std::filesystem::exists(eng::Resources::root() / (std::string(kTrayTemplate) + ".json"))) {
        eng::Debug::Log(std::string("MyGlobal: no doll tray template ") + kTrayTemplate + "; going on without a tray");
        completion();
        return;
    }
    auto request = eng::Resources::LoadAsync<eng::GameObject>(kTrayTemplate);
    // The camera may be destroyed while the template loads; the callback then logs an error
    // instead of attaching the tray.
    eng::Ref<eng::Camera> camRef(cam);
    auto loaded = [request] { return request->isDone; };
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeUntil(
        [request, camRef, completion] {
            eng::GameObject* tpl = request->asset<eng::GameObject>();
            if (tpl && camRef) {
                const eng::Vector3 origin{0, 0, 0};
                // The quaternion is given with w first, so this is the identity rotation.
                const eng::Quaternion unrotated{1, 0, 0, 0};
                eng::GameObject* tray =
                    eng::World::Current().Instantiate(tpl, camRef->transform(), false, &origin, &unrotated);
                // The name is what the check at the top of LoadBanShi searches for, so a later
                // call finds this tray instead of loading another.
                tray->set_name("BanShi");
                tray->transform()->SetSiblingIndex(0);
            } else {
                eng::Debug::LogError(std::string("MyGlobal: the doll tray ") + kTrayTemplate + " could not be made");
            }
            completion();
        },
        loaded));
}

void MyGlobal::MoveY(bool down, float duration) {
    // A move up may start while the move down is still running; two tweens on the same height
    // would fight.
    camMoveYTween.Kill();
    eng::Camera* cam = SceneProperty::Instance()->MainCam();
    if (!cam) return;
    const float target = down ? -1.3f : 0.0f;
    const eng::Ease ease = down ? eng::Ease::InQuad : eng::Ease::OutQuart;
    MoveCam* moveCam = SceneMoveCam();
    eng::Transform* path = moveCam ? moveCam->camPath_Tf() : nullptr;
    // Without a path nothing else sets the camera's height here, so the camera itself is tweened.
    if (!path) {
        camMoveYTween = eng::DOMoveY(cam->transform(), target, duration).SetEase(ease);
        return;
    }
    // The camera rides on its path: move the path and keep the camera on it at its own x.
    eng::Ref<eng::Camera> camRef(cam);
    eng::Ref<MoveCam> moveRef(moveCam);
    // The path points are children of the path and move with it. A point 0.5 above the path object
    // ends at -0.8 when the path goes down to -1.3, and the camera follows it there.
    camMoveYTween = eng::DOMoveY(path, target, duration).SetEase(ease).OnUpdate([camRef, moveRef] {
        if (!camRef || !moveRef) return;
        eng::Vector3 p = camRef->transform()->position();
        p.y = moveRef->GetYPosInLine(p.x);
        camRef->transform()->set_position(p);
    });
}

// Shifts a point so that an object of the collider's width stays inside the visible screen. There
// is no upper limit, and a null collider is treated as having no width.
eng::Vector2 MyGlobal::Fit_InScreen(const eng::BoxCollider* collider, const eng::Vector2& p) {
    eng::Camera* cam = SceneProperty::Instance()->MainCam();
    if (!cam) return p;
    const eng::Vector3 c = cam->transform()->position();
    const float w = SceneProperty::Instance()->HalfScreenWidth_World();
    const float h = SceneProperty::Instance()->HalfScreenHeight_World();
    const float e = collider ? collider->bounds().extents().x : 0.0f;
    eng::Vector2 out = p;
    // With the camera at 0, a half width of 5 and an extent of 1, p.x = 4.8 would reach 5.8 and
    // becomes 4. The left edge is tested first, and the right one only if the left was kept.
    if (p.x - e < c.x - w) out.x = c.x - w + e;
    else if (p.x + e > c.x + w) out.x = c.x + w - e;
    // A point below the screen is lifted to 0.2 above its lower edge; the collider's height plays
    // no part.
    if (p.y < c.y - h) out.y = c.y - h + 0.2f;
    return out;
}

// Like Fit_InScreen but against the scene's markers, so the result may lie off screen. A missing
// marker leaves its side open.
eng::Vector2 MyGlobal::Fit_InScene(const eng::BoxCollider* touchCollider, const eng::Vector2& p) {
    const float e = touchCollider ? touchCollider->bounds().extents().x : 0.0f;
    eng::Vector2 out = p;
    if (leftRange && p.x < leftRange->position().x + e) out.x = leftRange->position().x + e;
    else if (rightDownRange && p.x > rightDownRange->position().x - e) out.x = rightDownRange->position().x - e;
    // The right marker also gives the floor. With it at (20, -3) and an extent of 1, the point
    // (19.5, -4) becomes (19, -3).
    if (rightDownRange) out.y = std::max(p.y, rightDownRange->position().y);
    return out;
}

void MyGlobal::OnLoadSceneDone(SceneNameType scene) {
    if (scene == SceneNameType::Main_Start) AdMobBannerAds::Instance()->HideBanner();
    else AdMobBannerAds::Instance()->ShowBanner();
    const SoundType music = MusicOf(scene);
    AudioManager* audio = AudioManager::Instance();
    // Playing the same clip again would start it over, so it is left running when the new scene
    // shares it.
    if (audio->GetNowMusicClipName() != eng::EnumName(music)) audio->PlayMusic(music, true);
    eng::GameObject* root = ActiveScene_Tf() ? ActiveScene_Tf()->gameObject() : nullptr;
    // A scene without these children resets the bounds to null, so those of the scene before do
    // not linger.
    leftRange.Reset(DirectChild(root, "Left"));
    rightDownRange.Reset(DirectChild(root, "Right"));
    eng::Ref<MyGlobal> self(this);
    // Waiting for the end of the frame lets the other LoadSceneDone handlers finish. MoveCam reads
    // its path in one of them, and PlaceCamera takes the height from that path. The Ref covers
    // this object being destroyed in between.
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDoEndFrame([self, scene] {
        if (self) self->PlaceCamera(scene);
    }));
    UpdateRoomRecords(scene);
}

void MyGlobal::PlaceCamera(SceneNameType scene) {
    eng::Camera* cam = SceneProperty::Instance()->MainCam();
    if (!cam) return;
    float x = 0;
    const auto& recorded = DontDestory::Instance()->sceneCamPos;
    // A recorded x for this scene wins over the left-aligned start; with neither a record nor a
    // left bound the camera goes to 0.
    if (auto it = recorded.find(scene); it != recorded.end()) {
        x = it->second;
    } else if (leftRange) {
        const float halfPixels = static_cast<float>(eng::Screen::width() / 2);
        // The difference of two projected points is half the screen width in world units, wherever
        // the camera stands now. With the bound at -10 and a screen 8 units wide, x becomes -6 and
        // the left edge meets the bound.
        x = leftRange->position().x + cam->ScreenToWorldPoint({halfPixels, 0, 0}).x - cam->ScreenToWorldPoint({0, 0, 0}).x;
    }
    eng::Vector3 p = cam->transform()->position();
    p.x = x;
    cam->transform()->set_position(p);
    // Without a path this returns the camera's present height, so y stays as it was.
    p.y = MoveCam::Instance()->GetYPosInLine(x);
    cam->transform()->set_position(p);
}

void MyGlobal::UpdateRoomRecords(SceneNameType scene) {
    SaveReadInfo* save = SaveReadInfo::Instance();
    MyDataInfo& data = save->DataInfo();
    if (scene == SceneNameType::SelectRoom) {
        // Tested before the increment. From a GetInRoom of 0, the first visit passes unless
        // OpenGameTimes is 2 and leaves 1; the second calls HighPraise and leaves 2.
        if (data.OpenGameTimes == 2 || data.GetInRoom == 1) GetHighPraise::HighPraise();
        ++data.GetInRoom;
        save->CreateJson();
    }
    const SceneNameType previous = DontDestory::Instance()->lastSceneName;
    // Coming out of SelectRoom with the count at 2 moves it on to 3, and the change is saved at
    // once.
    if (previous == SceneNameType::SelectRoom && data.GetInRoom == 2) {
        ++data.GetInRoom;
        save->CreateJson();
    }
    RoomAnalytics::LogSwitch(previous, scene);
}

void MyGlobal::CloseOverlay() {
    // Entry 1 is the overlay's backdrop; when it is a room other than the current one it goes
    // again with the overlay, so that one room shows.
    if (sceneObj.size() > 1 && sceneObj[1]) {
        SceneNameType backdrop{};
        const bool otherRoom = eng::TryParseEnum(sceneObj[1]->name(), backdrop) && backdrop != ActiveScene_Enum;
        // A backdrop whose name is no scene name, or that is the active scene, is shown; another
        // room is hidden.
        sceneObj[1]->SetActive(!otherRoom);
    }
    if (auto* router = eng::FindObjectOfType<TouchFrame>()) router->set_enabled(true);
    if (auto* camera = eng::FindObjectOfType<MoveCam>()) camera->canUse = true;
    // Forgotten at once, not when the destroy lands, so that the next switch is not refused.
    if (Gameobj) eng::World::Current().Destroy(Gameobj.get());
    Gameobj.Reset();
}

eng::GameObject* MyGlobal::EffectTemplate(const std::string& path) {
    eng::Ref<eng::GameObject>& cached = effects_[path];
    // The entry is empty on first use, after a failed load or once the template is destroyed, and
    // the load is then tried again. A failure therefore returns null without being remembered.
    if (!cached) cached.Reset(eng::Resources::Load<eng::GameObject>(path));
    return cached.get();
}
