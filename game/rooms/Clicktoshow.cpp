/*
 * Makes an overlay from its template under the main camera at a click and puts the room behind it
 * to rest. Whatever can refuse the opening is tested before the first change, so a refused click
 * leaves touch routing, camera pan and scene objects as they were.
 */
#include "game/rooms/Clicktoshow.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/data/Resources.h"
#include "engine/render/Camera.h"
#include "game/dolls/BanShi.h"
#include "game/interaction/DontDestory.h"
#include "game/interaction/MoveCam.h"
#include "game/interaction/MyGlobal.h"
#include "game/interaction/SceneProperty.h"
#include "game/interaction/TouchFrame.h"

namespace {
constexpr float kTrayClose = 0.5f;
constexpr float kTrayDelay = 0.1f;
}  // namespace

void Clicktoshow::Start() {
    collButton.Reset(GetComponent<MyCollButton>());
    if (collButton) collButton->OnPressClick.Add(this, [this] { Open(); });
}

void Clicktoshow::Open() {
    MyGlobal* global = MyGlobal::Instance();
    // One overlay at a time: the back button closes the open one first. None opens while the
    // scene is switching: its backdrop would stand beside the room being switched to.
    if (global->Gameobj || DontDestory::Instance()->switching()) return;
    const eng::GameObject* overlay = eng::Resources::Load<eng::GameObject>(target);
    eng::Camera* cam = SceneProperty::Instance()->MainCam();
    // A missing template or a missing camera both end the click here.
    if (!overlay || !cam) {
        eng::Debug::LogError("Clicktoshow on " + gameObject()->name() + ": no overlay template " + target);
        return;
    }
    if (auto* router = eng::FindObjectOfType<TouchFrame>()) router->set_enabled(false);
    eng::GameObject* open = eng::Instantiate(overlay, cam->transform());
    // Relative to the camera: centred on it and one unit along its z axis.
    open->transform()->set_localPosition({0, 0, 1});
    // Open tests this reference first, so a second click is refused for as long as it is set.
    global->Gameobj.Reset(open);
    if (auto* pan = eng::FindObjectOfType<MoveCam>()) pan->canUse = false;
    if (BanShi::HasInstance()) BanShi::Instance()->CloseBanShi(kTrayClose, kTrayDelay);
    // Optional: with fewer than two scene objects, or an empty second entry, nothing is switched
    // on.
    if (global->sceneObj.size() > 1 && global->sceneObj[1]) global->sceneObj[1]->SetActive(true);
}

void Clicktoshow::Reflect(eng::FieldTable<Clicktoshow>& t) { t.Field("target", &Clicktoshow::target); }
