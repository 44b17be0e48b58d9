/*
 * Runs the gear button and its fold-out menu. Start wires the four buttons and turns the menu to
 * its direction; from then on the menu object's active flag is the only record of whether it is
 * open. OnSetting toggles that flag on a click of the gear, while Update watches for touches that
 * land elsewhere and clears it. Each button reports its click to CPNSData before it acts.
 */
#include "game/services/SettingUI.h"

#include <cmath>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/data/Resources.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/framework/OutboundLink.h"
#include "game/framework/Product.h"
#include "game/services/CPNSData.h"
#include "game/services/PromoServer.h"
#include "game/services/UMPController.h"

namespace CPNS {

namespace {

// Gives the menu's rotation about z in degrees, with Down as the unturned layout.
float TurnOf(SettingUI::ExpandDirection direction) {
    switch (direction) {
        case SettingUI::ExpandDirection::Up: return 180.0f;
        case SettingUI::ExpandDirection::Down: return 0.0f;
        case SettingUI::ExpandDirection::Left: return -90.0f;
        case SettingUI::ExpandDirection::Right: return 90.0f;
    }
    return 0.0f;
}

}  // namespace

void SettingUI::Reflect(eng::FieldTable<SettingUI>& t) {
    t.Field("expandDirection", &SettingUI::expandDirection);
    t.Field("btnSetting", &SettingUI::btnSetting);
    t.Field("btnContact", &SettingUI::btnContact);
    t.Field("btnPrivacy", &SettingUI::btnPrivacy);
    t.Field("btnOption", &SettingUI::btnOption);
    t.Field("menuObj", &SettingUI::menuObj);
}

// The product name goes behind the "#app=" that ends PRIVACY, so it is percent-encoded to keep
// spaces and non-ASCII characters out of the raw address.
std::string SettingUI::PrivacyAddress() { return PRIVACY + PromoServer::PercentEncode(kProductName); }

void SettingUI::Start() {
    eng::Debug::Log("Settings of " + std::string(kProductName));
    // All five references are needed: if one is missing, no listener is added and the menu is not
    // turned.
    if (!btnSetting || !btnContact || !btnPrivacy || !btnOption || !menuObj) {
        eng::Debug::LogError("SettingUI on " + gameObject()->name() + " lacks a button or its menu");
        return;
    }
    // May be null when the menu has no vertical layout; OnSetting then skips the rebuild.
    vg_ = menuObj->gameObject()->GetComponent<eng::VerticalLayoutGroup>();
    btnSetting->onClick.Add(this, [this] { OnSetting(); });
    btnContact->onClick.Add(this, [this] { OnContact(); });
    btnPrivacy->onClick.Add(this, [] {
        CPNSData::RaiseClick("隐私政策按钮的点击次数");
        OutboundLink::Open(PrivacyAddress());
    });
    btnOption->onClick.Add(this, [] {
        CPNSData::RaiseClick("隐私选项按钮的点击次数");
        UMPController::Instance().ShowPrivacyOptionsForm();
    });
    ChangeDirection(expandDirection);
}

void SettingUI::ChangeDirection(ExpandDirection direction) {
    expandDirection = direction;
    if (!menuObj) return;
    menuObj->set_localEulerAngles({0, 0, TurnOf(direction)});
    UpdateChild();
}

void SettingUI::UpdateChild() {
    // Brings the angle into 0 to 360 before it is undone on the children. For Left, -90 becomes
    // 270 and each child gets -270, which adds up to 0 with the menu's own turn.
    float angle = std::fmod(menuObj->localEulerAngles().z, 360.0f);
    if (angle < 0) angle += 360.0f;
    for (int i = 0; i < menuObj->childCount(); ++i) menuObj->GetChild(i)->set_localEulerAngles({0, 0, -angle});
}

bool SettingUI::MenuOpen() const { return menuObj && menuObj->gameObject()->activeSelf(); }

void SettingUI::OnSetting() {
    CPNSData::RaiseClick("设置按钮的点击次数");
    if (MenuOpen()) {
        menuObj->gameObject()->SetActive(false);
        return;
    }
    // Asked again at each opening, because the consent state can change while the game runs.
    btnOption->gameObject()->SetActive(UMPController::Instance().PrivacyOptionRequired());
    menuObj->gameObject()->SetActive(true);
    // The option button may just have appeared or gone, so the layout is redone at once and not
    // left for a later pass.
    if (vg_) eng::LayoutRebuilder::ForceRebuildLayoutImmediate(menuObj.get());
}

void SettingUI::OnContact() {
    CPNSData::RaiseClick("联系我们按钮的点击次数");
    // The page is instantiated on the first click, beside the gear under the same parent, and the
    // same object is activated again on later clicks.
    if (!contactView_) {
        const auto* page = eng::Resources::Load<eng::GameObject>(kContactTemplate);
        if (!page) {
            eng::Debug::LogError(std::string("No parents' page at ") + kContactTemplate);
            return;
        }
        contactView_ = eng::Instantiate(page, transform()->parent());
    }
    contactView_->SetActive(true);
}

// A touch going down outside the menu closes it. The gear counts as part of the menu: it closes
// the menu itself when it is released.
void SettingUI::Update() {
    if (!MenuOpen() || !eng::Input::GetMouseButtonDown(eng::Input::kPrimaryFinger)) return;
    auto* canvas = gameObject()->GetComponentInParent<eng::Canvas>();
    auto* raycaster = canvas ? canvas->gameObject()->GetComponent<eng::GraphicRaycaster>() : nullptr;
    if (!raycaster) return;
    hits_.clear();
    const eng::Vector3 at = eng::Input::mousePosition();
    raycaster->Raycast({at.x, at.y}, hits_);
    // Without the gear test, pressing the gear would close the menu here, and its release would
    // find the menu closed and open it again.
    if (!HitsAny(menuObj.get()) && !HitsAny(btnSetting->transform())) menuObj->gameObject()->SetActive(false);
}

bool SettingUI::HitsAny(const eng::Transform* target) const {
    for (const eng::RaycastResult& hit : hits_)
        if (hit.gameObject && hit.gameObject->transform()->IsChildOf(target)) return true;
    return false;
}

}  // namespace CPNS
