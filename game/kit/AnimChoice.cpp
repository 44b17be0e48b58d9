/*
 * Helpers without state of their own for picking the next animation, scheduling a random sound on
 * the owner and naming an idle animation; empty input gives -1, no sound or an empty string.
 */
#include "game/kit/AnimChoice.h"

#include "engine/core/GameObject.h"
#include "engine/anim/ArmatureData.h"
#include "engine/core/Random.h"
#include "game/framework/AudioManager.h"
#include "game/framework/DelayToInvoke.h"

int NextAnimIndex(size_t count, bool inOrder, int now) {
    const int n = static_cast<int>(count);
    if (n == 0) return -1;
    if (n == 1) return 0;
    // The added n keeps a negative now in range: with n 3 and now -3, -2 % 3 is -2, and -2 + 3
    // gives 1.
    if (inOrder) return ((now + 1) % n + n) % n;
    // Drawn among the others directly, which is the same as drawing again until it differs.
    const int drawn = eng::Random::Range(0, now >= 0 && now < n ? n - 1 : n);
    // Range leaves out its upper bound, so a valid now has n - 1 draws, and those from now upwards
    // move up by one: with n 4 and now 1, draws 0, 1, 2 become 0, 2, 3.
    return now >= 0 && drawn >= now ? drawn + 1 : drawn;
}

void PlayRandomSoundLater(eng::MonoBehaviour& owner, const std::vector<SoundType>& sounds, float delay) {
    if (sounds.empty()) return;
    const SoundType sound = sounds[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(sounds.size())))];
    // Tested after the draw, so a none entry in the list works as a chance of silence.
    if (sound == SoundType::none) return;
    owner.StartCoroutine(DelayToInvoke::DelayToInvokeDo([sound] { AudioManager::Instance()->PlaySound(sound); }, delay));
}

std::string IdleAnimName(const eng::Armature& armature) {
    if (!armature.lastAnimationName().empty()) return armature.lastAnimationName();
    if (!armature.animationName.empty()) return armature.animationName;
    return armature.armatureData() ? armature.armatureData()->defaultAnimation : std::string();
}
