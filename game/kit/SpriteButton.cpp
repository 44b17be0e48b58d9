/*
 * Invokes MyOnClick when CommonUtil::SpriteBtn accepts this object's sprite and no button gathered
 * in Start has a higher sorting order.
 */
#include "game/kit/SpriteButton.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/framework/CommonUtil.h"

void SpriteButton::Awake() {
    // A renderer bound in scene data is kept; the object is searched only when none is bound.
    if (!Sr) Sr.Reset(GetComponent<eng::SpriteRenderer>());
}

void SpriteButton::Start() {
    if (!Sr) eng::Debug::LogError("SpriteButton on \"" + gameObject()->name() + "\" has no sprite renderer");
    AllSpriteBtn.clear();
    for (SpriteButton* button : eng::FindObjectsOfType<SpriteButton>())
        if (button->Sr) AllSpriteBtn.emplace_back(button->Sr.get());
}

void SpriteButton::Update() {
    if (!Sr || !Util::CommonUtil::SpriteBtn(Sr.get())) return;
    for (const auto& sr : AllSpriteBtn)
        if (sr) MaxLayer = std::max(MaxLayer, sr->sortingOrder);
    // With buttons at orders 3 and 5, MaxLayer is 5 and the one at 3 stays silent.
    if (Sr->sortingOrder == MaxLayer) MyOnClick.Invoke();
}

void SpriteButton::Reflect(eng::FieldTable<SpriteButton>& t) {
    t.Field("Sr", &SpriteButton::Sr).Field("MyOnClick", &SpriteButton::MyOnClick);
}
