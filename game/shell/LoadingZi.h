#pragma once
#include <string>
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

// A tip picture of a loading screen: each time it shows it draws one of its English pictures.
class LoadingZi : public eng::MonoBehaviour {
public:
    // Sprite resource paths; the Chinese set is kept as data but never shown.
    std::vector<std::string> hint_zh;
    std::vector<std::string> hint_en;
    eng::Ref<eng::SpriteRenderer> SR;

    void OnEnable() override;

    static void Reflect(eng::FieldTable<LoadingZi>& t);
};
