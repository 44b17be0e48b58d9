#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/framework/SoundType.h"
#include "game/framework/SceneNameType.h"

class Goods;
class Vessel;

// An instrument that plays its music while a doll holds it: it pushes soundType onto the shown
// scene's music stack (SceneMusicGlobal) and shows `effect`, and takes both back when it leaves the
// hand. Across a scene switch it stops with the old scene and starts again in the new one when it
// arrives in a doll's hand.
class Stage_DragPlaySound : public eng::MonoBehaviour {
public:
    static void Reflect(eng::FieldTable<Stage_DragPlaySound>& t);

    // The instrument's item; the item on this object when the data leaves it unset.
    eng::Ref<Goods> thisGoods;
    SoundType soundType = SoundType::none;
    // Shown while it plays; optional.
    eng::Ref<eng::GameObject> effect;

    // The instrument entered, or left, a doll's hand that holds a doll; raised from its item's
    // receptor events.
    void PutIntoDollHand();
    void TakeOutOfDollHand();
    bool inDollHand() const { return inDollHand_; }
    // A hand receptor under a doll (a figure's hand plays nothing).
    static bool IsDollHand(const Vessel* vessel);

    void Start() override;

private:
    void OnStartLoadingScene();
    void OnCloseLoading(SceneNameType scene);
    void StartMusic();
    void StopMusic();

    bool inDollHand_ = false;
};
