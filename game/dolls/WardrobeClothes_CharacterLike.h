#pragma once
#include <functional>
#include <string>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "game/dolls/ClothesFigure.h"
#include "game/interaction/TouchItem.h"

class SetClothes;
class UndressedClothes;

// A mannequin laid out like a doll: it wears its outfit, gives it away when touched (the finger
// carries the garment off and the mannequin stands bare) and can be dressed again.
class WardrobeClothes_CharacterLike : public TouchItem {
public:
    eng::Ref<SetClothes> setclothes;
    std::function<void(const std::string&)> onChangeClose;
    eng::Ref<UndressedClothes> undressClothes;
    bool haveClothes = false;

    WardrobeClothes_CharacterLike() { canMove = true; }
    void Awake() override;
    void Start() override;
    void MouseDown();
    // A mannequin never moves.
    void DragMove() override {}
    // Locked: neither touched nor dressed.
    void SetCanDrag(bool canDrag) override;

    static void Reflect(eng::FieldTable<WardrobeClothes_CharacterLike>& t);

private:
    ClothesFigure figure_;
};
