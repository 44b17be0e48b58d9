#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// Pairs of language variants of scene content: element i of `chineses` is the Chinese
// counterpart of element i of `englishs`. On its first frame it shows one of each pair.
class SetHintLanguage : public eng::MonoBehaviour {
public:
    static void Reflect(eng::FieldTable<SetHintLanguage>& t);

    std::vector<eng::Ref<eng::GameObject>> englishs;
    std::vector<eng::Ref<eng::GameObject>> chineses;

    void Start() override;
};
