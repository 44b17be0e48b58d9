/*
 * Both kinds of button lead to the virtual OnClick, so an override changes the tap for either; an
 * object with both listens to both.
 */
#include "game/kit/Brush_SR.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/interaction/MyCollButton.h"

void Brush_SR::Start() {
    JoinPicker();
    if (auto* button = GetComponent<eng::Button>()) button->onClick.Add(this, [this] { OnClick(); });
    if (auto* button = GetComponent<MyCollButton>()) button->OnPressClick.Add(this, [this] { OnClick(); });
}
