/*
 * Drives a scene change as a request, a loading screen and a swap of active scene objects.
 * LoadSceneFakeAsync takes the request, settles the next scene and the back stack, then
 * ShowLoading turns the loading object on and raises the start event. EnableScene makes one
 * registered scene object the active one. The switching_ flag spans the whole sequence and is
 * cleared through EndSwitch, so a request that sets it must also reach ShowLoading. The remaining
 * methods answer pointer-over-UI questions, play a click or open store links.
 */
#include "game/interaction/DontDestory.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/framework/AudioManager.h"
#include "game/framework/DelayToInvoke.h"
#include "game/framework/MyEvent.h"
#include "game/interaction/MyGlobal.h"
#include "game/interaction/SceneProperty.h"
#include "game/interaction/TouchFrame.h"
#include "game/framework/OutboundLink.h"

namespace {

constexpr float kGetMyDataDelay = 1.5f;

}  // namespace

void DontDestory::Init() { eng::World::Current().DontDestroyOnLoad(gameObject()); }

void DontDestory::Start() { eng::Debug::SetOutputEnabled(true); }

void DontDestory::LoadSceneFakeAsync(SceneNameType next, bool inOrOut) {
    // One switch at a time: a second tap, a second finger or Back during a switch would otherwise
    // move the back stack again and retarget the running switch to a scene it never loaded.
    if (switching_) {
        eng::Debug::Log("A scene switch to " + eng::EnumName(nextSceneName) + " is running; the request for " +
                        eng::EnumName(next) + " is ignored");
        return;
    }
    // Going back with an empty stack has no target. It returns before switching_ is set, because
    // no loading screen would open to clear the flag again.
    if (!inOrOut && next == SceneNameType::None && sceneNameLayer.empty()) return;
    switching_ = true;
    // Whatever a finger carries lands in its own room before that room's state is recorded.
    if (TouchFrame* router = TouchFrame::HasInstance() ? TouchFrame::Instance() : eng::FindObjectOfType<TouchFrame>())
        router->RemoveAllTouchItems_Up();
    MyGlobal* global = MyGlobal::Instance();
    global->SetLoadingMask(true);
    // An open overlay refuses the switch: the loading screen flashes for a second, and nothing
    // of the switch is recorded, so the stack and the dolls stay as they are.
    if (global->Gameobj) {
        ShowLoading();
        return;
    }
    lastSceneName = global->ActiveScene_Enum;
    PlayAds = !inOrOut;
    // Copied before the push or pop below, so RestoreBackStack can undo exactly this request.
    stackBeforeRequest_ = sceneNameLayer;
    // Going in pushes the scene being left: from A to B to C the stack becomes [A, B]. Going out
    // with None then picks B and leaves [A]. Going out to a named scene also drops the top entry,
    // whatever it is, but heads for the named one.
    if (inOrOut) {
        nextSceneName = next;
        sceneNameLayer.push_back(lastSceneName);
    } else if (next != SceneNameType::None) {
        if (!sceneNameLayer.empty()) sceneNameLayer.pop_back();
        nextSceneName = next;
    } else {
        eng::Debug::Log(eng::EnumName(sceneNameLayer.back()));
        nextSceneName = sceneNameLayer.back();
        sceneNameLayer.pop_back();
    }
    if (eng::Camera* cam = SceneProperty::Instance()->MainCam()) sceneCamPos[lastSceneName] = cam->transform()->position().x;
    getMyDataPending_ = true;
    StartCoroutine(DelayToInvoke::DelayToInvokeDo([this] { RaiseGetMyData(); }, kGetMyDataDelay));
    ShowLoading();
}

// The flag drops before the event goes out, so a listener that asks getMyDataPending() already
// reads false.
void DontDestory::RaiseGetMyData() {
    getMyDataPending_ = false;
    MyEvent::Instance()->_GetMyData();
}

void DontDestory::ShowLoading() {
    eng::Debug::LogError("ShowLoading-------->");
    MyGlobal* global = MyGlobal::Instance();
    auto it = global->allSceneObj.find(SceneNameType::Loading);
    if (it != global->allSceneObj.end() && it->second) it->second->SetActive(true);
    else eng::Debug::LogError("No loading screen is registered as the scene object Loading");
    MyEvent::Instance()->_StartLoadingScene();
}

// Everything but the loading object goes off first, and ActiveScene_Enum changes before the new
// object is activated, so code run by the activation reads the new scene. The value is set even
// when no object is registered for the scene; LoadSceneFakeAsync later records it as the scene
// being left.
void DontDestory::EnableScene(SceneNameType scene) {
    DisableAllScene();
    MyGlobal* global = MyGlobal::Instance();
    global->ActiveScene_Enum = scene;
    auto it = global->allSceneObj.find(scene);
    if (it != global->allSceneObj.end() && it->second) it->second->SetActive(true);
}

void DontDestory::DisableAllScene() {
    // The loading object is passed over, since it has to stay visible while the scenes behind it
    // are swapped.
    for (auto& [name, obj] : MyGlobal::Instance()->allSceneObj)
        if (name != SceneNameType::Loading && obj) obj->SetActive(false);
}

std::vector<eng::RaycastResult> DontDestory::UIHitsAt(const eng::Vector2& position) {
    eng::EventSystem* events = eng::EventSystem::current();
    if (!events) return {};
    return events->RaycastAll(position);
}

bool DontDestory::IsPointerHitUI(const eng::Vector2& position) {
    // One hit whose name does not contain "IgnoreUI" is enough; the text may stand anywhere in the
    // name.
    for (const eng::RaycastResult& hit : UIHitsAt(position))
        if (hit.gameObject && hit.gameObject->name().find("IgnoreUI") == std::string::npos) return true;
    return false;
}

// Counts the hits and takes off those listed in ignore: three hits with two of them listed leave
// 1, so the answer is true. Only the hit object itself is compared, so a child of a listed object
// still counts, and "IgnoreUI" names get no special treatment here.
bool DontDestory::IsPointerHitUI(const eng::Vector2& position, const std::vector<eng::GameObject*>& ignore) {
    const std::vector<eng::RaycastResult> hits = UIHitsAt(position);
    auto count = static_cast<long>(hits.size());
    for (const eng::RaycastResult& hit : hits)
        if (std::find(ignore.begin(), ignore.end(), hit.gameObject.get()) != ignore.end()) --count;
    return count > 0;
}

bool DontDestory::IsPointerHitUI(const eng::Vector2& position, const eng::GameObject* parent) {
    if (!parent) return false;
    // Climbs from the hit object to the root, so parent itself and anything nested below it both
    // match.
    for (const eng::RaycastResult& hit : UIHitsAt(position))
        for (eng::Transform* t = hit.gameObject ? hit.gameObject->transform() : nullptr; t; t = t->parent())
            if (t->gameObject() == parent) return true;
    return false;
}

void DontDestory::PlayClickSound() {
    // The clip is found by its enum name, n = 3 giving "click3"; a name SoundType does not have
    // plays nothing.
    const int n = eng::Random::Range(1, 5);
    if (auto clip = eng::ParseEnum<SoundType>("click" + std::to_string(n)))
        AudioManager::Instance()->PlaySound(*clip, false);
}

void DontDestory::OpenMarket_Link(const std::string& link) { OutboundLink::Open(link); }

void DontDestory::OpenMarket_BkgName(const std::string& package) { OutboundLink::Open("market://details?id=" + package); }

void DontDestory::OpenHuaweiMarket(const std::string& appPackage) { RateToOther(appPackage, "com.huawei.appmarket"); }

void DontDestory::RateToOther(const std::string& appPackage, const std::string& storePackage) {
    // The desktop has no store apps to hand the page to; the browser shows the store's page.
    eng::Debug::Log("Store page of " + appPackage + " asked for in " + storePackage);
    OutboundLink::Open("market://details?id=" + appPackage);
}

std::shared_ptr<eng::Sprite> DontDestory::Texture2D2Sprite(std::shared_ptr<eng::Texture2D> texture) {
    return eng::Sprite::Create(std::move(texture));
}

float DontDestory::HalfScreenWidth_World() { return SceneProperty::Instance()->HalfScreenWidth_World(); }

eng::SystemLanguage DontDestory::MyLanguage() {
    // Read on the first call and kept for the life of the process, so a later change of the device
    // language is not seen.
    static const eng::SystemLanguage language = eng::Device::systemLanguage();
    return language;
}
