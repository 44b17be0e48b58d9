#include "game/kit/Clickdes.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/kit/OwnButton.h"
#include "game/interaction/MyCollButton.h"

void Clickdes::Start() {
    collButton.Reset(OwnButton(*this, false));
    if (collButton) collButton->OnPressClick.Add(this, [this] { Pop(); });
}

void Clickdes::Pop() {
    // A second tap while it pops would start a second destruction of the same object.
    if (popping_) return;
    popping_ = true;
    eng::Ref<eng::GameObject> go(gameObject());
    eng::DOScale(transform(), 0.8f, 0.3f).OnComplete([go] {
        if (!go) return;
        eng::DOScale(go->transform(), 1.5f, 0.2f).OnComplete([go] {
            if (go) eng::Destroy(go.get());
        });
    });
}
