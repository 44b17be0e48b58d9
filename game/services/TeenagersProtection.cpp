/*
 * Shows the children's privacy notice and calls back once it is agreed to or not needed. Show
 * either completes at once or stores the callback and reveals the panel; from there the yes button
 * leads to GoNext and the no button to PressNo, which uses step to tell a first refusal from a
 * second. Both buttons pass through TakePress, and Update reopens it after the interval.
 */
#include "game/services/TeenagersProtection.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Preferences.h"
#include "engine/core/Time.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/OutboundLink.h"

namespace TazuFWK {

void TeenagersProtection::Reflect(eng::FieldTable<TeenagersProtection>& t) {
    t.Field("content", &TeenagersProtection::content)
        .Field("btnNo", &TeenagersProtection::btnNo)
        .Field("btnYes", &TeenagersProtection::btnYes)
        .Field("txtContent", &TeenagersProtection::txtContent)
        .Field("txt2", &TeenagersProtection::txt2)
        .Field("btnLink", &TeenagersProtection::btnLink);
}

void TeenagersProtection::Awake() { instance_.Reset(this); }

void TeenagersProtection::OnDestroy() {
    // Clears the shared reference only if it still points here, so destroying an old notice does
    // not unregister a newer one.
    if (instance_.get() == this) instance_.Reset(nullptr);
}

void TeenagersProtection::Show(std::function<void()> completeCallback) {
    step = 1;
    // No notice is due on a non-Chinese device or once agreement is stored as 1; the callback then
    // runs directly and is not kept.
    if (!Util::CommonUtil::IsChinese() || eng::Preferences::GetInt(TEENAGER_KEY, 0) == 1) {
        if (completeCallback) completeCallback();
        return;
    }
    completeCB = std::move(completeCallback);
    if (content) content->gameObject()->SetActive(true);
    clickable = true;
}

void TeenagersProtection::Start() {
    if (btnLink) {
        // The link stays locked until PressNo unlocks it on the first refusal.
        btnLink->set_interactable(false);
        btnLink->onClick.Add(this, [] { OutboundLink::Open(LINK); });
    }
    time = 0;
    clickable = true;
    if (btnYes) btnYes->onClick.Add(this, [this] {
            if (TakePress()) GoNext();
        });
    if (btnNo) btnNo->onClick.Add(this, [this] {
            if (TakePress()) PressNo();
        });
}

void TeenagersProtection::Update() {
    if (clickable) return;
    time += eng::Time::deltaTime();
    // Counted from 0 in frames of 0.25 s, the fourth Update reaches 1.0 and accepts presses again.
    if (time < kPressInterval) return;
    time = 0;
    clickable = true;
}

bool TeenagersProtection::TakePress() {
    if (!clickable) return false;
    clickable = false;
    return true;
}

void TeenagersProtection::PressNo() {
    if (step != 1) {
        eng::Debug::Log("The children's privacy notice was refused twice: leaving the game");
        eng::World::Current().Quit();
        return;
    }
    step = 2;
    // Without a second picture the first one stays, but the refusal still counts.
    if (txtContent && txt2.sprite) {
        txtContent->set_sprite(txt2.sprite);
        txtContent->SetNativeSize();
    }
    if (btnLink) btnLink->set_interactable(true);
}

void TeenagersProtection::GoNext() {
    // Agreement is saved before the callback runs, so it persists whatever the callback does next.
    eng::Preferences::SetInt(TEENAGER_KEY, 1);
    eng::Preferences::Save();
    if (content) content->gameObject()->SetActive(false);
    if (completeCB) completeCB();
}

}  // namespace TazuFWK
