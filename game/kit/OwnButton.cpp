/*
 * Looks for an existing button before adding one, so repeated calls do not pile up buttons;
 * callers that pass false must check for null.
 */
#include "game/kit/OwnButton.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/interaction/MyCollButton.h"

MyCollButton* OwnButton(eng::MonoBehaviour& owner, bool addWhenMissing) {
    MyCollButton* button = owner.GetComponent<MyCollButton>();
    if (!button && addWhenMissing) button = owner.gameObject()->AddComponent<MyCollButton>();
    if (!button) eng::Debug::LogWarning(owner.gameObject()->name() + ": no MyCollButton to answer taps");
    return button;
}
