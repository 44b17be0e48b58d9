#pragma once
#include <string>
#include <map>
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "game/dolls/CharacterPoint.h"
#include "game/framework/MonoSingleton.h"
#include "game/framework/SceneNameType.h"

// The waiting position records of every scene, in memory only.
class CharacterPoints : public MonoSingleton<CharacterPoints> {
public:
    std::map<SceneNameType, std::vector<eng::Ref<CharacterPoint>>> characterPoints;

    // The first waiting record of the doll in the scene, or nullptr.
    CharacterPoint* Find(SceneNameType scene, const std::string& doll);
    void Remove(SceneNameType scene, const CharacterPoint* point);

    static void Reflect(eng::FieldTable<CharacterPoints>&) {}
};
