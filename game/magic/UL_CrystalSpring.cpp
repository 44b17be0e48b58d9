/*
 * Opens the spring once every socket's saved tool state is WasUsed. Start gives each socket a
 * reference back to the spring, and a socket calls Unlock when its crystal has settled. Both ask
 * DecideUnlock, which reads the saved states instead of counting calls. isUnlock latches the
 * answer: Start shows a finished spring already open, and Unlock plays the opening once.
 */
#include "game/magic/UL_CrystalSpring.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/kit/LToolStates.h"
#include "game/magic/UL_CrystalVessel.h"
#include "game/magic/UL_WaterVessel.h"

void UL_CrystalSpring::Reflect(eng::FieldTable<UL_CrystalSpring>& t) {
    t.Field("springUAC", &UL_CrystalSpring::springUAC)
        .Field("crystalVessels", &UL_CrystalSpring::crystalVessels)
        .Field("waterVessel", &UL_CrystalSpring::waterVessel);
}

void UL_CrystalSpring::Start() {
    if (springUAC)
        springUAC->AddEventListener(
            eng::AnimationEvent::kComplete,
            [this](const eng::AnimationEvent& e) {
                // The opening plays a single time, so its completion has to hand over to the open
                // animation.
                if (e.animationName == kOpening) springUAC->Play(kOpen);
            },
            this);
    for (const eng::Ref<UL_CrystalVessel>& socket : crystalVessels)
        if (socket) socket->crystalSpring.Reset(this);
    if (crystalVessels.empty()) eng::Debug::LogError("UL_CrystalSpring " + gameObject()->name() + ": no sockets");
    isUnlock = DecideUnlock();
    if (waterVessel) waterVessel->InitUnlock(isUnlock);
    if (springUAC) springUAC->Play(isUnlock ? kOpen : kDry);
}

// A spring without sockets never opens: there is nothing the child could fill.
bool UL_CrystalSpring::DecideUnlock() const {
    if (crystalVessels.empty()) return false;
    // An empty entry or a socket whose title names no tool keeps the spring shut, however many
    // others are filled.
    for (const eng::Ref<UL_CrystalVessel>& socket : crystalVessels)
        if (!socket || !socket->namesATool || LToolStates::Get(socket->toolsEnum) != LToolStatesEnum::WasUsed)
            return false;
    return true;
}

// Only the filling that completes the set opens the spring, once.
void UL_CrystalSpring::Unlock() {
    if (isUnlock) return;
    // With three of four crystals used this stays false and the call ends; the fourth makes it
    // true.
    isUnlock = DecideUnlock();
    if (!isUnlock) return;
    if (springUAC) springUAC->Play(kOpening, 1);
    if (waterVessel) waterVessel->WaterUp();
}
