#pragma once
#include <string>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/core/MonoBehaviour.h"
#include "game/framework/SoundType.h"

// What the tapped animation props share: which animation comes next, the sound that goes with it,
// and the idle animation an armature shows before its own first frame.

// The index after `now` in list order (wrapping), or a uniformly drawn index other than `now`; a
// single name is always index 0 and an empty list gives -1.
int NextAnimIndex(size_t count, bool inOrder, int now);

// One sound of the list, drawn uniformly, after delay seconds on a routine of the owner; nothing
// for an empty list.
void PlayRandomSoundLater(eng::MonoBehaviour& owner, const std::vector<SoundType>& sounds, float delay);

// The animation the armature started last, or the one it starts on its first frame.
std::string IdleAnimName(const eng::Armature& armature);
