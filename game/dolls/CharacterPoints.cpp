/*
 * Finds and drops records in per-scene lists; indexing with [] gives an unknown scene an empty
 * list, so neither method needs a check.
 */
#include "game/dolls/CharacterPoints.h"

CharacterPoint* CharacterPoints::Find(SceneNameType scene, const std::string& doll) {
    for (const auto& p : characterPoints[scene])
        if (p && p->characterName == doll) return p.get();
    return nullptr;
}

void CharacterPoints::Remove(SceneNameType scene, const CharacterPoint* point) {
    // Empty references are swept out along with the given record.
    std::erase_if(characterPoints[scene], [point](const eng::Ref<CharacterPoint>& p) { return !p || p.get() == point; });
}
