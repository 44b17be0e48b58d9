#include "game/rooms/PetVessel.h"

#include "engine/anim/Armature.h"
#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "game/framework/DelayToInvoke.h"
#include "game/interaction/Goods.h"

namespace {
constexpr int kShown = 0;
constexpr int kHidden = -1;

// Whatever shares the pet's title but has no litter pose (no armature, or none with the slot)
// still lands in the box; it just takes no pose.
void ShowLitterPose(Goods* pet, int display) {
    auto* armature = pet ? pet->GetComponentInChildren<eng::Armature>() : nullptr;
    if (eng::Slot* slot = armature ? armature->GetSlot(PetVessel::kLitterSlot) : nullptr) slot->set_displayIndex(display);
}
}  // namespace

PetVessel::PetVessel() { Mytitle = _MyTitleEnum::pet; }

void PetVessel::Start() {
    Vessel::Start();
    onChildAdded.Add(this, [this](Goods* pet) { PetIn(pet); });
    onChildRemoved.Add(this, [this](Goods* pet) { PetOut(pet); });
}

void PetVessel::PetIn(Goods* pet) {
    ishave = true;
    if (transform()->childCount() <= kMaxChildrenForDroppings) {
        StopCoroutine(droppings_);
        eng::Ref<PetVessel> self(this);
        droppings_ = StartCoroutine(DelayToInvoke::DelayToInvokeDo(
            [self] {
                if (self && self->ishave) self->LeaveDroppings();
            },
            kDroppingsAfter));
    }
    ShowLitterPose(pet, kShown);
}

// A visit cut short leaves nothing: its timer goes with it, so a quick next visit does not get
// the droppings early.
void PetVessel::PetOut(Goods* pet) {
    ishave = false;
    StopCoroutine(droppings_);
    ShowLitterPose(pet, kHidden);
}

void PetVessel::LeaveDroppings() {
    if (!tuotuo || transform()->childCount() == 0) {
        eng::Debug::LogWarning("PetVessel on " + gameObject()->name() + ": no droppings template or marker child");
        return;
    }
    eng::GameObject* heap = eng::Instantiate(tuotuo.get(), transform());
    heap->set_name(kDroppingsName);
    heap->transform()->set_localPosition(transform()->GetChild(0)->localPosition());
    heap->SetActive(true);
}

void PetVessel::Reflect(eng::FieldTable<PetVessel>& t) {
    t.Inherit<Vessel>();
    t.Field("tuotuo", &PetVessel::tuotuo).Field("ishave", &PetVessel::ishave);
}
