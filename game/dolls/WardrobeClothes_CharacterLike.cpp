/*
 * Lets a mannequin be dressed through its slot and give its outfit away on touch. Start binds the
 * figure and routes the slot's callbacks to it; MouseDown spawns the garment out of the way and
 * starts the hand-over. The mannequin is undressed only once the garment is ready, so the outfit
 * does not disappear before its replacement can be shown.
 */
#include "game/dolls/WardrobeClothes_CharacterLike.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/dolls/SetClothes.h"
#include "game/dolls/UndressedClothes.h"
#include "game/framework/CoroutineUtils.h"

namespace {
// Where a fresh garment waits until it is initialised.
const eng::Vector3 kParking{0, -500, 0};
}  // namespace

void WardrobeClothes_CharacterLike::Awake() { setclothes.Reset(GetComponent<SetClothes>()); }

void WardrobeClothes_CharacterLike::Start() {
    MyOnTouchDown.Add(this, [this] { MouseDown(); });
    figure_.Bind(transform());
    if (!setclothes) return;
    setclothes->forHitPoint.Reset(transform()->Find("Body/HitBodyPoint"));
    setclothes->undressClothes = [this] {
        figure_.Undress();
        haveClothes = false;
    };
    setclothes->changeClothes = [this](const std::string& name) { figure_.Dress(name, *setclothes); };
    // Comes after the callbacks are set and the figure is bound, because dressing draws through
    // both.
    setclothes->ChangeClothes(setclothes->clothesName);
}

void WardrobeClothes_CharacterLike::MouseDown() {
    haveClothes = setclothes && !setclothes->clothesName.empty();
    if (!haveClothes) return;
    UndressedClothes* garment = UndressedClothes::Spawn(setclothes->clothesName, kParking);
    if (!garment) return;
    undressClothes.Reset(garment);
    // Listeners are told at once, while the mannequin itself still wears the outfit until the
    // garment is initialised.
    if (onChangeClose) onChangeClose("");
    // The routine can outlive the mannequin, so the callback holds a Ref and checks it instead of
    // using a bare this.
    eng::Ref<WardrobeClothes_CharacterLike> self(this);
    CoroutineUtils::StartCoroutine_z(UndressedClothes::TakeFrom(eng::Ref<TouchItem>(this), undressClothes, [self] {
        if (!self) return;
        // TakeFrom calls this before the finger takes the garment, so carrying or dropping starts
        // at the mannequin and not at the parking place.
        if (self->undressClothes) self->undressClothes->transform()->set_position(self->transform()->position());
        self->setclothes->UndressClothes();
    }));
}

void WardrobeClothes_CharacterLike::SetCanDrag(bool canDrag) {
    canTouch = canDrag;
    if (setclothes) setclothes->canUse = canDrag;
}

void WardrobeClothes_CharacterLike::Reflect(eng::FieldTable<WardrobeClothes_CharacterLike>& t) { t.Inherit<TouchItem>(); }
