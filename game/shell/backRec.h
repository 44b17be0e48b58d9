#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/SceneNameType.h"

namespace Lindory_Annex::View {

// The suggestion panel that opens on returning home from a room: it offers one other room,
// picked among those not yet entered.
class backRec : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Image> RoomImage;
    eng::Ref<eng::Image> RoomImage1;
    eng::Ref<eng::Image> miniImage;
    eng::Ref<eng::Image> miniImage1;
    eng::Ref<eng::Button> button;
    SceneNameType SceneName = SceneNameType::None;
    eng::Ref<eng::Text> text;
    bool canResetSceneName = false;

    void OnEnable() override;
    void Start() override;
    void RandomRoom();
    void ClosePanel();
    void ClosePanelScene();
    void RandomAll();
    void RandomMiniGame() { RandomAll(); }
    void ResetColor() {}

    static void Reflect(eng::FieldTable<backRec>& t);

private:
    void Enter();
};

}  // namespace Lindory_Annex::View
