/*
 * Gathers a room card's pictures and registers the card's scene with SelectRoomMag, from which the
 * suggestion panel draws. Start fills the sprite list and Register hands over the same shared
 * list, so sprites found after the registration still show up there. PlayAni and EndAni animate
 * the play mark, and ani holds whichever tween is current.
 */
#include "game/shell/SelectItem.h"

#include <algorithm>

#include "engine/core/FieldTable.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "game/framework/SelectRoomMag.h"
#include "game/shell/LocalizationConfig.h"

void SelectItem::Start() {
    CollectSprites(transform(), "SceneSpr");
    CollectSprites(transform(), "SceneSpr1");
}

void SelectItem::CollectSprites(eng::Transform* t, std::string_view name) {
    eng::GameObject* go = t->gameObject();
    // An inactive object ends the search for its whole branch; a match does not, so its children
    // are searched too.
    if (!go->activeInHierarchy()) return;
    if (go->name() == name)
        if (auto* image = go->GetComponent<eng::Image>(); image && image->enabled() && image->sprite())
            sprites->push_back(image->sprite());
    for (eng::Transform* c : t->children()) CollectSprites(c, name);
}

void SelectItem::Register() {
    if (eng::Transform* title = transform()->Find("title"))
        if (eng::Transform* name = title->Find("roomname")) text.Reset(name->gameObject()->GetComponent<eng::Text>());
    if (eng::Transform* play = transform()->Find("Play")) {
        Play.Reset(play->gameObject());
        Play->SetActive(true);
    }
    if (SceneName == SceneNameType::None) return;
    // The card shows its room's title in the player's language, as the suggestion panel does.
    if (text) text->set_text(LocalizationConfig::Instance().Get(eng::EnumName(SceneName)));
    SelectRoomMag* mag = SelectRoomMag::Instance();
    auto& pending = mag->startRandomScenes;
    // Registering twice must not put the scene into the draw twice.
    if (std::find(pending.begin(), pending.end(), SceneName) == pending.end()) pending.push_back(SceneName);
    // A scene that is registered already keeps its first entry, with that card's sprite list.
    if (!mag->startScene.contains(SceneName)) mag->startScene[SceneName] = SceneClass{SceneName, sprites};
}

void SelectItem::PlayAni() {
    ani.Kill();
    if (!Play) return;
    eng::Transform* mark = Play->transform();
    // The mark grows to 1.3, then three yoyo runs take it to 1.0, back to 1.3 and to 1.0 again, so
    // the odd count leaves it at normal size.
    ani = eng::DOScale(mark, 1.3f, 0.3f).SetEase(eng::Ease::Linear).OnComplete([this] {
        if (Play) ani = eng::DOScale(Play->transform(), 1.0f, 0.15f).SetLoops(3, eng::LoopType::Yoyo).SetEase(eng::Ease::Linear);
    });
}

void SelectItem::EndAni() {
    ani.Kill();
    if (Play) ani = eng::DOScale(Play->transform(), 0.0f, 0.2f);
}

void SelectItem::Reflect(eng::FieldTable<SelectItem>& t) {
    t.Field("SceneName", &SelectItem::SceneName).Field("SpriteNames", &SelectItem::SpriteNames);
}
