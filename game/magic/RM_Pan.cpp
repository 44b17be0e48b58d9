/*
 * Watches four relics and starts the finale when all of them are used. DecideAllUnlock is asked
 * with a delay and does nothing until the last relic's state is stored; then Unlock lights the
 * pan, starts the rings and, after a further wait, grows the crystal. Start rebuilds the waiting
 * scene from the stored states, with the crystal shown at once.
 */
#include "game/magic/RM_Pan.h"

#include <array>

#include "engine/core/FieldTable.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/CoroutineUtils.h"
#include "game/framework/DelayToInvoke.h"
#include "game/kit/LToolStates.h"

namespace {
constexpr std::array<LToolsEnum, 4> kRelics{LToolsEnum::OldBook, LToolsEnum::OxHor, LToolsEnum::Soil,
                                            LToolsEnum::HollyWater};

// States are compared by their numeric value, so this relies on the enumerators of LToolStatesEnum
// standing in order of progress. One relic below the given state is enough for false.
bool AllAtLeast(LToolStatesEnum least) {
    for (LToolsEnum relic : kRelics)
        if (static_cast<int>(LToolStates::Get(relic)) < static_cast<int>(least)) return false;
    return true;
}

void Turn(eng::Transform* ring, float degrees, float seconds) {
    if (!ring) return;
    // Each loop adds its turn to the angle where the last one ended, at an even speed, so the ring
    // goes round without jumping back.
    eng::DOLocalRotate(ring, {0, 0, degrees}, seconds, eng::RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(eng::Ease::Linear)
        .SetLoops(-1, eng::LoopType::Incremental);
}
}  // namespace

void RM_Pan::Reflect(eng::FieldTable<RM_Pan>& t) {
    t.Field("statueShowEffect", &RM_Pan::statueShowEffect)
        .Field("magicLight", &RM_Pan::magicLight)
        .Field("crystalTf", &RM_Pan::crystalTf)
        .Field("circle1Tf", &RM_Pan::circle1Tf)
        .Field("circle2Tf", &RM_Pan::circle2Tf);
}

bool RM_Pan::AllRelicsUsed() { return AllAtLeast(LToolStatesEnum::WasUsed); }

bool RM_Pan::AllRelicsFound() { return AllAtLeast(LToolStatesEnum::IsUsing); }

void RM_Pan::Start() {
    const LToolStatesEnum crystal = LToolStates::Get(LToolsEnum::Crystal_Yellow);
    // The crystal waits in the pan only while its own state is still Hide or ToUse; in any other
    // state it stays hidden and the rings stand still.
    const bool waiting = AllRelicsUsed() && (crystal == LToolStatesEnum::Hide || crystal == LToolStatesEnum::ToUse);
    if (crystalTf) crystalTf->gameObject()->SetActive(waiting);
    if (waiting) StartCircles();
}

void RM_Pan::StartCircles() {
    // The rings turn opposite ways, at 90 / 2 = 45 and 90 / 3 = 30 degrees a second.
    Turn(circle1Tf.get(), 90, 2);
    Turn(circle2Tf.get(), -90, 3);
}

void RM_Pan::DecideAllUnlock(float delay) {
    if (!AllRelicsUsed()) return;
    eng::Ref<RM_Pan> self(this);
    // With a delay of 1, the light comes on at 1.2 s, the crystal starts growing at 2.7 s and is
    // full size at 3.2 s.
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo(
        [self] {
            if (self) self->Unlock();
        },
        delay + kExtraDelay));
}

void RM_Pan::Unlock() {
    if (magicLight) magicLight->SetActive(true);
    StartCircles();
    // The callback holds its own reference to the crystal, so it does not need the pan to exist by
    // then.
    eng::Ref<eng::Transform> crystal = crystalTf;
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo(
        [crystal] {
            if (!crystal) return;
            // Shrunk to nothing before it is activated, so it does not flash up at full size.
            crystal->set_localScale({0, 0, 1});
            eng::DOScale(crystal.get(), 1.0f, kCrystalGrowSeconds);
            crystal->gameObject()->SetActive(true);
        },
        kCrystalDelay));
}
