/*
 * Start attaches the rating call to one source: a UI button if there is one, otherwise a collider
 * button. An object with neither a button nor a collider is left alone.
 */
#include "game/shell/HighPraiseBtn.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "game/framework/GetHighPraise.h"
#include "game/interaction/MyCollButton.h"

void HighPraiseBtn::Start() {
    if (auto* button = GetComponent<eng::Button>()) {
        button->onClick.Add(this, [] { GetHighPraise::OpenHighPraise(); });
        return;
    }
    if (!GetComponent<eng::BoxCollider>() && !GetComponent<eng::Collider2D>()) return;
    auto* collButton = GetComponent<MyCollButton>();
    // Added only when absent, so a MyCollButton set up in the scene data is reused.
    if (!collButton) collButton = gameObject()->AddComponent<MyCollButton>();
    collButton->OnPressClick.Add(this, [] { GetHighPraise::OpenHighPraise(); });
}
