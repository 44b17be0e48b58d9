#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/shell/RoomList.h"
#include "game/framework/SceneNameType.h"

// The second carousel: a closable panel of cards that are only looked at. The ring turns as the
// room carousel's does; a tap enters nothing, except that the card "tuijian" opens its promotion.
class GameList : public RoomList {
public:
    eng::Ref<eng::Button> CloseBtn;
    float SpeedTime = 1920;
    float Move = 0;

    GameList();
    void Start() override;
    void UpdateCurrent() override;
    void UpEndPos(float dx, bool doClickAfterMoving) override;
    void PlayMove(int startIndex, int endIndex) override;
    void ResetcurIndex() override;

    static void Reflect(eng::FieldTable<GameList>& t);

protected:
    void OnPress() override {}
    void SnapEnded(bool tap) override;

private:
    void PulseMoveItem(int index);
    void HideParent();
};
