#pragma once
#include <string_view>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/framework/SceneNameType.h"

// A room card of the home screen carousel.
class SelectItem : public eng::MonoBehaviour {
public:
    SceneNameType SceneName = SceneNameType::None;
    eng::Ref<eng::Text> text;
    eng::Ref<eng::GameObject> Play;
    // Shared with the card's registration in SelectRoomMag.
    std::shared_ptr<std::vector<std::shared_ptr<eng::Sprite>>> sprites =
        std::make_shared<std::vector<std::shared_ptr<eng::Sprite>>>();
    std::vector<std::string> SpriteNames;
    eng::Tween ani;

    void Start() override;
    // Run by the carousel's set-up for each card.
    void Register();
    void PlayAni();
    void EndAni();

    static void Reflect(eng::FieldTable<SelectItem>& t);

private:
    void CollectSprites(eng::Transform* t, std::string_view name);
};
