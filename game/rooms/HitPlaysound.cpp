/*
 * Adds the ball sound to the base class's drop search, after that search has run.
 */
#include "game/rooms/HitPlaysound.h"

#include "engine/core/FieldTable.h"
#include "game/framework/AudioManager.h"

void HitPlaysound::HitVessel() {
    Toys::HitVessel();
    AudioManager::Instance()->PlaySound(SoundType::ball);
}

void HitPlaysound::Reflect(eng::FieldTable<HitPlaysound>& t) { t.Inherit<Toys>(); }
