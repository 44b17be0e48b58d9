#pragma once
#include "game/framework/AudioSourceItem.h"
#include "game/framework/SoundType.h"

// The band parts playing in the room shown now (its SceneMusicGlobal's list). The first part mutes
// the room's music, each later one starts at the first one's playback time so that all play one
// arrangement, and the music comes back when the last one leaves.
namespace Band {

void Join(AudioSourceItem* player);
// Takes the player out of the list, whatever it plays by now, and unmutes the room's music when
// no part is left.
void Leave(AudioSourceItem* player);
// Stops a looping prop sound when the pooled player still plays it, and empties the handle.
void StopOwn(AudioSourceItemHandle& player, SoundType sound);

}  // namespace Band
