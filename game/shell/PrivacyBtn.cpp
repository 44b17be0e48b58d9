/*
 * Forwards clicks on the object's own button to DontDestory::OpenMarket_Link with the reflected
 * url; without a button component no listener is added.
 */
#include "game/shell/PrivacyBtn.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/interaction/DontDestory.h"

void PrivacyBtn::Start() {
    button.Reset(GetComponent<eng::Button>());
    if (button) button->onClick.Add(this, [this] { OpenMarket_Link(); });
}

void PrivacyBtn::OpenMarket_Link() { DontDestory::OpenMarket_Link(url); }

void PrivacyBtn::Reflect(eng::FieldTable<PrivacyBtn>& t) { t.Field("url", &PrivacyBtn::url); }
