/*
 * Gives the start button its scene change and its pressed look. Start looks up the button's
 * StartImg picture first, and PlayStartAnim then adds the listeners that tint it. Without a button
 * nothing is connected.
 */
#include "game/shell/Main_Start.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/interaction/DontDestory.h"
#include "game/framework/FindHelper.h"

namespace {

const eng::Color kPressedTint{0.78f, 0.78f, 0.78f, 1};

}  // namespace

void Main_Start::Start() {
    if (startBtn)
        if (eng::Transform* img = FindHelper::FindChild(startBtn->transform(), "StartImg"))
            startSR.Reset(img->gameObject()->GetComponent<eng::SpriteRenderer>());
    PlayStartAnim();
}

void Main_Start::PlayStartAnim() {
    if (!startBtn) return;
    startBtn->OnPressClick.Add(this, [] { DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::None, false); });
    startBtn->OnPressDown.Add(this, [this] {
        // The picture is optional: a button without StartImg still changes the scene, only without
        // the tint.
        if (startSR) startSR->color = kPressedTint;
    });
    startBtn->OnPressUp.Add(this, [this] {
        if (startSR) startSR->color = eng::Color::White();
    });
}

void Main_Start::Reflect(eng::FieldTable<Main_Start>& t) { t.Field("startBtn", &Main_Start::startBtn); }
