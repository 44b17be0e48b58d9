/*
 * Suggests a random room on a panel and enters it on a tap. Each enable draws a scene from
 * SelectRoomMag and shows the first sprite and the localised title from that scene's card.
 * SceneName carries the draw over to Enter, which starts the load and closes the panel.
 */
#include "game/shell/backRec.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/interaction/DontDestory.h"
#include "game/shell/LocalizationConfig.h"
#include "game/framework/SelectRoomMag.h"

namespace Lindory_Annex::View {

void backRec::Reflect(eng::FieldTable<backRec>& t) {
    t.Field("RoomImage", &backRec::RoomImage)
        .Field("RoomImage1", &backRec::RoomImage1)
        .Field("miniImage", &backRec::miniImage)
        .Field("miniImage1", &backRec::miniImage1)
        .Field("button", &backRec::button)
        .Field("text", &backRec::text)
        .Field("canResetSceneName", &backRec::canResetSceneName);
}

void backRec::OnEnable() { RandomRoom(); }

void backRec::Start() {
    // Wired in Start and not in OnEnable, which runs at each opening and would add the handlers
    // again.
    if (button) button->onClick.Add(this, [this] { Enter(); });
    // The panel's close button is part of its layout, so the panel wires it itself.
    if (eng::Transform* close = transform()->Find("Close"))
        if (auto* closeButton = close->gameObject()->GetComponent<eng::Button>())
            closeButton->onClick.Add(this, [this] { ClosePanel(); });
}

void backRec::RandomRoom() {
    SelectRoomMag* mag = SelectRoomMag::Instance();
    const SceneNameType picked = mag->RandomScene();
    // With no other room to offer the panel keeps what it showed; its button ignores None.
    if (picked == SceneNameType::None) return;
    SceneName = picked;
    const SceneClass& card = mag->startScene[SceneName];
    // A card whose sprite list is still empty leaves the previous picture in place, although
    // SceneName has changed.
    if (RoomImage && card.sprite && !card.sprite->empty()) RoomImage->set_sprite(card.sprite->front());
    // With canResetSceneName off, the title set in the scene stays.
    if (canResetSceneName && text) text->set_text(LocalizationConfig::Instance().Get(eng::EnumName(SceneName)));
}

void backRec::Enter() {
    if (SceneName == SceneNameType::None) return;
    SelectRoomMag* mag = SelectRoomMag::Instance();
    mag->NowSceneT = SceneName;
    DontDestory::Instance()->LoadSceneFakeAsync(SceneName, true);
    // Set again so that NowSceneT names this room after the load call, whatever that call did to
    // it.
    mag->NowSceneT = SceneName;
    ClosePanelScene();
}

void backRec::ClosePanel() { gameObject()->SetActive(false); }

void backRec::ClosePanelScene() { gameObject()->SetActive(false); }

void backRec::RandomAll() {
    // A draw of 0 suggests a new room; otherwise the scene stays as it is and the panel changes to
    // its small picture.
    if (eng::Random::Range(0, 2) == 0) {
        RandomRoom();
        return;
    }
    if (miniImage1) miniImage1->SetNativeSize();
    // The parent is switched and not the image itself, so whatever else sits under that parent
    // disappears or appears with it.
    if (RoomImage1 && RoomImage1->transform()->parent()) RoomImage1->transform()->parent()->gameObject()->SetActive(false);
    if (miniImage && miniImage->transform()->parent()) miniImage->transform()->parent()->gameObject()->SetActive(true);
}

}  // namespace Lindory_Annex::View
