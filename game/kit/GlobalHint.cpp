/*
 * Shows one hint picture at a time over a dark mask, growing it in and shrinking it out, with
 * camera panning off while it is up. ShowHint is the entry for both directions; a click on the
 * mask uses it to hide. showedObj remembers the current picture, and canClick shuts out requests
 * while one is shrinking.
 */
#include "game/kit/GlobalHint.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "game/interaction/MoveCam.h"

namespace {
void SetCameraPanning(bool on) {
    if (MoveCam::HasInstance()) MoveCam::Instance()->SetCanUse(on);
}
}  // namespace

void GlobalHint::Reflect(eng::FieldTable<GlobalHint>& t) {
    t.Field("darkMask_Img", &GlobalHint::darkMask_Img).Field("hintObjs", &GlobalHint::hintObjs);
}

std::optional<GlobalHint::HintType> GlobalHint::HintOf(LToolsEnum tool) {
    // Matches by name and not by value, so the two enums may order their members differently.
    return eng::ParseEnum<HintType>(eng::EnumName(tool));
}

void GlobalHint::Start() {
    if (!darkMask_Img) return;
    startDarkMaskColor = darkMask_Img->color();
    if (auto* button = darkMask_Img->gameObject()->GetComponent<eng::Button>())
        button->onClick.Add(this, [this] { ShowHint(false, HintType::Patchment); });
}

void GlobalHint::ShowHint(bool show, HintType type, std::optional<eng::Color> maskColor) {
    if (!canClick) return;
    // A hide may arrive while the picture is still growing; the old tween would otherwise work
    // against the new one.
    scaleTween.Kill();
    if (show) Show(type, maskColor);
    else Hide();
}

void GlobalHint::Show(HintType type, std::optional<eng::Color> maskColor) {
    // The enum value is the index into hintObjs, so the scene's list must follow the order of
    // HintType.
    const auto index = static_cast<size_t>(type);
    if (index >= hintObjs.size() || !hintObjs[index] || !darkMask_Img) {
        eng::Debug::LogError("GlobalHint: no picture for " + eng::EnumName(type));
        return;
    }
    if (showedObj && showedObj != hintObjs[index]) showedObj->SetActive(false);
    darkMask_Img->gameObject()->SetActive(true);
    darkMask_Img->set_color(maskColor.value_or(startDarkMaskColor));
    showedObj = hintObjs[index];
    showedObj->SetActive(true);
    showedObj->transform()->set_localScale({0, 0, 0});
    scaleTween = eng::DOScale(showedObj->transform(), 1.0f, kScaleSeconds);
    SetCameraPanning(false);
}

void GlobalHint::Hide() {
    // Must come before canClick is cleared: with no picture there is no tween to set it again, and
    // later requests would all be refused.
    if (!showedObj) return;
    canClick = false;
    SetCameraPanning(true);
    eng::Ref<GlobalHint> self(this);
    // The mask stays up until the shrink ends, then gets its starting colour back. The Ref covers
    // this object being destroyed during the tween.
    scaleTween = eng::DOScale(showedObj->transform(), 0.0f, kScaleSeconds).OnComplete([self] {
        if (!self) return;
        if (self->darkMask_Img) {
            self->darkMask_Img->set_color(self->startDarkMaskColor);
            self->darkMask_Img->gameObject()->SetActive(false);
        }
        if (self->showedObj) self->showedObj->SetActive(false);
        self->showedObj.Reset();
        self->canClick = true;
    });
}
